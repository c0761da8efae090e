// The rules of the long quests: goals, claims, and the orders in which quests open.

#include <algorithm>
#include <map>

#include "core/alerts/badges.hpp"
#include "core/data/player_prefs.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "office/data/office_data_component.hpp"
#include "office/quests/quest_ids.hpp"
#include "office/quests/quest_list.hpp"
#include "office/screen/office_manager.hpp"

namespace farshore {
namespace {

// A beginner's claims come too early to ask for a review.
bool asksForReview(int questID) {
  return questID > quest::kElfKingdomOpened && questID != quest::kGoodsMoved;
}

bool isQuestListInView() {
  // The office category is tested first, so OfficeManager::Instance() is reached only while that
  // screen is active.
  return UI_FixedManager::Instance().ActiveCheck_MainCategory(screen::kOffice) &&
         OfficeManager::Instance().ActiveCheck_miniCategory(OfficeManager::kQuestTab);
}

}  // namespace

// A report of 5 on a progress of 40 makes 45 for an accumulating quest and 5 for the others. The
// goal is tested after either, so a lower replacing report can also undo an arrival.
void OfficeDataComponent::Quest_Update_AccumulateQuestIndex(int QuestID,
                                                            const BigInt& AccumulateIndex) {
  Class_QuestForm* quest = dic_LongQuest.find(QuestID);
  if (!quest) return;
  if (quest->isQuestIndexAccumulate) {
    quest->AccumulateQuestIndex += AccumulateIndex;
  } else {
    quest->AccumulateQuestIndex = AccumulateIndex;
  }
  Quest_GoalArivalCheck(QuestID);
}

// Works out the goal at the quest's current level. With start 10, step 5 and level 3, tAddition
// gives 10 + 15 = 25, tAddAccumulate gives 10 + 5 * 3 * 4 / 2 = 40, and tSquare ignores the start
// and gives 5 to the power of 5, 3125.
BigInt OfficeDataComponent::Quest_GoalAccumulateCalculate(int QuestID) const {
  const Class_QuestForm* quest = dic_LongQuest.find(QuestID);
  if (!quest) return 0;
  const BigInt start = quest->startGoalIndex;
  const BigInt step = quest->accumulateIndex;
  const int level = quest->QuestLv;
  switch (quest->t_CalculProgress) {
    case tCalculProgress::tAddition: return start + step * level;
    // One of two neighbouring levels is even, so dividing last loses nothing.
    case tCalculProgress::tAddAccumulate: return start + step * level * (level + 1) / 2;
    case tCalculProgress::tSquare: return pow(step, level + 2);
    case tCalculProgress::none: return 1;
    case tCalculProgress::tSubtraction:
    // These two have no growth of their own and keep the starting goal at every level.
    case tCalculProgress::tMultiply: break;
  }
  return quest->startGoalIndex;
}

void OfficeDataComponent::Quest_GoalArivalCheck(int QuestID) {
  Class_QuestForm* quest = dic_LongQuest.find(QuestID);
  if (!quest) return;
  quest->isGoalArival = quest->AccumulateQuestIndex >= quest->AccumulateGoalIndex;
  // From a launch until the next claim, the open order is the one above `QuestMaxOrder`.
  const bool isRecent = quest->isNowQuestActive && quest->QuestActiveOrder >= QuestMaxOrder;
  if (!quest->isClaimable() || !isRecent) return;

  // Goals are also checked during loading, when the HUD may not exist, so it is looked up and may
  // be null. The badge is left out while the player is already in the office.
  const UI_FixedManager* hud = UI_FixedManager::FindInstance();
  if (hud && !hud->ActiveCheck_MainCategory(screen::kOffice)) {
    exclamationManager::Instance().swtich_On_Exclamation(tExclamation::FixedUi_OfficeBtn);
  }
}

void OfficeDataComponent::renewGoal(Class_QuestForm& quest) {
  // The goal comes first, as the arrival check compares the progress with it.
  quest.AccumulateGoalIndex = Quest_GoalAccumulateCalculate(quest.QuestID);
  Quest_GoalArivalCheck(quest.QuestID);
}

void OfficeDataComponent::UpdateQuestData_LevelUp_And_ActiveCheck(int questID) {
  if (Class_QuestForm* quest = dic_LongQuest.find(questID)) {
    ++quest->QuestLv;
    // AccumulateGoalIndex still holds the goal just claimed, because raising QuestLv does not
    // change it. A longTime quest with goals 10, 15, 20 and an endGoalIndex of 20 is therefore
    // cleared by its third claim, and a oneTime quest by its first.
    if (quest->isAtLastGoal()) {
      quest->isQuestClear = true;
    } else {
      renewGoal(*quest);
    }
  }
  if (asksForReview(questID) &&
      !playerPrefsManager::Instance().get_PlayerPrefs_Bool(tPlayerPrefs::b_ReviewPopup)) {
    UI_FixedManager::Instance().active_ReviewPopup();
  }
}

// Opens the next order once the current one is fully claimed. In a new game both numbers are -1,
// so order 0 opens; if one of its two quests is then claimed, claimedThrough is still -1 and
// nothing opens. After the last order, QuestMaxOrder moves one past QuestOrderEndNum, which ends
// the openings.
void OfficeDataComponent::Check_NextOrderQuestActive() {
  const int claimedThrough = return_Quest_OrderMax();
  if (QuestMaxOrder <= QuestOrderEndNum && claimedThrough >= QuestMaxOrder) {
    openOrder(claimedThrough + 1);
  }
  saveProgress();
}

void OfficeDataComponent::openOrder(int order) {
  QuestMaxOrder = order;
  const Class_QuestForm* first = nullptr;
  for (auto& [id, quest] : dic_LongQuest) {
    if (quest.QuestActiveOrder != order) continue;
    quest.isNowQuestActive = true;
    if (!first) first = &quest;
  }

  // A visible list is refreshed in place; otherwise an alarm names the first quest opened. An
  // order without quests raises no alarm.
  if (isQuestListInView()) {
    OfficeManager::Instance().Com_LongdayQuest->chek_OpenQuest();
  } else if (first) {
    UI_FixedManager::Instance().ActiveQuestAlarm(first->QuestID);
  }
}

// Finds the highest order whose quests have each been claimed at least once; later levels do not
// matter. Lower orders are not required: if 0 and 2 are claimed and 1 is not, the result is 2.
// With none claimed it is -1.
int OfficeDataComponent::return_Quest_OrderMax() const {
  std::map<int, int> unclaimedByOrder;
  for (const auto& [id, quest] : dic_LongQuest) {
    // Adding 0 still creates the order's key, so a fully claimed order appears in the map with a
    // count of 0.
    unclaimedByOrder[quest.QuestActiveOrder] += quest.QuestLv < 1 ? 1 : 0;
  }
  int highest = -1;
  for (const auto& [order, unclaimed] : unclaimedByOrder) {
    if (unclaimed == 0) highest = std::max(highest, order);
  }
  return highest;
}

int OfficeDataComponent::return_QuestEndNum() const {
  int last = 0;
  for (const auto& [id, quest] : dic_LongQuest) last = std::max(last, quest.QuestActiveOrder);
  return last;
}

bool OfficeDataComponent::hasOpenedAnyQuest() const {
  return std::ranges::any_of(dic_LongQuest,
                             [](const auto& entry) { return entry.second.isNowQuestActive; });
}

}  // namespace farshore
