/*
 * Assembles the wholesale screen: a banner with title and sort buttons, a row of tabs, and three
 * pages stacked in one place. Manager and controls sit on the same node, and the layout binds its
 * widgets straight to the fields of both. The manager also receives build functions, from which it
 * mounts headers, groups and rows itself.
 */
#include "core/theme/widgets.hpp"
#include "economy/wholesale/level_header.hpp"
#include "economy/wholesale/wholesale_controls.hpp"
#include "economy/wholesale/wholesale_row.hpp"
#include "economy/wholesale/wholesale_screen.hpp"
#include "office/relics/myth_relic_catalogue.hpp"
#include "office/relics/relic_catalogue.hpp"

namespace farshore {
namespace {

using Controls = UiElemnet_WholeSaleStore;

constexpr float kRowGap = 8;

Element banner(Controls& controls) {
  // The operation is a member function of the controls, called on each tap. Down must be bound to
  // slot 0 and up to slot 1, the order in which the controls recolour them.
  const auto sortButton = [&controls](const char* name, const char* arrow, auto operation) {
    return glyphButton(name, Tone::Plain, arrow,
                       [&controls, operation] { (controls.*operation)(); });
  };
  return stack({}, image(screenArt("wholesaleBanner")),
               text(&controls.CategoryName, font::kOutlined.sized(34))
                   .named("Title")
                   .floating(Align::Start, Align::Start, {20, 6}),
               row({.gap = 6},
                   sortButton("SortDown", "down", &Controls::btnClick_sortingDownSide)
                       .bind(&controls.buttons_productCategory[0]),
                   sortButton("SortUp", "up", &Controls::btnClick_sortingUpside)
                       .bind(&controls.buttons_productCategory[1]))
                   .floating(Align::End, Align::End, {-10, -8}))
      .height(170);
}

Element tabs(Controls& controls) {
  // The page number picks both the slot the tab is bound to and the page its tap opens, so it has
  // to match the page's index in GO_scrollView and stay below kPageCount.
  const auto pageTab = [&controls](int page, const char* name, Label** caption,
                                   const char* picture) {
    return tab({.name = name,
                .label = caption,
                .icon = icon(picture),
                .onClick = [&controls, page] { controls.btnClick_ChangeWssCategory(page); },
                .textSize = 22})
        .bind(&controls.btn_SCrollCategory.at(page));
  };
  return row({.gap = 8},
             pageTab(0, "GoodsTab", &controls.btn_Text_ProduntScrollPage, "storageSmall"),
             pageTab(1, "RelicsTab", &controls.btn_Text_FSrelicScrollPage, "flowerSmall"),
             pageTab(2, "MythRelicsTab", &controls.btn_Text_MythRelicScrollPage, "star"));
}

}  // namespace

Element UI_WholeSaleStoreManager::build() {
  Scripted<UI_WholeSaleStoreManager> self("Wholesale");
  // Added to the manager's own node, where its onCreated looks for the manager, and before the
  // banner and tabs, which bind widgets to its fields.
  auto& controls = self.node().add<Controls>();
  self->component_uiElement = &controls;
  self->prefab_WssItemSlot = WholeSaleStoreItemSlot::build;
  self->prefab_WssItemSlotGroupPanel = [] { return column({.gap = kRowGap}); };
  self->prefab_wssItemLvBoundary = UiElement_LvBoundary::build;

  Element pages = stack(
      {},
      scrollView(
          column({.gap = kRowGap, .padding = {0, 0, 0, 16}}).bind(&self->ScroolViw_Content[0]))
          .named("Goods")
          .bind(&self->GO_scrollView[0]),
      FSrelicCom::build().bind(&self->GO_scrollView[1]),
      MythRelicSlot::build().bind(&self->GO_scrollView[2]));
  return self.hidden().with(column({.gap = 10, .padding = {16, 12, 16, 0}}, banner(controls),
                                   tabs(controls), pages.grow()));
}

}  // namespace farshore
