/*
 * Builds the static parts of the price chart and defines how each market's dots and lines look.
 * The area holds the grid and the base cost line from the start; the dots and connectors made here
 * are mounted into it later, when the chart is initialised.
 */
#include "core/theme/widgets.hpp"
#include "economy/order_sheet/order_texts.hpp"
#include "economy/order_sheet/price_chart.hpp"

namespace farshore {
namespace {

constexpr Vec2 kChartSize{604, 340};
constexpr float kScaleWidth = 60;  // The prices at the side end where the first dot begins.
constexpr int kDashes = 30;
constexpr TextStyle kNote = font::kCaption.sized(18);

// Each market is drawn over the one before and finer, so that equal prices all stay in sight.
float dotSize(tKingdomTribe market) {
  switch (market) {
    case tKingdomTribe::human: return 20;
    case tKingdomTribe::elf: return 15;
    default: return 10;
  }
}

// The dashes share the width given by the caller, so one helper serves both the short sample in
// the heading and the long line in the chart.
Element dashes(int count) {
  return row({.gap = 7},
             each(count, [](int) { return Element().filled(color::kAct).height(3).grow(); }));
}

// The rows grow alike, 68 high each in an area of 340, which the price steps in drawScale rely on.
Element gridLine(Label** price) {
  return row({.gap = 4}, text(price, kNote.alignedRight()).width(kScaleWidth), rule().grow())
      .grow();
}

}  // namespace

// Public because the trend page paints the stroke under each market badge with the same colour.
Color ChartComponent::colorOf(tKingdomTribe market) {
  switch (market) {
    case tKingdomTribe::human: return Color::rgb(0x0000ff);
    case tKingdomTribe::elf: return Color::rgb(0x00b300);
    default: return Color::rgb(0xe600e6);
  }
}

// Starts hidden, until drawMarket finds a price for it.
Element ChartComponent::point(tKingdomTribe market) {
  return image(chrome("disc")).colored(colorOf(market)).size(dotSize(market)).pinned().hidden();
}

// Half as thick as the market's dot: 10, 7.5 or 5. The width is left open, as layBetween sets it
// for each pair of dots.
Element ChartComponent::connector(tKingdomTribe market) {
  return image(chrome("line"), Fit::Stretch)
      .colored(colorOf(market))
      .height(dotSize(market) / 2)
      .pinned()
      .hidden();
}

Element ChartComponent::build() {
  Scripted<ChartComponent> self("Chart");
  Element heading = row({.gap = 8, .padding = {4, 0}}, image(icon("chart")).size(30),
                        label(font::kSmall, orderText(OrderText::PriceTrend)).grow(),
                        dashes(3).width(44), label(kNote, orderText(OrderText::BaseCost)));
  // The base cost line spans 604 - 60 - 4 = 540, leaving out the price column and the gap after
  // it.
  Element area =
      stack({},
            column({}, each(kGridLines,
                            [&](int line) { return gridLine(&self->gridPrices.at(line)); })),
            dashes(kDashes)
                .named("BaseCostLine")
                .width(kChartSize.x - kScaleWidth - 4)
                .pinned({1, 0.5F}, {kChartSize.x, 0})
                .bind(&self->baseCostLine))
          .named("Area")
          .size(kChartSize.x, kChartSize.y)
          .bind(&self->rectTransform_chartBase);
  return self.backed(chrome("outlined"))
      .padding({6, 10, 14, 4})
      .with(column({}, heading.margin({8, 0, 0, 0}), std::move(area)));
}

}  // namespace farshore
