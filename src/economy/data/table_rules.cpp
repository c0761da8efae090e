#include "economy/data/table_rules.hpp"

#include <fmt/core.h>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "core/data/tuning.hpp"
#include "core/data/ui_text_rules.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/storage/disposal_popup.hpp"
#include "economy/trading_day/day_end_texts.hpp"
#include "tables/core_and_simulation/goods_tables.hpp"
#include "tables/cost.hpp"
#include "tables/progression/relic_tables.hpp"
#include "tables/rules.hpp"

namespace farshore {
namespace {

using tables::atLeast;
using tables::CellError;
using tables::fileOf;
using tables::TableError;
using tables::within;

// The sprite registry keeps this id for the picture of the licence of a player who has none.
constexpr int kNoLicencePicture = 10000;
// The myth relics' cards raise an alert with the picture of this id.
constexpr int kMythRelicLicencePicture = 11100;

// A batch's days left, after the starting grace and an extension, stay below what a save may hold.
constexpr int kMostDaysKept = 999'999'000;
static_assert(kMostDaysKept + StorageDataComponent::kStartingGraceDays +
                  Singletone::ExpirationExtendedDate <
              StorageDataComponent::kAbsurdCount);

constexpr float kMostTip = 1'000'000;

// A relic's extra goods are added to both ends of a store's buy-amount range, five relics of three
// buffs each at most: 1,500,000 more, with room to spare for the store's own range.
constexpr float kMostExtraGoods = 100'000;

// The pictures of articles, relics and myth relics share one map by id, so the three tables share
// their ids: each id stands on one line of one of them.
class PictureIds {
 public:
  void add(int id, std::string_view file, int line) {
    if (id == kNoLicencePicture) {
      throw CellError(fmt::format("{} is the id of the picture of no licence", id));
    }
    const auto [first, isNew] = lines_.try_emplace(id, fmt::format("line {} of {}", line, file));
    if (!isNew) throw CellError(fmt::format("the id {} is on {} already", id, first->second));
  }
  bool has(int id) const { return lines_.contains(id); }

