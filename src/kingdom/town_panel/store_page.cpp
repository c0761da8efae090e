/*
 * Shows one store's staff, relics and stats, with a preview of its next level. Choosing a store
 * keeps its id, district and tribe, and the show methods then read the store's record through that
 * id. The preview takes the present stats and swaps the current level's share for that of the next
 * one. Hiring opens the clerk list, and upgrading is passed to the store data; neither redraws the
 * page by itself here.
 */
#include "kingdom/town_panel/store_page.hpp"

#include <algorithm>
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/text/string_ex.hpp"
#include "core/text/unit_letters.hpp"
#include "core/theme/widgets.hpp"
#include "kingdom/data/stat_text.hpp"
#include "kingdom/data/store_data.hpp"
#include "kingdom/data/store_levels.hpp"
#include "kingdom/town_panel/staff_card.hpp"
#include "kingdom/town_panel/town_captions.hpp"
#include "office/relics/relic_cell.hpp"

namespace farshore {

namespace {

constexpr int kUpgradeText = 3;  // In localize_Commun.
constexpr int kRelicsText = 9;   // In ui2_WholeSaleStore.

std::string levelText(int level) { return StringEx::Format("Lv.{0}", level); }

std::string rangeText(const StoreInfoComponent::BuyRange& range) {
  return StringEx::Format("{0}~{1}", range[0], range[1]);
}

// Takes text instead of a number because func_calculateNextLvSpeed returns its seconds already
// formatted.
std::string saleTimeText(const std::string& seconds) {
  return StringEx::Combine({seconds, secondsUnit()});
}

}  // namespace

// These captions are the same for any store, so they are set once and set_StoreInfo leaves them
// alone.
void StoreInfoComponent::onCreated() {
  text_buyAmount->setText(townText(TownText::BuyAmount));
  text_likeAbility->setText(townText(TownText::LikeAbility));
  text_buySpeed->setText(townText(TownText::SaleTime));
  text_diaTip->setText(townText(TownText::Tip));
  text_HiredClerk->setText(townText(TownText::Staff));
  text_btnUpgrade->setText(uiText(tUiCategory::localize_Commun, kUpgradeText));
  text_FSrelic->setText(uiText(tUiCategory::ui2_WholeSaleStore, kRelicsText));
}

// The three fields are set first because record() and isAtTopLevel() depend on them. showStats
// must run before showNextLevel, which at the top level copies the texts that showStats has just
// written.
void StoreInfoComponent::set_StoreInfo(const std::string& storeABC, tKingdomTribe tribe, int store,
                                       int district) {
  storeID = store;
  districtNum = district;
  t_kingdomTribe = tribe;
  text_titleStoreLv->setText(storePrefix() + storeABC);
  picture_.show(record());
  showStats();
  showNextLevel();
  showStaff();
  update_FsRelicList();
}

// Looked up again on each call, so the page keeps no reference to a record that might move or
// change. It needs a storeID that is in the map.
class_StoreDataForm& StoreInfoComponent::record() const {
  return hub().storeDataComponent->dic_myStoreData.at(storeID);
}

bool StoreInfoComponent::isAtTopLevel() const {
  return record().storeLvID >= topStoreLevel(t_kingdomTribe, districtNum);
}

void StoreInfoComponent::showStats() {
  const class_StoreDataForm& store = record();
  text_presentLV->setText(levelText(store.storeLvID));
  text_presentBuyAmount->setText(rangeText(store.arrayInt_Mini_Max_guestBuyAmount));
  text_presentLikeAbility->setText(StringEx::Format("{0}%", statText(store.f_LikeAblility)));
  text_presentBuySpeed->setText(saleTimeText(statText(store.f_StoreSpeed)));
  text_PresentDiaTip->setText(statText(store.i_diaTip));
}

// The top level has no successor, so this branch returns before level + 1 is looked up, and
// repeats the present amount and time as the next ones. The goods icon is hidden there, as no
// price is shown.
void StoreInfoComponent::showNextLevel() {
  image_upgradeGoods->setShown(!isAtTopLevel());
  setTone(*upgradeButton_, isAtTopLevel() ? Tone::Go : Tone::Act);
  if (isAtTopLevel()) {
    text_nextLV->setText("MAX");
    text_nexBuyAmount->setText(text_presentBuyAmount->text());
    text_nextBuySpeed->setText(text_presentBuySpeed->text());
    text_UpgradeCost->setText("MAX");
    return;
  }
  const class_StoreDataForm& store = record();
  const int level = store.storeLvID;
  text_nextLV->setText(levelText(level + 1));
  const BuyRange nextLv_buyAmount = func_calculateNextLvBuyAmount(
      store.arrayInt_Mini_Max_guestBuyAmount, level, t_kingdomTribe, districtNum);
  text_nexBuyAmount->setText(rangeText(nextLv_buyAmount));
  text_nextBuySpeed->setText(saleTimeText(
      func_calculateNextLvSpeed(store.f_StoreSpeed, level, t_kingdomTribe, districtNum)));
  text_UpgradeCost->setText(goldText(storeLevel(t_kingdomTribe, districtNum, level + 1).bI_Cost));
}

// Example: a store buys 12 to 20, its level gives 5 to 10 and the next one 7 to 13. The result is
// 12 + 7 - 5 = 14 and 20 + 13 - 10 = 23. Level nowLv + 1 must exist.
StoreInfoComponent::BuyRange StoreInfoComponent::func_calculateNextLvBuyAmount(
    const BuyRange& nowBuyAmountArray, int nowLv, tKingdomTribe tribe, int district) {
  const Class_StoreLvData& now = storeLevel(tribe, district, nowLv);
  const Class_StoreLvData& next = storeLevel(tribe, district, nowLv + 1);
  return {nowBuyAmountArray[0] + next.iStorePurchaeQuantityMini - now.iStorePurchaeQuantityMini,
          nowBuyAmountArray[1] + next.iStorePurchaseQuantityMax - now.iStorePurchaseQuantityMax};
}

// Example: 4 seconds now, with 5 from this level and 4.5 from the next, gives 4 - 5 + 4.5 = 3.5.
// The lower bound keeps a large reduction from leading to a time of zero or less, as long as
// kShortestSaleSeconds is positive.
std::string StoreInfoComponent::func_calculateNextLvSpeed(float nowSpeed, int nowLv,
                                                          tKingdomTribe tribe, int district) {
  const float seconds = nowSpeed - storeLevel(tribe, district, nowLv).storeSpeed +
                        storeLevel(tribe, district, nowLv + 1).storeSpeed;
  return statText(std::max(seconds, kShortestSaleSeconds));
}

// Each slot shows either its hire button or its clerk card. The card is filled only when taken,
// since a free slot has no clerk to look up.
void StoreInfoComponent::showStaff() {
  class_StoreDataForm& store = record();
  for (int slot = 0; slot < kStaffPerStore; ++slot) {
    const bool isTaken = store.return_arrayIsWorking(slot);
    array_hireClerkBtn.at(slot)->setShown(!isTaken);
    array_ClerkSlot.at(slot)->setShown(isTaken);
    if (isTaken) {
      array_ClerkSlot.at(slot)->set_ClerkIcon(storeID, store.arrayClass_StaffData.at(slot).clerkID);
    }
  }
}

// Goes through the cells, not the relics, so that cells left over from a longer list are emptied.
// With two relics, cells 0 and 1 are filled and the others get false and 0.
void StoreInfoComponent::update_FsRelicList() {
  const std::vector<int>& relics = record().list_FSrelic;
  for (std::size_t cell = 0; cell < array_FSrelicSlot.size(); ++cell) {
    const bool isFilled = cell < relics.size();
    array_FSrelicSlot.at(cell)->set_StoreInfoFsrelicSlot(isFilled, storeID,
                                                         isFilled ? relics[cell] : 0);
  }
}

void StoreInfoComponent::btnClick_addClerk() {
  UI_FixedManager::Instance().Active_ClerkList_forStoreInfo();
}

// At the top level the button still answers with a sound but asks for no upgrade. Otherwise the
// level is read from the record at the tap, not from the label.
void StoreInfoComponent::btnClick_upgradeStore() {
  if (isAtTopLevel()) return playEffect(tSoundEffect::btnUiSelect);
  hub().storeDataComponent->set_UpgradeStoreLv(record().storeLvID, storeID, t_kingdomTribe,
                                               districtNum);
}

}  // namespace farshore
