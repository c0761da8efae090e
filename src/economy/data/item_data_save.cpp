// The prices' save file.
#include <algorithm>
#include <charconv>
#include <optional>

#include "core/records/save_forms.hpp"
#include "economy/data/item_data.hpp"
#include "platform/host.hpp"
#include "platform/storage/save_file.hpp"
#include "tables/core_and_simulation/goods_tables.hpp"

namespace farshore {
namespace {

using SavedMarket = OrderedMap<int, es_ProductCostSaveForm>;

std::string tableVersion() { return D_itemCosetVersion::GetEntity(0).f_costVersion(); }

// The numbers of a text such as "1.4.0", or nothing if it is no such text.
std::optional<std::vector<int>> versionParts(std::string_view text) {
  std::vector<int> parts;
  const char* const end = text.data() + text.size();
  for (const char* start = text.data();;) {
    const auto [stop, error] = std::from_chars(start, end, parts.emplace_back());
    if (error != std::errc()) return std::nullopt;
    if (stop == end) return parts;
    if (*stop != '.') return std::nullopt;
    start = stop + 1;
  }
}

// The markets list the same items, and their prices move at the same moments.
bool areInStep(const ItemDataComponent::Market& one, const ItemDataComponent::Market& other) {
  return std::ranges::equal(one, other, [](const auto& left, const auto& right) {
    return left.first == right.first &&
           left.second.list_CostData.size() == right.second.list_CostData.size();
  });
}

}  // namespace

std::vector<int> tableVersionParts() {
  const auto row = D_itemCosetVersion::GetEntity(0);
  return row.reading([&] {
    const std::string& version = row.f_costVersion();
    auto parts = versionParts(version);
    if (!parts) throw tables::CellError(fmt::format("\"{}\" is no version", version));
    return std::move(*parts);
  });
}

void ItemDataComponent::load_ESdata() {
  ES_ProductCostSaveData = &host().saves.open(FileName_ProductCostSaveData);
  if (!check_ItemCostVersionCheck(fKey_CostVersion)) {
    set_ItemCostData();
    Save_Initialize_ESdata();
    return;
  }
  for (const std::string_view key : {fKey_Human, fKey_Elf, fKey_Orc}) {
    const Market& market =
        dic_dic_ItemCostDatas.add(parseEnum<tKingdomTribe>(key), loadMarket(key));
    if (!areInStep(market, dic_dic_ItemCostDatas.at(tKingdomTribe::human))) {
      throw ES_ProductCostSaveData->damaged(key, "is out of step with the human market");
    }
  }
  initialize_NewItemCost_FromLoad();
}

// The parts are compared one by one: a save is outdated if any of them is lower, or missing.
bool ItemDataComponent::check_ItemCostVersionCheck(std::string_view es3_fKey) const {
  const std::vector<int> table = tableVersionParts();
  if (!ES_ProductCostSaveData->has(es3_fKey)) return false;
  const auto saved = versionParts(ES_ProductCostSaveData->get<std::string>(es3_fKey));
  return saved && saved->size() >= table.size() &&
         std::equal(table.begin(), table.end(), saved->begin(), std::less_equal());
}

ItemDataComponent::Market ItemDataComponent::loadMarket(std::string_view key) const {
  Market market;
  for (const auto& [id, saved] : ES_ProductCostSaveData->get<SavedMarket>(key)) {
    if (!market.add(id, {}).load_SaveBaseCost(saved)) {
      throw ES_ProductCostSaveData->damaged(key, fmt::format("item {} has no usable prices", id));
    }
  }
  return market;
}

void ItemDataComponent::initialize_NewItemCost_FromLoad() {
  for (auto& [tribe, market] : dic_dic_ItemCostDatas) {
    for (const auto& [id, info] : dic_ItemInfoDatas) {
      if (!market.contains(id)) market.add(id, {}).initialize_BaseCost(info.bigI_BaseCost);
    }
  }
}

void ItemDataComponent::set_ItemCostData() {
  for (const tKingdomTribe tribe : kKingdoms) {
    Market& market = dic_dic_ItemCostDatas.set(tribe, {});
    for (const auto& [id, info] : dic_ItemInfoDatas) {
      market.add(id, {}).initialize_BaseCost(info.bigI_BaseCost +
                                             kOpeningSteps * info.bigl_fluctuationBaseCost);
    }
  }
}

void ItemDataComponent::Save_Initialize_ESdata() {
  ES_ProductCostSaveData->set(fKey_CostVersion, tableVersion());
  Update_ItemCost_ESdata();
}

void ItemDataComponent::Update_ItemCost_ESdata() {
  for (const auto& [tribe, market] : dic_dic_ItemCostDatas) {
    SavedMarket saved;
    for (const auto& [id, cost] : market) saved.add(id, cost.savedForm());
    ES_ProductCostSaveData->set(enumName(tribe), saved);
  }
  ES_ProductCostSaveData->sync();
}

}  // namespace farshore
