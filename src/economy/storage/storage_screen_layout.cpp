/*
 * Builds the storage panel: two tabs above a goods view and a relic view that share the same
 * space. The tab component and UI_StorageManager are put on one node, and the pointers of both are
 * bound while the views are built. Tab presses go to the tab component, which then calls the
 * manager.
 */
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/theme/popup.hpp"
#include "economy/storage/owned_relics.hpp"
#include "economy/storage/storage_screen.hpp"
#include "economy/storage/storage_slot.hpp"
#include "economy/storage/storage_tabs.hpp"

namespace farshore {
namespace {

constexpr int kTextNoGoods = 100;
constexpr float kRowGap = 10;

}  // namespace

Element UI_StorageManager::build() {
  // The tabs are told first, so that the goods view is back on top before it is given new slots.
  Scripted<UiElement_Storage> tabs("Storage");
  // UiElement_Storage::onCreated looks for the manager on its own node, so it must be added to
  // this one.
  auto& self = tabs.node().add<UI_StorageManager>();
  self.com_uiElmentStorage = &*tabs;
  self.prefab_StorageItemSlot = StorageItemSlot::build;

  Element goods =
      stack({}, scrollView(column({.gap = kRowGap}).bind(&self.GO_ItemScrollView_Content)),
            emptyNotice(uiText(tUiCategory::ui3_Storage, kTextNoGoods))
                .named("Empty")
                .bind(&self.emptyNote))
          .named("Goods")
          .bind(&self.GO_ItemScrollView);
  // Holds two lists, the slots of stored relic entries and below them the cards of owned relics.
  // It starts hidden, which makes set_Storage put off the relic slots.
  Element relics =
      scrollView(column({}, column({.gap = kRowGap}).bind(&self.GO_RelicScrollView_Content),
                        fsRelicStorageCom::build().bind(&self.Com_FsRelic)))
          .named("Relics")
          .hidden()
          .bind(&self.GO_RelicScrollView);
  // Copies the pointers, so both views must be bound by now. The order has to match the numbers
  // given to the tabs below: 0 for goods, 1 for relics.
  tabs->Array_GO_ScrollView = {self.GO_ItemScrollView, self.GO_RelicScrollView};

  Element content =
      column({.gap = 12},
             row({.gap = 8},
                 tab({.name = "GoodsTab",
                      .label = &tabs->Text_btnItem,
                      .icon = icon("storageSmall"),
                      .onClick = tabs.call(&UiElement_Storage::btnClick_ItemCategory, 0)})
                     .bind(&tabs->Image_StorageCategory_Button[0]),
                 tab({.name = "RelicsTab",
                      .label = &tabs->Text_btnRelic,
                      .icon = icon("flowerSmall"),
                      .onClick = tabs.call(&UiElement_Storage::btnClick_RelicCategory, 1)})
                     .bind(&tabs->Image_StorageCategory_Button[1])),
             inset(stack({.padding = 8}, std::move(goods), std::move(relics))).grow());
  const PopupSpec spec{.titleLabel = &tabs->Text_Head_Storage,
                       .onClose = [] { UI_FixedManager::Instance().btnClick_switchStorage(); }};
  return panelPage(std::move(tabs), spec, std::move(content));
}

}  // namespace farshore
