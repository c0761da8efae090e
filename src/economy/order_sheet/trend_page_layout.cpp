/*
 * Lays out the first page of the order sheet: facts about the item, its base cost, one tile for
 * each market, the price chart and the order button. The label slots of the page are handed down
 * to small builders, which bind them as they create the widgets. The texts themselves are filled
 * in later by the page's own methods, so nothing here depends on a particular item.
 */
#include "economy/goods_widgets.hpp"
#include "economy/order_sheet/order_sheet.hpp"
#include "economy/order_sheet/page_frame.hpp"
#include "economy/order_sheet/price_chart.hpp"
#include "economy/order_sheet/trend_page.hpp"

namespace farshore {
namespace {

// Carries the addresses of the page's pointers, to be filled while the tile is built. The last two
// stay null for the human tile, which has neither a grey state nor a coin to control.
struct MarketTile {
  tKingdomTribe market;
  Label** price;
  Label** margin;
  Control_GrayScale** greySwitch = nullptr;
  Node** coin = nullptr;
};

// Stacks a caption over its value. The name goes to the value, and each fact grows so that the
// four share the row evenly.
Element fact(std::string name, Label** caption, Label** value) {
  return column({}, text(caption, font::kCaption.sized(18).centered()),
                text(value, font::kBody.sized(22).centered()).named(std::move(name)))
      .grow();
}

// The stroke under the badge is the key to the market's line in the chart.
Element marketTile(const MarketTile& tile) {
  Element key = column({.gap = 4, .align = Align::Center}, marketBadge(tile.market, 44))
                    .with(Element().filled(ChartComponent::colorOf(tile.market)).size(34, 5));
  // The figures stay outside the greyable part, so a closed market greys its badge and stroke
  // while price and margin are handled separately.
  Element figures = column({},
                           row({.gap = 4}, image(icon("coinSmall")).size(24).bind(tile.coin),
                               text(tile.price, font::kBody.sized(22)).named("Price")),
                           text(tile.margin, font::kBody.sized(22)).named("Margin"));
  return inset(row({.gap = 6, .padding = {10, 8, 6, 8}}, greyable(std::move(key), tile.greySwitch),
                   figures.grow()))
      .named(enumName(tile.market))
      .grow();
}

}  // namespace

Element ItemTrendComponent::build(ItemOrderSheetManager& sheet) {
  Scripted<ItemTrendComponent> self("Trend");

  Element facts =
      inset(row({.gap = 4, .padding = 10},
                fact("KeepsFor", &self->text_ExpirationDate, &self->text_ExpirationDateValue),
                fact("Kind", &self->text_Category, &self->text_CategoryValue),
                fact("Class", &self->text_MajorUserClass, &self->text_MajorUserClassValue),
                fact("Material", &self->text_MajorMaterial, &self->text_MajorMaterialValue)));
  Element cost = row(
      {.gap = 10, .padding = {6, 0}}, text(&self->text_MarketCost, font::kCaption.sized(22)).grow(),
      text(&self->text_PurchaseCost, font::kCaption.sized(22)),
      amount(icon("coinSmall"), &self->text_purchasCostValue, font::kHeading).named("BaseCost"));
  // Elf and orc tiles also pass their grey switch and coin, which showMarketState needs when it
  // marks a market as open or closed.
  Element markets =
      row({.gap = 8, .align = Align::Stretch},
          marketTile(
              {tKingdomTribe::human, &self->text_HumanMarketCostValue, &self->text_HumanPercent}),
          marketTile({tKingdomTribe::elf, &self->text_ElfMarketCostValue, &self->text_ElfPercent,
                      &self->image_ElfTribe, &self->image_ElfCoin}),
          marketTile({tKingdomTribe::orc, &self->text_OrcMarketCostValue, &self->text_OrcPErcent,
                      &self->image_OrcTribe, &self->image_OrcCoin}));
  // The click goes straight to the sheet, captured by reference, so the sheet must outlive this
  // button. The bound node is also what the sheet uses to reach the button and enable or disable
  // it.
  Element order = textButton({.name = "Order",
                              .label = &self->Text_Button_Order,
                              .onClick = [&sheet] { sheet.BtnClick_Switch_TrendToChoseKingdom(); },
                              .textSize = 28})
                      .height(76)
                      .bind(&self->go_OderBtn);

  // The chart is built here but not bound to this page; the order sheet binds it from the element
  // returned, and updates it itself.
  return self.with(column({.gap = 10}, pageTitle(&self->text_CategoryName), std::move(facts),
                          std::move(cost), std::move(markets), ChartComponent::build(),
                          std::move(order)));
}

}  // namespace farshore
