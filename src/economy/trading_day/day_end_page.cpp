/*
 * Fills the page that closes a trading day and leads on to the next. set_Endday writes the
 * takings, lists the stores short of staff and the goods close to expiry, and shows how the save
 * stands. Once the save is reported done, all_saveDone either leaves the page to the player or
 * starts a countdown that opens the new day by itself. One stored preference decides between the
 * two.
 */
#include "economy/trading_day/day_end_page.hpp"

#include "core/data/player_prefs.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/text/place_names.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/palette.hpp"
#include "core/view/unfold.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/trading_day/day_end_texts.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "kingdom/data/store_data.hpp"

namespace farshore {
namespace {

constexpr int kWarningDays = 3;
constexpr float kUnfoldSeconds = 0.3F;

// True means that the page stays until the player moves on. The check box means the opposite, so
// its value is inverted both when it is drawn and when it is stored.
bool waitsForPlayer() {
  return playerPrefsManager::Instance().get_PlayerPrefs_Bool(tPlayerPrefs::b_SeeDayEndPage);
}

// Counts the staff places where nobody is working: with two places filled, the result is
// kStaffPerStore - 2.
int emptySlots(class_StoreDataForm& store) {
  int count = 0;
  for (int slot = 0; slot < kStaffPerStore; ++slot)
    count += store.return_arrayIsWorking(slot) ? 0 : 1;
  return count;
}

}  // namespace

void EndDayPageCompoent::set_Localize() {
  text_EndSale->setText(uiText(DayEndText::Heading));
  text_TodayMoney->setText(uiText(DayEndText::Takings));
  text_CompareMoneyPer->setText(uiText(DayEndText::SinceYesterday));
  text_BtnStartNewDay->setText(uiText(DayEndText::NextDay));
  text_SaveInfo->setText(uiText(DayEndText::SaveInfo));
  text_FarshoreNews->setText(uiText(DayEndText::News));
  text_ExpirationDate->setText(uiText(DayEndText::SellSoon));
  text_ToggleInfo->setText(uiText(DayEndText::StartAutomatically));
}

void EndDayPageCompoent::onShown() {
  // countDown uses this value up, so it is refilled at each showing.
  autoStartTimer = Singletone::timer_DayEndPage_AutoStart;
  playEffect(tSoundEffect::arlert);
  check_AutoStart();
}

void EndDayPageCompoent::check_AutoStart() {
  GO_Toggle->setShown(waitsForPlayer());
  checkBox_autoStartDayendPage->setOnSilently(!waitsForPlayer());
}

void EndDayPageCompoent::set_Endday(const class_StoryEventResult& /*storyEnent*/) {
  StartingVariableDataComponent& wallet = *hub().startingVariableIndexData;
  text_TodayMoneyIndex->setText(wallet.return_TodayBuyMoney());
  text_CompareMoneyPerIndex->setText(wallet.return_TodayYesterDayBuyMoneyComparedPercent());
  set_NeedClerk();
  check_ExpirationDate_Item();
  // The save may already be done when the page is filled, so the flag picks the text.
  showStatus(uiText(isDayEndSaveDone ? DayEndText::Saved : DayEndText::Saving));
  unfold(text_EndSale->node(), kUnfoldSeconds);
  // The delay equals the length of the first unfolding, so the status starts to open as the
  // heading finishes.
  unfold(text_Saving->node(), kUnfoldSeconds).delay(kUnfoldSeconds);
}

void EndDayPageCompoent::set_NeedClerk() {
  list_pf_needClerkStore.resize(0);
  for (auto& [id, store] : hub().storeDataComponent->dic_myStoreData) {
    // A closed store counts as zero, so neither it nor a fully staffed one gets a row.
    if (const int count = store.isOpen() ? emptySlots(store) : 0) {
      prefab_NeedClerkStore& row = list_pf_needClerkStore.take();
      row.node().setName(fmt::format("Store{}", id));
      row.set_Context(static_cast<int>(store.t_KingdomTribe), check_ABC(id), count);
      row.showDistrict(store.districtNum);
    }
  }
  fullyStaffed_->setShown(list_pf_needClerkStore.size() == 0);
}

std::string EndDayPageCompoent::check_ABC(int storeID) { return plotLetterOfStore(storeID); }

void EndDayPageCompoent::check_ExpirationDate_Item() {
  list_ExpirationSlot.resize(0);
  for (const auto& [id, entry] : hub().storageData->dic_StorageItemDatas) {
    // Entries with exactly three days left are listed, and so are those already expired; four days
    // is too many.
    if (entry.expirationDate <= kWarningDays) list_ExpirationSlot.take().set_Slot(id);
  }
  // With nothing to warn about, a single slot is still taken and given kNoEntry in place of a
  // storage ID.
  if (list_ExpirationSlot.size() == 0)
    list_ExpirationSlot.take().set_Slot(ExpirationDateSlot::kNoEntry);
}

void EndDayPageCompoent::set_DayEndSaveDone() {
  isDayEndSaveDone = true;
  all_saveDone();
}

void EndDayPageCompoent::all_saveDone() {
  showStatus(uiText(DayEndText::Saved));
  // When the page waits for the player, the status simply stays at saved.
  if (waitsForPlayer()) return;
  // A countdown left from an earlier call is stopped before it is replaced, so that two of them
  // cannot both start a new day.
  countdown_.stop();
  countdown_ = countDown();
  countdown_.start(*this);
}

// Starts no countdown, so a failed save does not lead on to the next day from here.
void EndDayPageCompoent::showSaveFailed() { showStatus(uiText(DayEndText::SaveFailed), true); }

void EndDayPageCompoent::showStatus(std::string status, bool failed) {
  text_Saving->setText(std::move(status));
  text_Saving->setColor(failed ? color::kRise : color::kInk);
  text_SaveInfo->setShown(!failed);
}

Routine EndDayPageCompoent::countDown() {
  co_await waitSeconds(1);
  // The timer is lowered before it is tested. Starting from 5, the saved status stays for one
  // second, then 4, 3, 2 and 1 are shown for a second each, and the new day starts after 5
  // seconds.
  while (--autoStartTimer > 0) {
    showStatus(StringEx::Format(uiText(DayEndText::Countdown), autoStartTimer));
    co_await waitSeconds(1);
  }
  // Takes the same path as a press of the button, sound included.
  btnClick_StartNewDay();
}

void EndDayPageCompoent::btnClick_StartNewDay() {
  playEffect(tSoundEffect::btnMainCatecory);
  UI_SalesCategoryManager::Instance().set_SalesNewDayStart();
}

void EndDayPageCompoent::getToggle() {
  // Only stores the choice; all_saveDone reads it when a save is reported done.
  playerPrefsManager::Instance().set_PlayerPrefs_Bool(tPlayerPrefs::b_SeeDayEndPage,
                                                      !checkBox_autoStartDayendPage->isOn());
}

}  // namespace farshore
