/*
 * Switches the storage panel between its goods and relic views. Pressing the other tab shows its
 * view and then has UI_StorageManager give slots to the entries waiting for one; pressing the open
 * tab just plays the sound. A view's number indexes both the views and the tab buttons, so the two
 * arrays must be in the same order.
 */
#include "economy/storage/storage_tabs.hpp"

#include "core/shortcuts.hpp"
#include "core/theme/widgets.hpp"
#include "economy/storage/storage_screen.hpp"

namespace farshore {
namespace {

enum Text { kTitle = 0, kGoodsTab = 1, kRelicsTab = 2 };

}  // namespace

void UiElement_Storage::onCreated() {
  // The layout puts both components on one node, so the manager is found there.
  ParentComponent_UiStorage = &node().get<UI_StorageManager>();
  Text_Head_Storage->setText(uiText(tUiCategory::ui3_Storage, kTitle));
  Text_btnItem->setText(uiText(tUiCategory::ui3_Storage, kGoodsTab));
  Text_btnRelic->setText(uiText(tUiCategory::ui3_Storage, kRelicsTab));
}

void UiElement_Storage::btnClick_ItemCategory(int scrollViewNum) {
  if (scrollViewNum != active_ScrollViewNum) {
    showTab(scrollViewNum);
    ParentComponent_UiStorage->check_ItemUpdate();
  }
  playEffect(tSoundEffect::btnMiniCategory);
}

void UiElement_Storage::btnClick_RelicCategory(int scrollViewNum) {
  if (scrollViewNum != active_ScrollViewNum) {
    showTab(scrollViewNum);
    ParentComponent_UiStorage->check_RelicUpdate();
  }
  playEffect(tSoundEffect::btnMiniCategory);
}

void UiElement_Storage::showTab(int scrollViewNum) {
  active_ScrollViewNum = scrollViewNum;
  for (int view = 0; view < kTabCount; ++view) {
    Array_GO_ScrollView[view]->setShown(view == active_ScrollViewNum);
  }
  initialize_buttonImage();
}

void UiElement_Storage::initialize_buttonImage() {
  for (int view = 0; view < kTabCount; ++view) {
    setSelected(Image_StorageCategory_Button[view]->node(), view == active_ScrollViewNum);
  }
}

}  // namespace farshore