 private:
  std::map<int, std::string> lines_;
};

template <typename View>
void addPictureIds(PictureIds& ids) {
  View::readRows([&](const View& row) {
    ids.add(row.f_iID(), fileOf<View>(), View::MetaDefault().rowLine(row.index()));
  });
}

bool isTraded(tItemPanelType type) {
  return type == tItemPanelType::item || type == tItemPanelType::FarshoreRelic;
}
bool isLicence(tItemPanelType type) {
  return type == tItemPanelType::license || type == tItemPanelType::MythRelicLicense;
}

// The wholesale list makes one group of each licence level in table order, and the player's
// licence level counts up to the highest of them.
void checkLicenceLevel(const D_ItemInfo& row, int& level) {
  const int own = row.f_ilicenseLevel();
  if (row.index() == 0) {
    if (own != 1)
      throw CellError(fmt::format("{} is not 1: the first row is of licence level 1", own));
  } else if (own != level && own != level + 1) {
    throw CellError(fmt::format(
        "level {} follows level {}: the rows go up by licence level, one level at a time", own,
        level));
  }
  level = own;
}

void checkPrices(const D_ItemInfo& row) {
  const tItemPanelType type = row.f_tItemPanelType();
  const BigInt base = parseCostOfZeroOrMore(row.f_sBaseCost());
  const BigInt lowest = parseCostOfZeroOrMore(row.f_sMinimumMaginotCost());
  const BigInt highest = parseCostOfZeroOrMore(row.f_sMaxMaginotCost());
  if (highest < lowest) {
    throw CellError(fmt::format("the upper bound {} is below the lower bound {}", toString(highest),
                                toString(lowest)));
  }
  // The step is a 32-bit number, but every price is worked out in whole numbers of any size.
  const std::int32_t step = parseStep(row.f_sFluctuationBasCost());
  if (isLicence(type) && step != 0) {
    throw CellError(fmt::format(
        "{} is not 0: a licence's price never moves, so that it costs what its slot shows", step));
  }
  if (base + BigInt(ItemDataComponent::kOpeningSteps) * step < 0) {
    throw CellError(fmt::format("{} steps of {} take the opening price below 0",
                                ItemDataComponent::kOpeningSteps, step));
  }
}

void checkItemInfo(PictureIds& ids) {
  tables::requireRows<D_ItemInfo>();
  tables::requireUniqueKeys<D_ItemInfo>(&D_ItemInfo::f_iID);
  int level = 0;
  D_ItemInfo::readRows([&](const D_ItemInfo& row) {
    ids.add(row.f_iID(), fileOf<D_ItemInfo>(), D_ItemInfo::MetaDefault().rowLine(row.index()));
    checkLicenceLevel(row, level);
    const bool storable = isTraded(row.f_tItemPanelType());
    within(row.f_iExpirationDate(), storable ? 1 : 0, kMostDaysKept);
    checkPrices(row);
  });
  // A replacement may stand below the article it replaces.
  std::set<int> articles;
  for (const D_ItemInfo& row : D_ItemInfo::rows()) articles.insert(row.f_iID());
  D_ItemInfo::readRows([&](const D_ItemInfo& row) {
    const int replacement = row.f_iReplacementItemID();
    if (replacement != 0 && !articles.contains(replacement)) {
      throw CellError(fmt::format("there is no article {} to take its place", replacement));
    }
  });
}

// Storage holds goods alone: a save whose entry names anything else is damaged.
void checkStartingItem() {
  D_StartingItem::readRows([](const D_StartingItem& row) {
    const int article = row.f_ID();
    const auto item =
        D_ItemInfo::FindEntity([&](const D_ItemInfo& other) { return other.f_iID() == article; });
    if (!item) {
      throw CellError(fmt::format("there is no article {} in {}", article, fileOf<D_ItemInfo>()));
    }
    if (!isTraded(item->f_tItemPanelType())) {
      throw CellError(fmt::format("article {} is no goods, and storage holds only goods", article));
    }
    atLeast(row.f_iItemAmount(), 0);
  });
}

// A move draws among the rows of the price's scenario by their running weight, which starts again
// at 0 only where a scenario's first row stands.
void checkFluctuationScenario() {
  std::map<tFluctuationScenario, int> firstLines;
  std::map<tFluctuationScenario, tables::WeightTotal> totals;
  auto last = tFluctuationScenario::baseScenario;
  D_FluctuationScenario::readRows([&](const D_FluctuationScenario& row) {
    const tFluctuationScenario scenario = row.f_tFluctuationScenario();
    const int line = D_FluctuationScenario::MetaDefault().rowLine(row.index());
    const auto [first, isNew] = firstLines.try_emplace(scenario, line);
    if (!isNew && scenario != last) {
      throw CellError(
          fmt::format("{} has rows from line {} already: the rows of a scenario stand together",
                      enumName(scenario), first->second));
    }
    last = scenario;
    // The draw runs to the total and one more.
    totals.try_emplace(scenario, std::numeric_limits<std::int32_t>::max() - 1)
        .first->second.add(row.f_iPercentage());
  });
  // Bounds, next cases and saved prices may lead a price to any scenario.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<tFluctuationScenario>>(
      [&](auto member) {
        if (firstLines.contains(member.value)) return;
        throw TableError(fmt::format("{}: there are no rows of {}",
                                     D_FluctuationScenario::MetaDefault().file(), member.name));
      });
}

// The value of a buff is read only when the buff is not `none`.
void checkBuff(tBuff buff, float value) {
  switch (buff) {
    case tBuff::buyAmount: within(value, 0.F, kMostExtraGoods); break;
    // A like-ability stops at 99: it takes no negative.
    case tBuff::coolLuck: atLeast(value, 0.F); break;
    // Diamonds never fall, and the tips of a day go into them: a million a relic keeps them far
    // from what a float can hold.
    case tBuff::diaTip: within(value, 0.F, kMostTip); break;
    // A sale takes 2 seconds at least, whatever is taken off.
    case tBuff::tradeSpeed:
    case tBuff::none: break;
  }
}

void checkRelics(PictureIds& ids) {
  tables::requireUniqueKeys<D_relicInfo>(&D_relicInfo::f_iID);
  tables::requireUniqueKeys<D_MythRelicInfo>(&D_MythRelicInfo::f_iID);
  addPictureIds<D_relicInfo>(ids);
  addPictureIds<D_MythRelicInfo>(ids);
  D_relicInfo::readRows([](const D_relicInfo& row) {
    atLeast(row.f_flowerCost(), 0);
    // Each value is read after its buff's name, so that a fault names the column at fault.
    const tBuff buff0 = buffOf(row.f_buff0());
    checkBuff(buff0, row.f_buffIndex0());
    const tBuff buff1 = buffOf(row.f_buff1());
    checkBuff(buff1, row.f_buffIndex1());
    const tBuff buff2 = buffOf(row.f_buff2());
    checkBuff(buff2, row.f_buffIndex2());
  });
  D_MythRelicInfo::readRows(
      [](const D_MythRelicInfo& row) { parseCostOfZeroOrMore(row.f_sBaseCost()); });
  if (!ids.has(kMythRelicLicencePicture)) {
    throw TableError(fmt::format(
        "{} has no article {}, nor {} or {} a relic of that id: the myth relics' alert shows its "
        "picture",
        D_ItemInfo::MetaDefault().file(), kMythRelicLicencePicture, fileOf<D_relicInfo>(),
        fileOf<D_MythRelicInfo>()));
  }
}

// The captions of the storage and of the day's end that are filled in, with the values each is
// given: the days an ad adds; the seconds to the next day; a store's kingdom, letter and vacancies.
void checkFilledCaptions() {
  requireFillableUiText(tUiCategory::ui3_Storage, disposalComponent::kTextExpired, 1);
  requireFillableUiText(tUiCategory::ui3_EndDay, static_cast<int>(DayEndText::Countdown), 1);
  requireFillableUiText(tUiCategory::ui3_EndDay, static_cast<int>(DayEndText::StoreLacksClerks), 3);
}

}  // namespace

void checkEconomyTables() {
  tableVersionParts();
  PictureIds ids;
  checkItemInfo(ids);
  checkStartingItem();
  checkFluctuationScenario();
  checkRelics(ids);
  checkFilledCaptions();
}

}  // namespace farshore
