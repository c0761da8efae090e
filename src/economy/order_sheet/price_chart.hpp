#pragma once

#include <array>
#include <vector>

#include "core/prelude.hpp"

namespace farshore {

// The last few prices of a good, as one line for each open market. The markets share a scale: the
// mean of all their prices lies on the middle line, and the chart is as tall as the highest.
class ChartComponent : public Component {
 public:
  static Element build();
  static Color colorOf(tKingdomTribe market);

  void update_Chart(int itemID);

 protected:
  void onCreated() override { set_initialize(); }

 private:
  // The prices written at the side, at even steps of the height.
  static constexpr int kGridLines = 5;

  static Element point(tKingdomTribe market);
  static Element connector(tKingdomTribe market);

  void set_initialize();
  void measure(int itemID);
  void drawMarket(tKingdomTribe market, int itemID, int pointCount);
  void drawScale(const BigInt& baseCost);
  // From the bottom edge; it may lie outside the chart.
  BigInt heightOf(const BigInt& price) const;
  // The same from the top edge, as objects are placed, and kept inside.
  float yOf(const BigInt& price) const;

  Node* rectTransform_chartBase = nullptr;
  int saveDayCount = 0;
  int chartWidth = 0;
  int int_chartHeight = 0;
  int int_chartHeight_harf = 0;
  int listMaxCount = 0;
  BigInt maxNum;
  BigInt allNum;
  BigInt middleNum;
  OrderedMap<tKingdomTribe, std::vector<Node*>> dic_list_chartPoint;
  OrderedMap<tKingdomTribe, std::vector<Node*>> dic_list_connecttPoint;
  std::array<Label*, kGridLines> gridPrices{};
  Node* baseCostLine = nullptr;
};

}  // namespace farshore
