/*
 * Handles taps on the tabs and the sort buttons: each handler plays a sound, updates the look of
 * the buttons and passes the change on to the manager component on the same node. The open tab is
 * remembered here as well as in the manager; both go back to page 0 when the screen is shown,
 * which keeps them in step.
 */
#include "economy/wholesale/wholesale_controls.hpp"

#include "core/shortcuts.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {
namespace {

enum Text { kTitle = 0, kGoodsTab = 3, kMythRelicsTab = 4, kRelicsTab = 9 };

std::string caption(Text number) { return uiText(tUiCategory::ui2_WholeSaleStore, number); }

}  // namespace

void UiElemnet_WholeSaleStore::onCreated() {
  com_WholeSaleStoreManager = &node().get<UI_WholeSaleStoreManager>();
  CategoryName->setText(caption(kTitle));
  btn_Text_ProduntScrollPage->setText(caption(kGoodsTab));
  btn_Text_FSrelicScrollPage->setText(caption(kRelicsTab));
  btn_Text_MythRelicScrollPage->setText(caption(kMythRelicsTab));
  // The manager starts out sorted downside, so the buttons must start the same way.
  showSortOrder(false);
}

void UiElemnet_WholeSaleStore::btnClick_sortingDownSide() {
  com_WholeSaleStoreManager->sorting_downSide();
  showSortOrder(false);
  playEffect(tSoundEffect::btnUiSelect);
}

void UiElemnet_WholeSaleStore::btnClick_sortingUpside() {
  com_WholeSaleStoreManager->sorting_upside();
  showSortOrder(true);
  playEffect(tSoundEffect::btnUiSelect);
}

void UiElemnet_WholeSaleStore::btnClick_ChangeWssCategory(int btnNum) {
  playEffect(tSoundEffect::btnMiniCategory);
  // The sound comes first, so a tap on the open tab still clicks but changes nothing.
  if (btnNum == scrollCategoryNum) return;
  selectTab(btnNum);
  com_WholeSaleStoreManager->_SwitchMiniCategory(btnNum);
}

void UiElemnet_WholeSaleStore::selectTab(int btnNum) {
  scrollCategoryNum = btnNum;
  switchBtn_productCategory_ForSorting(btnNum);
  for (int index = 0; index < std::ssize(btn_SCrollCategory); ++index) {
    setSelected(btn_SCrollCategory[index]->node(), index == btnNum);
  }
}

void UiElemnet_WholeSaleStore::showSortOrder(bool reversed) {
  const auto [down, up] = buttons_productCategory;
  setTone(*down, reversed ? Tone::Plain : Tone::Gold);
  setTone(*up, reversed ? Tone::Gold : Tone::Plain);
}

// Sorting acts on page 0 alone, so both buttons hide on the other tabs.
void UiElemnet_WholeSaleStore::switchBtn_productCategory_ForSorting(int categoryNum) {
  for (Node* sortButton : buttons_productCategory) sortButton->setShown(categoryNum == 0);
}

}  // namespace farshore
