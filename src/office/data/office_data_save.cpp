// The office's save file. Texts, prices and goals are not in it: they are rebuilt at every launch.

#include <fmt/core.h>

#include <cmath>

#include "core/hub/data_manager.hpp"
#include "core/records/save_forms.hpp"
#include "core/shortcuts.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "office/data/office_data_component.hpp"
#include "office/data/office_keys.hpp"
#include "office/quests/quest_ids.hpp"
#include "platform/storage/save_file.hpp"
#include "tables/progression/office_tables.hpp"

namespace farshore {
namespace {

constexpr const char* fKey_OnedayQuestEndTime = "OnedayQuestEndTime";
constexpr const char* fKey_BestRecords = "BestRecords";
constexpr const char* fKey_BestRecordsDay = "BestRecordsDay";
constexpr const char* fKey_Research = "Research";
constexpr const char* fKey_AutoReward = "AutoReward";
// The text of the key is what stored files are read by, so its spelling has to stay as it is.
constexpr const char* fKey_LongQuest = "LongQues";

using SavedResearch = OrderedMap<tGoods, int>;
using SavedAutoRewards = OrderedMap<tGoods, es_AutoReward>;
using SavedQuests = OrderedMap<int, es_LongQuestSaveForm>;

// What the save names must be in the tables. Something that the tables could hold was taken out
// of them, which the launch refuses first; anything else is damage.
template <class Key, class Entry>
Entry& knownEntry(const SaveFile& file, const char* key, OrderedMap<Key, Entry>& entries, Key id,
                  bool couldBeInTables, std::string_view what, std::string_view table) {
  // Returns the live record, so the loaders write straight into the office's own data.
  if (Entry* entry = entries.find(id)) return *entry;
  if (!couldBeInTables) throw file.damaged(key, "there is no such entry as " + keyText(id));
  throw tables::SaveDisagreesWithTables(file.name(), fmt::format("{} {}", what, keyText(id)),
                                        table);
}

// Accepts 0 up to kHighestLevel. The upper bound also limits later work, since a level sets the
// number of rounds in calculate_Exp and the exponent of a tSquare goal.
int checkedLevel(const SaveFile& file, const char* key, int level) {
  if (level < 0 || level > office::kHighestLevel) {
    throw file.damaged(key, "a level is out of range");
  }
  return level;
}

// Refuses text that does not parse as a number as well as anything below 0; 0 itself is a valid
// amount.
BigInt checkedAmount(const SaveFile& file, const char* key, const std::string& digits) {
  const auto amount = tryParseBigInt(digits);
  if (!amount || *amount < 0) throw file.damaged(key, '"' + digits + "\" is no amount");
  return *amount;
}

}  // namespace

// Rebuilds all six values from the records in memory. The file must have been opened by
// check_isStartInitialize, as ES_OfficeData is null until then.
void OfficeDataComponent::update_ESdata() {
  SavedResearch research;
  // Only the level is kept, because upgradeExp follows from it and from the table.
  for (const auto& [goods, entry] : dic_Class_ResearchEntryData) research.add(goods, entry.nowLv);

  SavedAutoRewards autoRewards;
  for (const auto& [goods, entry] : dic_AutoRewardData) {
    autoRewards.add(goods, {entry.InitialiDayTime, entry.AccumulateAutoRewardIndex});
  }

  SavedQuests quests;
  for (const auto& [id, quest] : dic_LongQuest) {
    // Progress is written as decimal text, which checkedAmount parses on the way back. The goal
    // and isGoalArival are left out, since loadQuests derives both again.
    quests.add(id, {quest.isNowQuestActive, quest.QuestLv, quest.isQuestClear,
                    toString(quest.AccumulateQuestIndex)});
  }

  SaveFile& file = *ES_OfficeData;
  file.set(fKey_OnedayQuestEndTime, ondayQuestEndTime);
  file.set(fKey_BestRecords, bI_BestRecords);
  file.set(fKey_BestRecordsDay, BestRecordsDay);
  file.set(fKey_Research, research);
  file.set(fKey_AutoReward, autoRewards);
  file.set(fKey_LongQuest, quests);
  file.sync();
}

void OfficeDataComponent::load_ESdata() {
  const SaveFile& file = *ES_OfficeData;
  // Read as text and parsed here, so that a malformed record is reported as damage under its key.
  bI_BestRecords = checkedAmount(file, fKey_BestRecords, file.get<std::string>(fKey_BestRecords));
  BestRecordsDay = file.get<std::uint64_t>(fKey_BestRecordsDay);
  ondayQuestEndTime = file.get<DateTime>(fKey_OnedayQuestEndTime);
  loadResearch();
  loadAutoRewards();
  loadQuests();
}

void OfficeDataComponent::loadResearch() {
  const SaveFile& file = *ES_OfficeData;
  for (const auto& [goods, level] : file.get<SavedResearch>(fKey_Research)) {
    auto& entry = knownEntry(file, fKey_Research, dic_Class_ResearchEntryData, goods,
                             office::isAmong(office::kResearchedGoods, goods), "the research into",
                             D_ResearchEntryBase::MetaDefault().file());
    // The level is checked before calculate_Exp loops over it. Research that the save does not
    // name keeps the table's level and price.
    entry.nowLv = checkedLevel(file, fKey_Research, level);
    entry.upgradeExp = calculate_Exp(level);
  }
}

void OfficeDataComponent::loadAutoRewards() {
  const SaveFile& file = *ES_OfficeData;
  for (const auto& [goods, saved] : file.get<SavedAutoRewards>(fKey_AutoReward)) {
    auto& entry = knownEntry(file, fKey_AutoReward, dic_AutoRewardData, goods,
                             office::isAmong(office::kBankedGoods, goods), "the bank of",
                             D_autoReward::MetaDefault().file());
    // The timer banks nothing, so whatever number was saved for it is replaced by 0 and cannot
    // fail the check below.
    const float bank = goods == tGoods::accumulateTime ? 0 : saved.f_AccumulateIndex;
    // Comparing NaN with 0 is false, so the sign test alone would let it through; isfinite stops
    // it along with the infinities.
    if (!std::isfinite(bank) || bank < 0) {
      throw file.damaged(fKey_AutoReward, "the bank of " + keyText(goods) + " is out of range");
    }
    // The saved time replaces the one set at launch, so the time spent away counts as idle time.
    entry.InitialiDayTime = saved.Initial_Time;
    entry.AccumulateAutoRewardIndex = bank;
  }
}

void OfficeDataComponent::loadQuests() {
  const SaveFile& file = *ES_OfficeData;
  const auto quests = file.get<SavedQuests>(fKey_LongQuest);
  for (const auto& [id, saved] : quests) {
    Class_QuestForm& quest = knownEntry(file, fKey_LongQuest, dic_LongQuest, id,
                                        id >= quest::kFirstQuest && id <= quest::kLastQuest,
                                        "quest", D_LongQuest::MetaDefault().file());
    // Goals are not touched in this loop; at this point they still belong to level 0 and are
    // renewed at the end.
    quest.isNowQuestActive = saved.isNowActive;
    quest.QuestLv = checkedLevel(file, fKey_LongQuest, saved.questLv);
    quest.isQuestClear = saved.isQuestCleark;
    quest.AccumulateQuestIndex = checkedAmount(file, fKey_LongQuest, saved.AccumulateQuestIndex);
  }

  // A save from before the district quests has missed their reports.
  for (const auto kingdom : kKingdoms) {
    Class_QuestForm* districts = dic_LongQuest.find(quest::districtsOf(kingdom));
    // The question is whether the save knew the quest, not whether the tables do. A quest that was
    // saved keeps its own progress, even 0.
    if (districts && !quests.contains(districts->QuestID)) {
      // The count is ready because check_isStartInitialize starts kingdomData before the office
      // file is loaded.
      districts->AccumulateQuestIndex = hub().kingdomData->return_OpenDistrictCount(kingdom);
    }
  }

  // Runs over all quests, saved or not, once levels and progress are final. A saved level 3 with
  // start 10 and step 5 under tAddition gets the goal 25 here, and isGoalArival is set against it.
  for (auto& [id, quest] : dic_LongQuest) renewGoal(quest);
}

}  // namespace farshore
