/*
 * Fills the bars around the main screens and handles the switch between tabs. The counters are
 * copied from the hub's components whenever an update method is called; they do not watch the data
 * themselves. A tab click goes through btnClick_bottomCategory to switchTo, which changes the tab
 * looks, the screen and the background, and i_ActiveCategoryNum records which tab is open.
 */
#include "core/hud/hud_bars.hpp"

#include <algorithm>

#include "core/alerts/badges.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/text/string_ex.hpp"
#include "core/text/unit_letters.hpp"
#include "core/view/backgrounds.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/view/ingame_manager.hpp"
#include "office/data/office_data_component.hpp"
#include "office/quests/quest_ids.hpp"
#include "platform/ui/canvas.hpp"

namespace farshore {
namespace {

constexpr int kPostBoxText = 11;
// Keeps the sun clear of the buttons at either end of the day bar.
constexpr float kSunInset = 12;

const StartingVariableDataComponent& wallet() { return *hub().startingVariableIndexData; }

}  // namespace

void UiElement_Fixed::onCreated() {
  set_localize();
  // This also reports the gold to its quest, so the quest gets the balance as soon as the bars are
  // created.
  update_GoldCoin();
  update_blueDia();
  update_flower();
  update_StorageAmount();
  update_DayBar(0);
  soundManager::Instance().stopAndDestroyLoadingBgmMusic_PlayIngameMusic();
}

void UiElement_Fixed::onStarted() { check_isTest(hub().isTestMode); }

// Returns the addresses of the label fields, not the labels, so a caller can also set the fields.
// A number outside 0 to 4 makes at() throw.
std::pair<Label**, Label**> UiElement_Fixed::tabCaptions(int number) {
  return std::array{std::pair{&Text_btn_Employee, &Text_btn_Employee_select},
                    std::pair{&Text_btn_OrderItem, &Text_btn_OrderItem_select},
                    std::pair{&Text_btn_Sales, &Text_btn_Sales_select},
                    std::pair{&Text_btn_Office, &Text_btn_Office_select},
                    std::pair{&Text_btn_Shop, &Text_btn_Shop_select}}
      .at(number);
}

void UiElement_Fixed::set_localize() {
  for (int number = 0; number < screen::kCount; ++number) {
    const auto [plain, selected] = tabCaptions(number);
    (*plain)->setText(uiText(tUiCategory::ui_Fixed, number));
    (*selected)->setText((*plain)->text());
    // Redraws the tab's look too, which gives the starting tab its selected look on the first
    // call.
    setTabSelected(number, number == i_ActiveCategoryNum);
  }
  text_btn_PostBox->setText(uiText(tUiCategory::ui4_OfficeReport, kPostBoxText));
  text_btn_Storage->setText(uiText(tUiCategory::ui3_Storage, 0));
  text_btn_Rank->setText(uiText(tUiCategory::uiRanking, 0));
}

void UiElement_Fixed::check_isTest(bool isTest) {
  Text_TesterName->setShown(isTest);
  if (isTest) Text_TesterName->setText(wallet().NickName);
}

void UiElement_Fixed::btnClick_bottomCategory(int categoryNum) {
  // A click on the open tab skips the switch but still asks for the music and plays the click
  // sound.
  if (categoryNum != i_ActiveCategoryNum) switchTo(categoryNum);
  soundManager::Instance().playIngameBgm(categoryNum);
  playEffect(tSoundEffect::btnMainCatecory);
}

// Needs a tab other than the open one. With the same number twice, the second call to
// setTabSelected would undo the first and leave the tab looking unselected.
void UiElement_Fixed::switchTo(int next) {
  const int previous = i_ActiveCategoryNum;
  setTabSelected(next, true);
  setTabSelected(previous, false);
  if (next == screen::kOffice) {
    exclamationManager::Instance().swtich_Off_Exclamation(tExclamation::FixedUi_OfficeBtn);
  }
  // The kingdoms are shown for the whole time that the sales screen is.
  if (next == screen::kSales) IngameManager::Instance().Switch_KindomViewManager();
  // The two managers take the pair in opposite order: the first wants the new screen first, the
  // second the old one.
  UI_FixedManager::Instance().Switch_MainCategory(next, previous);
  UI_BackgroundManager::Instance().change_BackgroundUI(previous, next);
  // On leaving sales, the kingdoms are switched only after the screen and background have changed;
  // on entering, they are switched before.
  if (previous == screen::kSales) IngameManager::Instance().Switch_KindomViewManager();
  i_ActiveCategoryNum = next;
}

void UiElement_Fixed::setTabSelected(int number, bool selected) {
  Go_btn_Seleted.at(number)->setShown(selected);
  Go_btn_unSeleted.at(number)->setShown(!selected);
}

Vec2 UiElement_Fixed::return_CategoryBtnP(int cateNum) const {
  // Measures the parent, because the plain look itself is hidden while its tab is selected.
  return screenRect(*Go_btn_unSeleted.at(cateNum)->parent()).center();
}

void UiElement_Fixed::update_GoldCoin() {
  const BigInt& gold = wallet().Goods_GoldCoin;
  Text_GoldCoin_Count->setText(goldText(gold));
  hub().officeData->Quest_Update_AccumulateQuestIndex(quest::kGoldHeld, gold);
}

void UiElement_Fixed::update_blueDia() {
  Text_BlueDia_Count->setText(StringEx::Format("{0:#,0.##}", wallet().Goods_RedDia));
}

void UiElement_Fixed::update_flower() {
  Text_Flower_Count->setText(StringEx::Format("{0:#,0.##}", wallet().Goods_Flower));
}

void UiElement_Fixed::update_StorageAmount() {
  const class_StorageCount& fill = hub().storageData->Goods_StorageCount;
  Text_Storage_Count->setText(
      StringEx::Format("{0:#,0} / {1:#,0}", fill.now_ItemAmount, fill.max_ItemAmount));
}

void UiElement_Fixed::update_DayBar(float dayIndex) {
  Image_DayBar->setFillAmount(dayIndex);
  // The sun sits at the end of the filled part, held 12 units from either end. On the bar of 180,
  // a fill of 0.5 puts it at 90, 0 at 12 and 1 at 168.
  daySun_->position.x =
      std::clamp(Image_DayBar->fillAmount() * kDayBarLength, kSunInset, kDayBarLength - kSunInset);
}

}  // namespace farshore
