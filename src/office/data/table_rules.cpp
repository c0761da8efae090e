#include "office/data/table_rules.hpp"

#include <fmt/core.h>

#include <set>
#include <string>

#include "core/data/ui_text_rules.hpp"
#include "office/data/message_rules.hpp"
#include "office/data/office_keys.hpp"
#include "office/information/information_manager.hpp"
#include "office/post_box/post_box_texts.hpp"
#include "office/quests/quest_ids.hpp"
#include "office/relics/myth_relic_card.hpp"
#include "office/relics/relic_card.hpp"
#include "platform/support/enum_names.hpp"
#include "tables/progression/office_tables.hpp"
#include "tables/rules.hpp"

namespace farshore {
namespace {

using platform::enumName;
using tables::atLeast;
using tables::CellError;
using tables::TableError;

// A new game's levels stay far below what a save holds, so that play can raise them.
constexpr int kHighestStartingLevel = 1'000;

// The clerk places are the dormitory's value as a 32-bit count, at every level a save can hold.
constexpr double kMostDormitoryStep = 20'000;
static_assert(kMostDormitoryStep * (office::kHighestLevel + 1) < 2'147'483'648.0);
// Any other value stays a finite float at every level (2^31 x 10^5 is about 2 x 10^14), and so do
// the idle cap in seconds and the yields banked over any span of time. It is 2^31, which a float
// of 2147483647 is.
constexpr double kMostResearchStep = 2'147'483'648.0;

template <std::size_t Count>
std::string listOf(const std::array<tGoods, Count>& goods) {
  std::string list;
  for (std::size_t i = 0; i < Count; ++i) {
    list += i == 0 ? "" : i + 1 == Count ? " and " : ", ";
    list += enumName(goods[i]);
  }
  return list;
}

template <class View, std::size_t Count>
void requireRowOfEach(const std::array<tGoods, Count>& goods,
                      const tables::FirstLines<tGoods>& given, std::string_view what) {
  for (const tGoods one : goods) {
    if (given.contains(one)) continue;
    throw TableError(
        fmt::format("{} has no row of {}, {}", View::MetaDefault().file(), enumName(one), what));
  }
}

void checkExperiencePrice() {
  tables::requireRows<D_expFomularVariable>();
  // Only the first row prices research. A price of 0, or one that falls with the level, would
  // make research free sooner or later.
  const auto row = D_expFomularVariable::GetEntity(0);
  row.reading([&] {
    atLeast(row.f_iExpBase(), 1);
    atLeast(row.f_fCoefficient(), 1.F);
  });
}

void checkBanks() {
  tables::FirstLines<tGoods> banked;
  D_autoReward::readRows([&](const D_autoReward& row) {
    const tGoods goods = row.f_IdTMiningGoods();
    if (!office::isAmong(office::kBankedGoods, goods)) {
      throw CellError(fmt::format("the office banks no {}; it banks {}", enumName(goods),
                                  listOf(office::kBankedGoods)));
    }
    banked.note(row, goods, fmt::format("the key {}", enumName(goods)));
    // What one epic draw spends: less than nothing would fill the bank.
    if (goods >= tGoods::epicCommonConnectionCard && goods <= tGoods::epicOrcConnectionCard) {
      atLeast(row.f_iUsingUnit(), 0);
    }
  });
  requireRowOfEach<D_autoReward>(office::kBankedGoods, banked, "which the office banks");
}

void checkResearch() {
  tables::FirstLines<tGoods> researched;
  D_ResearchEntryBase::readRows([&](const D_ResearchEntryBase& row) {
    const tGoods goods = row.f_tAutoRewardConnectedGoods();
    if (!office::isAmong(office::kResearchedGoods, goods)) {
      throw CellError(fmt::format("there is no research into {}; there is into {}", enumName(goods),
                                  listOf(office::kResearchedGoods)));
    }
    researched.note(row, goods, fmt::format("the key {}", enumName(goods)));
    // A research's note is given its value.
    requireFillable(row.f_koMemo(), 1);
    requireFillable(row.f_EnMemo(), 1);
    requireFillable(row.f_JpMemo(), 1);

    const auto most =
        static_cast<float>(goods == tGoods::dormitory ? kMostDormitoryStep : kMostResearchStep);
    const float start = tables::within(row.f_fStartIndex(), 0.F, most);
    const float step = tables::within(row.f_fLvBuffIndex(), 0.F, most);
    const int level = tables::within(row.f_iNowLV(), 0, kHighestStartingLevel);
    if (const float value = start + step * static_cast<float>(level - 1); value < 0) {
      throw CellError(fmt::format("at level {} the value is {}, below 0", level, value));
    }

    // Only an icon beside the price; these three have none.
    const tGoods icon = row.f_tGoods();
    if (icon == tGoods::accumulateTime || icon == tGoods::dormitory || icon == tGoods::none) {
      throw CellError(fmt::format("{} has no icon to show beside the price", enumName(icon)));
    }
  });
  requireRowOfEach<D_ResearchEntryBase>(office::kResearchedGoods, researched,
                                        "which the office researches");
}

// Whether a quest's goal rises with each claim, so that it cannot be claimed for ever.
void checkGoalRises(const D_LongQuest& row) {
  const tQuestStyle style = row.f_tQuestStyle();
  if (style == tQuestStyle::oneTime) return;
  const tCalculProgress formula = row.f_tCalculProgress();
  switch (formula) {
    case tCalculProgress::tAddition:
    case tCalculProgress::tAddAccumulate: atLeast(row.f_accumulateIndex(), 1); return;
    case tCalculProgress::tSquare: atLeast(row.f_accumulateIndex(), 2); return;
    case tCalculProgress::none:
    case tCalculProgress::tSubtraction:
    case tCalculProgress::tMultiply: break;
  }
  // The goal stays put: a longTime quest must end at its first claim.
  const int goal = formula == tCalculProgress::none ? 1 : row.f_startGoalIndex();
  if (style == tQuestStyle::longTime && row.f_endGoalIndex() == goal) return;
  row.f_tCalculProgress();  // The fault is the formula's.
  throw CellError(fmt::format(
      "a quest of style {} is claimed again and again, so its goal must rise: by tAddition, "
      "tAddAccumulate or tSquare",
      enumName(style)));
}

void checkQuests() {
  std::set<int> ids;
  std::set<int> groups;
  D_LongQuest::readRows([&](const D_LongQuest& row) {
    const int id = row.f_iID();
    if (id < quest::kFirstQuest || id > quest::kLastQuest) {
      throw CellError(fmt::format("{} is no quest that the game reports to; those are {} to {}", id,
                                  quest::kFirstQuest, quest::kLastQuest));
    }
    ids.insert(id);
    groups.insert(atLeast(row.f_iActiveOrder(), 0));
    atLeast(row.f_baseAccumulateQuestIndex(), 0);
    atLeast(row.f_rewardIndex(), 0);
    // A goal counts what the player has done, from 0 up. One below 0 is met before anything is
    // done, and one far below can be claimed a billion times. tSquare and none do not read it.
    const tCalculProgress formula = row.f_tCalculProgress();
    if (formula != tCalculProgress::tSquare && formula != tCalculProgress::none) {
      atLeast(row.f_startGoalIndex(), 0);
    }
    checkGoalRises(row);
    if (const tGoods icon = row.f_tGoods(); !office::isAmong(office::kQuestRewardIcons, icon)) {
      throw CellError(fmt::format("{} has no large picture to show beside the reward; {} have",
                                  enumName(icon), listOf(office::kQuestRewardIcons)));
    }
    // A quest's name is given its goal.
    requireFillable(row.f_koName(), 1);
    requireFillable(row.f_EnName(), 1);
    requireFillable(row.f_JpName(), 1);
  });
  tables::requireUniqueKeys<D_LongQuest>(&D_LongQuest::f_iID);

  // Saved games hold every quest, and a quest's row may never go.
  for (int id = quest::kFirstQuest; id <= quest::kLastQuest; ++id) {
    if (ids.contains(id)) continue;
    throw TableError(fmt::format("{} has no quest {}, and needs one for each of {} to {}",
                                 D_LongQuest::MetaDefault().file(), id, quest::kFirstQuest,
                                 quest::kLastQuest));
  }
  // Each group opens once the one before it has been claimed through, so none may be missing.
  D_LongQuest::readRows([&](const D_LongQuest& row) {
    const int group = row.f_iActiveOrder();
    for (int before = 0; before < group; ++before) {
      if (groups.contains(before)) continue;
      throw CellError(
          fmt::format("no quest is in group {}, so group {} would never open", before, group));
    }
  });
}

// The captions of the office's pages that are filled in, each given one value.
void checkFilledCaptions() {
  requireFillableUiText(tUiCategory::ui4_OfficeReport, static_cast<int>(PostBoxText::KeptFor), 1);
  requireFillableUiText(tUiCategory::informationGroup, InfomationManager::kRewardText, 1);
  requireFillableUiText(tUiCategory::ui3_Storage, FSrelicSlot::kOwnedCountText, 1);
  requireFillableUiText(tUiCategory::ui2_WholeSaleStore, MythRelicCom::kEndingText, 1);
}

}  // namespace

void checkOfficeTables() {
  checkExperiencePrice();
  checkBanks();
  checkResearch();
  checkQuests();
  checkMessageTables();
  checkFilledCaptions();
}

}  // namespace farshore
