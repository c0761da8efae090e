/*
 * Draws the saved prices of one item as dots and connecting lines, one colour for each market.
 * set_initialize creates all dots and connectors once, and update_Chart then moves, shows or hides
 * them for the current item. Each update first measures all markets, because the positions of
 * dots, grid prices and base cost line depend on the shared maximum and mean found there.
 */
#include "economy/order_sheet/price_chart.hpp"

#include <algorithm>

#include "core/data/tuning.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/unit_letters.hpp"
#include "economy/data/item_data.hpp"
#include "economy/market_margin.hpp"
#include "platform/ui/canvas.hpp"

namespace farshore {
namespace {

constexpr int kEdgeMargin = 12;  // Room for the larger dot of the latest price.
constexpr float kLatestPointScale = 1.2F;

const std::vector<BigInt>& history(tKingdomTribe market, int itemID) {
  return hub().itemData->dic_dic_ItemCostDatas.at(market).at(itemID).list_CostData;
}

// Centres the connector between two dots, turns it along the way and stretches it to the distance.
// From (0, 0) to (30, 40) it lies at (15, 20), 50 wide and turned by about 53 degrees.
void layBetween(Node& connector, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  connector.position = from + way / 2;
  connector.rotation = std::atan2(way.y, way.x) * 180 / kPi;
  connector.editLayout().width = way.length();
}

}  // namespace

void ChartComponent::set_initialize() {
  saveDayCount = Singletone::i_costSaveDayCount;
  const Vec2 size = sizeOf(*rectTransform_chartBase);
  chartWidth = static_cast<int>(size.x);
  int_chartHeight = static_cast<int>(size.y);
  int_chartHeight_harf = int_chartHeight / 2;

  for (const tKingdomTribe market : kKingdoms) {
    dic_list_chartPoint.add(market, {});
    dic_list_connecttPoint.add(market, {});
  }
  // One step more than there are dots leaves room at both ends. With 9 saved days and a width of
  // 604 the step is 60, so the dots run from 60 to 540. These x positions stay fixed; updates
  // change y alone.
  const int step = chartWidth / (saveDayCount + 1);
  for (int index = 0; index < saveDayCount; ++index) {
    for (auto& [market, points] : dic_list_chartPoint) {
      Element dot = point(market).named(fmt::format("{}Point{}", enumName(market), index));
      points.push_back(&mount(*rectTransform_chartBase, std::move(dot)));
      points.back()->position.x = static_cast<float>(step * (index + 1));
    }
  }
  // Connectors join neighbouring dots, so there is one fewer than dots.
  for (int index = 0; index + 1 < saveDayCount; ++index) {
    for (auto& [market, connectors] : dic_list_connecttPoint) {
      Element line = connector(market).named(fmt::format("{}Line{}", enumName(market), index));
      connectors.push_back(&mount(*rectTransform_chartBase, std::move(line)));
    }
  }
}

void ChartComponent::update_Chart(int itemID) {
  const class_ItemInfoDataForm& item = hub().itemData->item(itemID);
  setShown(item.isTraded());
  if (!item.isTraded()) return;

  measure(itemID);
  for (const tKingdomTribe market : kKingdoms) {
    // A closed market is drawn with 0 points, which hides the dots and lines left from an earlier
    // update.
    drawMarket(market, itemID, isMarketOpen(market) ? listMaxCount : 0);
  }
  drawScale(item.bigI_BaseCost);
}

// Closed markets count too, so the scale does not jump when one opens.
void ChartComponent::measure(int itemID) {
  // The human history sets the count for all markets, so the others must hold at least as many
  // prices. The count must not be 0, as it is part of the divisor of the mean.
  listMaxCount = static_cast<int>(history(tKingdomTribe::human, itemID).size());
  maxNum = 0;
  allNum = 0;
  for (const tKingdomTribe market : kKingdoms) {
    for (const BigInt& price : history(market, itemID)) {
      maxNum = std::max(maxNum, price);
      allNum += price;
    }
  }
  middleNum = allNum / (kKingdoms.size() * listMaxCount);
}

BigInt ChartComponent::heightOf(const BigInt& price) const {
  // With no price above 0 there is no scale to divide by, so everything lies on the middle line.
  if (maxNum == 0) return int_chartHeight_harf;
  // Multiplies before dividing, since whole numbers would lose the fraction. With height 340,
  // maximum 200 and mean 150, a price of 200 gives 170 + 50 * 340 / 200 = 255; dividing first
  // would give 170.
  return int_chartHeight_harf + (price - middleNum) * int_chartHeight / maxNum;
}

// Limits the height to the edge margins before flipping it. In a chart 340 high, 255 becomes 85
// from the top, and anything above 328 becomes 12.
float ChartComponent::yOf(const BigInt& price) const {
  const int height =
      std::clamp(saturateToInt32(heightOf(price)), kEdgeMargin, int_chartHeight - kEdgeMargin);
  return static_cast<float>(int_chartHeight - height);
}

void ChartComponent::drawMarket(tKingdomTribe market, int itemID, int pointCount) {
  const std::vector<BigInt>& prices = history(market, itemID);
  const std::vector<Node*>& points = dic_list_chartPoint.at(market);
  for (int index = 0; index < saveDayCount; ++index) {
    Node& dot = *points[index];
    dot.setShown(index < pointCount);
    if (dot.isShown()) dot.position.y = yOf(prices.at(index));
    // Set on every dot, so the one enlarged by an earlier update returns to normal size.
    dot.scale = Vec2{1, 1} * (index == pointCount - 1 ? kLatestPointScale : 1);
  }
  const std::vector<Node*>& connectors = dic_list_connecttPoint.at(market);
  for (int index = 0; index + 1 < saveDayCount; ++index) {
    // Dots are shown from the left without gaps, so a visible right end implies a visible left
    // end.
    connectors[index]->setShown(points[index + 1]->isShown());
    layBetween(*connectors[index], points[index]->position, points[index + 1]->position);
  }
}

void ChartComponent::drawScale(const BigInt& baseCost) {
  for (int line = 0; line < kGridLines; ++line) {
    // Steps a fifth of the maximum from the mean: with mean 150 and maximum 200 the lines read
    // 230, 190, 150, 110 and 70. This matches heightOf at the centres of five equal rows. Negative
    // prices are left blank.
    const BigInt price = middleNum + maxNum * (kGridLines / 2 - line) / kGridLines;
    gridPrices[line]->setText(
        price < 0
            ? ""
            : utilClass_GoodsUnitCalculator::calculator_bigintToString_forAbelowDot_One(price));
  }
  const BigInt height = heightOf(baseCost);
  // Unlike the dots, which are held at the edge, the base cost line disappears when its true
  // height falls outside the margins.
  baseCostLine->setShown(height >= kEdgeMargin && height <= int_chartHeight - kEdgeMargin);
  baseCostLine->position.y = yOf(baseCost);
}

}  // namespace farshore
