/*
 * Runs one market's display stand: it shows the locked, inactive, empty or selling state and puts
 * storage entries on and off sale. set_Slot comes first, as the market it stores selects the
 * texts, prices and kingdom data used afterwards. set_ItemOnDisplay is the common way onto the
 * stand, for a display restored at set-up and for an entry the player has just picked. A picked
 * entry waits in the slot until a click takes it, after which the parent component clears the
 * waiting state.
 */
#include "economy/stands/display_stand.hpp"

#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/numbered_words.hpp"
#include "core/text/place_names.hpp"
#include "core/text/string_ex.hpp"
#include "core/text/unit_letters.hpp"
#include "core/theme/widgets.hpp"
#include "core/view/unfold.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/market_margin.hpp"
#include "economy/stands/display_stands.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/view/kingdom_manager.hpp"
#include "office/dormant_news/news_ticker.hpp"
#include "office/licences/visa_panel.hpp"

namespace farshore {
namespace {

// Numbers of texts, by category.
constexpr int kElvesWantVisa = 5;
constexpr int kOrcsWantVisa = 6;
constexpr int kInStock = 3;  // ui3_ItemDisplayStandSlot
constexpr int kStopSelling = 4;
constexpr int kDisplayGoods = 5;
constexpr int kSwapGoods = 6;
// Repeats the value of kDisplayGoods without a clash, since a text number counts within its own
// category.
constexpr int kKeepsFor = 5;  // ui3_StorageItemSlot

constexpr float kTitleUnfoldSeconds = 0.4F;

// Rests, swells a little and shrinks back, without end.
void pulse(Node& node) {
  constexpr float kRest = 1.2F;
  constexpr float kSwell = 0.3F;
  constexpr float kGrowth = 0.05F;
  // The fraction covers rest and swell together, 1.5 seconds in all. Up to 1.2 seconds the size
  // stays 1; at 1.35 it is 1.025 and at the end 1.05. Played back and forth, this gives 2.4
  // seconds of rest between swells.
  const auto swell = [&node](float fraction) {
    const float size = 1 + kGrowth * std::max(0.F, fraction * (kRest + kSwell) - kRest) / kSwell;
    node.scale = {size, size};
  };
  atUiSpeed(Tween(node, kRest + kSwell, [swell] { return Tween::Apply(swell); }))
      .ease(Ease::Linear)
      .loops(kForever, Loop::Yoyo);
}

}  // namespace

void DisplayItemSlot::set_Slot(tKingdomTribe tribe) {
  parent_UI_displayStandComponent = node().findInParents<UI_DisplayStandComponent>();
  // Set before the calls below, which all look up texts and data by this market.
  t_SlotKingdomTribe = tribe;
  node().setName(enumName(tribe));
  header_->color = color::of(tribe);
  setTone(*btn_KingdomInfo, toneOf(tribe));
  Image_KindomInfoMArk->setSprite(sprites().gr_ClerkIicon->dic_clerkSmallKingdom.at(tribe));
  set_Localize();
  update_displaySlot();
  const auto& kingdom = hub().kingdomData->kingdom(tribe);
  // Comes after update_displaySlot, which shows an unlocked stand as empty and would otherwise
  // hide the restored goods again.
  if (kingdom.b_isDisplaying) set_ItemOnDisplay(kingdom.storageID);
  interactionCon->initialize_InteractionComponent(tribe);
  pulse(Text_btnLetsDisplay->node());
}

void DisplayItemSlot::set_Localize() {
  using enum tUiCategory;
  // The caption's number is the market's distance from human in the enum, starting at 0, so the
  // order of the enum must match the order of the texts.
  const int market = static_cast<int>(t_SlotKingdomTribe) - static_cast<int>(tKingdomTribe::human);
  kingdomNameLocalize = kingdomName(t_SlotKingdomTribe);
  districtLocalize = districtWord();
  Text_UI_ItemCost->setText(uiText(ui3_ItemDisplayStandSlot, market));
  Text_UI_ItemAmount->setText(uiText(ui3_ItemDisplayStandSlot, kInStock));
  Text_btnStopDisplaying->setText(uiText(ui3_ItemDisplayStandSlot, kStopSelling));
  Text_btnLetsDisplay->setText(uiText(ui3_ItemDisplayStandSlot, kDisplayGoods));
  Text_btnChangeDisplay->setText(uiText(ui3_ItemDisplayStandSlot, kSwapGoods));
  Text_ExpirationDate->setText(uiText(ui3_StorageItemSlot, kKeepsFor));
  // Also writes the title for the first time, so the kingdom name and district word must be set by
  // now.
  set_ChangeDistrict(0);
}

// Districts count from 0 in the code and from 1 on screen: district 0 reads as 1.
void DisplayItemSlot::set_ChangeDistrict(int district) {
  kingdomDistrictNum = district;
  Text_KingdomName->setText(
      StringEx::Format("{0} - {1}{2}", kingdomNameLocalize, districtLocalize, district + 1));
  text_DistrictNum->setText(std::to_string(district + 1));
}

void DisplayItemSlot::update_displaySlot() {
  switch (hub().kingdomData->kingdom(t_SlotKingdomTribe).t_ActiveCheck) {
    case tActiveCheck::Lock: return set_SlotLock();
    case tActiveCheck::inactive: return set_SlotInactive();
    case tActiveCheck::unlock: return set_Unlock();
  }
}

void DisplayItemSlot::set_SlotLock() {
  // Anything other than the elf market gets the orc icon and text.
  const bool elves = t_SlotKingdomTribe == tKingdomTribe::elf;
  pannel_Lock->show();
  Pannel_LockIcon_Elf->setShown(elves);
  Pannel_LockIcon_Orck->setShown(!elves);
  Text_LockPannel_BuyVisa->setText(
      uiText(tUiCategory::ui3_SalesCategory, elves ? kElvesWantVisa : kOrcsWantVisa));
  set_SlotInactive();
}

// Leaves the lock panel alone, because set_SlotLock shows that panel and then calls this to hide
// the rest.
void DisplayItemSlot::set_SlotInactive() {
  Pannel_DispalyStand_unlock->hide();
  Pannel_btn_LetsDisplay->hide();
  pager_->hide();
}

void DisplayItemSlot::set_Unlock() {
  pannel_Lock->hide();
  pager_->show();
  // An unlocked stand starts out empty; goods appear once set_ItemOnDisplay is called.
  showDisplayPanel(false);
  reSet_all_ChangeDisplayButton();
}

// Exactly one of the two panels is visible: the goods on sale or the invitation to display some.
void DisplayItemSlot::showDisplayPanel(bool displaying) {
  Pannel_DispalyStand_unlock->setShown(displaying);
  Pannel_btn_LetsDisplay->setShown(!displaying);
}

// storageID must name an entry still in storage, which set_ItemOnDisplay checks before storing it.
const class_StorageItemForm& DisplayItemSlot::entry() const {
  return hub().storageData->dic_StorageItemDatas.at(storageID);
}

void DisplayItemSlot::set_ItemOnDisplay(int entryID) {
  // An entry that has left storage is ignored, and the stand keeps what it showed before.
  if (!hub().storageData->dic_StorageItemDatas.contains(entryID)) return;
  // Must precede the calls below, which read the item, amount, buying cost and remaining days
  // through entry().
  storageID = entryID;
  nowDisplayItemID = entry().i_ItemID;
  Image_Item->setSprite(itemPicture(nowDisplayItemID));
  showDisplayPanel(true);
  showPrice();
  update_displayItemAmount();
  reSet_all_ChangeDisplayButton();
  update_ExpirationDate();
  hub().kingdomData->edit_write_DisplayData(t_SlotKingdomTribe, storageID);
}

void DisplayItemSlot::showPrice() {
  const BigInt& price = hub().itemData->price(t_SlotKingdomTribe, nowDisplayItemID);
  Text_ItemCost->setText(
      utilClass_GoodsUnitCalculator::calculator_bigintToString_forAbelowDotTwo(price));
  set_PercentageText();
}

// Measured against the price paid for this very entry, so two entries of the same item can show
// different margins.
void DisplayItemSlot::set_PercentageText() {
  showMargin(*Text_ItemCostPercentage, t_SlotKingdomTribe, nowDisplayItemID, entry().bigI_BuyCost,
             MarginForm::Bracketed);
}

void DisplayItemSlot::update_displayItemPrice() {
  // An empty stand is skipped, because its item number may be unset or left over from an earlier
  // display.
  if (hub().kingdomData->kingdom(t_SlotKingdomTribe).b_isDisplaying) showPrice();
}

void DisplayItemSlot::update_displayItemAmount() {
  // Groups the thousands, so 12500 reads 12,500.
  Text_ItemAmount->setText(StringEx::Format("{0:#,0}", entry().i_ProductAmount));
}

void DisplayItemSlot::update_ExpirationDate() {
  Text_ExpirationDateValue->setText(daysText(entry().expirationDate));
}

// Empties the stand and also deletes the kingdom's display record. The variant for disposal below
// changes the panels and leaves that record alone.
void DisplayItemSlot::set_ItemStopDisplaying() {
  showDisplayPanel(false);
  hub().kingdomData->edit_delete_DisplayData(t_SlotKingdomTribe);
}

void DisplayItemSlot::set_ItemStopDisplaying_forDisposal() { showDisplayPanel(false); }

void DisplayItemSlot::set_waitingDisplay(bool waiting, int entryID) {
  b_waitingDisplay = waiting;
  waitingStorageID = entryID;
}

// The stop and change buttons replace each other. The change button puts the waiting entry in
// place of the goods on sale, so it belongs to the time in which an entry waits.
void DisplayItemSlot::set_On_ChangeDisplayButton() {
  Button_StopDisplaying->hide();
  Button_ChangeDisplaying->show();
}

void DisplayItemSlot::reSet_all_ChangeDisplayButton() {
  Button_StopDisplaying->show();
  Button_ChangeDisplaying->hide();
}

void DisplayItemSlot::showKingdomInfoButton(bool shown) { btn_KingdomInfo->setShown(shown); }

// The day runs on during the choice, so the entry may have expired or sold out since it was picked.
void DisplayItemSlot::takeWaitingEntry() {
  // The lookup gives null if the entry is gone, and an entry with no days left is refused as well.
  const auto* waiting = hub().storageData->dic_StorageItemDatas.find(waitingStorageID);
  if (waiting && waiting->expirationDate > 0) set_ItemOnDisplay(waitingStorageID);
  // Runs even if the entry was refused, so the stands do not go on offering something that can no
  // longer be displayed.
  parent_UI_displayStandComponent->Clear_DisplayStand_WaitingDisplay();
}

void DisplayItemSlot::active_VisaBuy() {
  // A repeated click does not set up a panel that is already open.
  if (com_VisaBuy->isShown()) return;
  com_VisaBuy->show();
  com_VisaBuy->set_visaBuy(t_SlotKingdomTribe);
}

void DisplayItemSlot::set_NewsContent(const std::string& storyID) {
  // A story already on screen stays; a new one is dropped until the panel is closed.
  if (com_FarshoreNews->isShown()) return;
  com_FarshoreNews->show();
  com_FarshoreNews->set_NewsContent(storyID);
}

void DisplayItemSlot::BtnClick_Panel_Button_LetsDisplay() {
  // The button has two uses: with an entry waiting it is displayed at once, otherwise the storage
  // opens to pick one for this market.
  if (b_waitingDisplay) {
    takeWaitingEntry();
  } else {
    UI_SalesCategoryManager::Instance().set_On_Storage_forDisplayingItem(t_SlotKingdomTribe);
  }
  playEffect(tSoundEffect::btnUiSelect);
}

void DisplayItemSlot::BtnClick_ChangeDisplaying() {
  takeWaitingEntry();
  playEffect(tSoundEffect::btnUiSelect);
}

void DisplayItemSlot::BtnClick_StopDisplaying() {
  set_ItemStopDisplaying();
  playEffect(tSoundEffect::btnUiSelect);
}

void DisplayItemSlot::BtnClick_Panel_Button_ItemInfo() {
  // Passes the item's catalogue number, not the storage entry's, since the order sheet describes
  // the item as such.
  UI_FixedManager::Instance().On_ItemOrderSheet(nowDisplayItemID);
  playEffect(tSoundEffect::btnMiniCategory);
}

void DisplayItemSlot::btnClick_kingdomInfoOn() {
  UI_FixedManager::Instance().btnClick_active_kingdomInfo(t_SlotKingdomTribe, kingdomDistrictNum,
                                                          false, 0, 0);
  playEffect(tSoundEffect::btnUiSelect);
}

void DisplayItemSlot::btnClick_ChangeDistrict(int btnSide) {
  playEffect(tSoundEffect::btnUiSelect);
  const int district = KingdomManager::Instance().swtich_District(t_SlotKingdomTribe, btnSide);
  // Without a district to go to, or when the current one comes back, title and animation are left
  // alone. The click sound has already played by then.
  if (district == KingdomManager::kNoDistrict || district == kingdomDistrictNum) return;
  set_ChangeDistrict(district);
  unfold(*go_tribeDistrict_textBox, kTitleUnfoldSeconds);
}

void DisplayItemSlot::btnClick_LockArlert() { active_VisaBuy(); }

}  // namespace farshore
