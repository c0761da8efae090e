// The catalogues, and the moves of the prices.
#include "economy/data/item_data.hpp"

#include <algorithm>

#include "core/hud/hud_manager.hpp"
#include "core/hud/refresh_book.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "tables/core_and_simulation/goods_tables.hpp"
#include "tables/core_and_simulation/kingdom_tables.hpp"
#include "tables/cost.hpp"
#include "tables/progression/relic_tables.hpp"

namespace farshore {

tBuff buffOf(const std::string& name) {
  const auto buff = tryParseEnum<tBuff>(name);
  if (!buff) throw tables::CellError(fmt::format("\"{}\" is not a buff", name));
  return *buff;
}

void ItemDataComponent::check_Initialize() {
  if (std::exchange(isStartInitialize, true)) return;
  read_ItemInfoData();
  read_VisaInfo();
  read_FSrelicInfoData();
  read_itemPriceFluctation();
  load_ESdata();
  Start_OnlyItemCostFluctuations();
  sprites().gr_Item->set_ItemImages();
}

void ItemDataComponent::read_ItemInfoData() {
  const Language chosen = language();
  D_ItemInfo::readRows([&](const D_ItemInfo& row) {
    dic_ItemInfoDatas.add(
        row.f_iID(), {.i_ID = row.f_iID(),
                      .t_PanelType = row.f_tItemPanelType(),
                      .i_replacementItemID = row.f_iReplacementItemID(),
                      .s_Name = pickText(chosen, row.f_sKoName(), row.f_sEnName(), row.f_sJpName()),
                      .s_Explanation = pickText(chosen, row.f_sKoExplanation(),
                                                row.f_sEnExplanation(), row.f_sJpExplanation()),
                      .bigI_BaseCost = parseCost(row.f_sBaseCost()),
                      .bigI_miniunMaginotCost = parseCost(row.f_sMinimumMaginotCost()),
                      .bigI_maximumMaginotCost = parseCost(row.f_sMaxMaginotCost()),
                      .bigl_fluctuationBaseCost = parseStep(row.f_sFluctuationBasCost()),
                      .i_LicenseLevel = row.f_ilicenseLevel(),
                      .i_ExpirationDate = row.f_iExpirationDate(),
                      .t_MajorClass = row.f_tMajorClass(),
                      .t_MainMaterial = row.f_tMaterial(),
                      .t_ItemCategory = row.f_tItemCategory()});
  });
}

void ItemDataComponent::read_VisaInfo() {
  D_visaInfo::readRows([&](const D_visaInfo& row) {
    const tKingdomTribe tribe = row.f_tKingdomTribe();
    const int article = row.f_iID();
    if (!dic_ItemInfoDatas.contains(article)) {
      throw tables::CellError(fmt::format("there is no article {} to sell as the visa", article));
    }
    if (!dic_VisaIntemInfoID.contains(tribe)) dic_VisaIntemInfoID.add(tribe, {});
    dic_VisaIntemInfoID.at(tribe).push_back(article);
  });
}

void ItemDataComponent::read_FSrelicInfoData() {
  const Language chosen = language();
  D_relicInfo::readRows([&](const D_relicInfo& row) {
    auto& relic = dic_FSrelicItem_infoData.add(row.f_iID(), {});
    relic.flowerCost = row.f_flowerCost();
    relic.t_ItemCategory = row.f_tItemPanelType();
    relic.s_Name = pickText(chosen, row.f_sKoName(), row.f_sEnName(), row.f_sJpName());
    relic.s_Explanation =
        pickText(chosen, row.f_sKoExplanation(), row.f_sEnExplanation(), row.f_sJpExplanation());
    for (const auto& [buff, amount] : {std::pair{buffOf(row.f_buff0()), row.f_buffIndex0()},
                                       std::pair{buffOf(row.f_buff1()), row.f_buffIndex1()},
                                       std::pair{buffOf(row.f_buff2()), row.f_buffIndex2()}}) {
      if (buff != tBuff::none) relic.list_Buff.push_back({buff, amount});
    }
  });
}

void ItemDataComponent::read_itemPriceFluctation() {
  auto& scenarios = dic_list_priceFluctuationluckGrade;
  int total = 0;
  D_FluctuationScenario::readRows([&](const D_FluctuationScenario& row) {
    const tFluctuationScenario scenario = row.f_tFluctuationScenario();
    if (!scenarios.contains(scenario)) {
      scenarios.add(scenario, {});
      total = 0;
    }
    total += row.f_iPercentage();
    scenarios.at(scenario).push_back({row.f_nextCase(), total, row.f_iFluctuationsRate()});
  });
  // The launch has made sure that every scenario has rows.
  const auto& base = scenarios.at(tFluctuationScenario::baseScenario);
  list_priceFluctuationluckGrade_Count = static_cast<int>(base.size());
  priceFluctuationMax = base.back().accumulateProbability + 1;
}

// Every scenario is read by the base scenario's measure; one whose weights fall short of it gives
// the rest to its last outcome.
const class_luckGrade& ItemDataComponent::drawOutcome(tFluctuationScenario scenario) const {
  const auto& outcomes = dic_list_priceFluctuationluckGrade.at(scenario);
  const int count =
      std::min(list_priceFluctuationluckGrade_Count, static_cast<int>(outcomes.size()));
  const int draw = chance().range(0, priceFluctuationMax);
  return *std::find_if(
      outcomes.begin(), outcomes.begin() + count - 1,
      [draw](const class_luckGrade& outcome) { return outcome.accumulateProbability >= draw; });
}

BigInt ItemDataComponent::func_calculateNewCost(tKingdomTribe t_KingdomTribe, int itemKey,
                                                const BigInt& multipleRate,
                                                const BigInt& miniMaginotCost,
                                                const BigInt& maxMaginotCost) {
  using enum tFluctuationScenario;
  class_itemCostDataForm& cost = dic_dic_ItemCostDatas.at(t_KingdomTribe).at(itemKey);
  tFluctuationScenario& scenario = cost.t_FluctuationScenario;
  const class_luckGrade& outcome = drawOutcome(scenario);
  BigInt candidate = cost.nowCost + multipleRate * outcome.iFluctuationProbability;
  if (candidate <= miniMaginotCost) {
    scenario = Scenario0;
    return miniMaginotCost;
  }
  if (candidate >= maxMaginotCost) {
    scenario = Scenario3;
    return maxMaginotCost;
  }
  const bool calmTwice =
      scenario == baseScenario && outcome.t_NextFluctuationScenario == baseScenario;
  scenario = calmTwice ? ScenarioChaos : outcome.t_NextFluctuationScenario;
  return candidate;
}

void ItemDataComponent::Start_OnlyItemCostFluctuations() {
  for (const auto& [id, info] : dic_ItemInfoDatas) {
    if (!info.isTraded()) continue;
    for (const tKingdomTribe market : kKingdoms) {
      dic_dic_ItemCostDatas.at(market).at(id).set_NewCost(
          func_calculateNewCost(market, id, info.bigl_fluctuationBaseCost,
                                info.bigI_miniunMaginotCost, info.bigI_maximumMaginotCost));
    }
  }
}

void ItemDataComponent::update_itemCostFluctuations(const class_StoryEventResult& /*storyEvent*/) {
  Start_OnlyItemCostFluctuations();
  auto& hud = UI_FixedManager::Instance();
  hud.update_storageCost();
  hud.update_itemOrderSheet_itemCostAndGraph();
  UI_SalesCategoryManager::Instance().updateDisplayItemCost();
  ActiveFalseCategory_UpdateManager::Instance().Update_WholeSaleStore_Price();
}

}  // namespace farshore
