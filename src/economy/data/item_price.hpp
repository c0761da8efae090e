#pragma once

#include <vector>

#include "core/prelude.hpp"

namespace farshore {

struct es_ProductCostSaveForm;

// The price of one item in one market, with its last few moves.
struct class_itemCostDataForm {
  std::vector<BigInt> list_CostData;  // Oldest first; the last is `nowCost`.
  BigInt nowCost;
  tFluctuationScenario t_FluctuationScenario = tFluctuationScenario::baseScenario;

  void initialize_BaseCost(const BigInt& newCost);
  void set_NewCost(const BigInt& newCost);
  // False if the form holds no history, or something in it that is no price.
  [[nodiscard]] bool load_SaveBaseCost(const es_ProductCostSaveForm& saved);
  es_ProductCostSaveForm savedForm() const;
};

// One outcome of a price scenario.
struct class_luckGrade {
  tFluctuationScenario t_NextFluctuationScenario = tFluctuationScenario::baseScenario;
  int accumulateProbability = 0;    // The weights of its scenario, up to and including its own.
  int iFluctuationProbability = 0;  // The steps by which it moves the price.
};

}  // namespace farshore
