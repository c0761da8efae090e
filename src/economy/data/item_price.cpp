#include "economy/data/item_price.hpp"

#include "core/data/tuning.hpp"
#include "core/records/save_forms.hpp"

namespace farshore {

void class_itemCostDataForm::initialize_BaseCost(const BigInt& newCost) {
  set_NewCost(newCost);
  t_FluctuationScenario = tFluctuationScenario::baseScenario;
}

void class_itemCostDataForm::set_NewCost(const BigInt& newCost) {
  nowCost = newCost;
  if (std::ssize(list_CostData) >= Singletone::i_costSaveDayCount)
    list_CostData.erase(list_CostData.begin());
  list_CostData.push_back(nowCost);
}

bool class_itemCostDataForm::load_SaveBaseCost(const es_ProductCostSaveForm& saved) {
  t_FluctuationScenario = saved.t_FluctuationScenario;
  for (const std::string& text : saved.list_CostData) {
    const auto cost = tryParseBigInt(text);
    if (!cost || *cost < 0) return false;
    set_NewCost(*cost);
  }
  return !list_CostData.empty();
}

es_ProductCostSaveForm class_itemCostDataForm::savedForm() const {
  es_ProductCostSaveForm saved;
  saved.t_FluctuationScenario = t_FluctuationScenario;
  for (const BigInt& cost : list_CostData) saved.list_CostData.push_back(toString(cost));
  return saved;
}

}  // namespace farshore
