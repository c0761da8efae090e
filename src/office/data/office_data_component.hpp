#pragma once

#include <cstdint>
#include <string>

#include "core/prelude.hpp"
#include "platform/support/date_time.hpp"

namespace platform {
class SaveFile;
}

namespace farshore {

// What the office keeps for the player: research levels, the idle-reward banks, the long quests and
// the best property record. Screens read these records and keep no copies.
class OfficeDataComponent : public Component {
 public:
  static constexpr const char* FileName_OfficeSaveData = "OfficeData.es3";

  struct Class_researchEntryDataForm_Parent {
    int researchNum = 0;  // Its table row, which also picks its picture.
    std::string researchTitle = {};
    std::string researchMemo = {};  // {0} is the value.
    int nowLv = 0;
    tCalculProgress t_buffStyle = tCalculProgress::none;
    tGoods tAutoRewardConnectedGoods = tGoods::none;
    tGoods t_upgradeGoods = tGoods::none;  // Only an icon: upgrades always cost experience.
    float upgradeExp = 0;
    float fStartIndex = 0;
    float fLvBuffIndex = 0;
  };

  struct class_autoRewardData {
    tCalculTime t_CalculTime = tCalculTime::none;
    bool isLimit = false;
    DateTime InitialiDayTime;  // The last collection; that of `accumulateTime` times all goods.
    int i_usingUnit = 0;       // What one use takes from the bank.
    float AccumulateAutoRewardIndex = 0;  // The bank.
  };

  struct class_retrun_AutoReward_tGoodsAccumulateIndex {
    float acuumulateIndex = 0;  // Waiting to be collected.
    bool isIndexFull = false;   // The timer stands at its cap.
  };

  struct Class_QuestForm {
    int QuestID = 0;
    int QuestCount = 0;            // Its table row.
    bool isQuestTitleABC = false;  // Its numbers are written with unit letters.
    bool isNowQuestActive = false;
    bool isAlwaysQuestActive = false;
    int QuestActiveOrder = 0;
    bool isQuestClear = false;
    int QuestLv = 0;                 // Claims so far.
    std::string sQuestContent = {};  // {0} is the goal.
    tQuestStyle t_QuestStyle = tQuestStyle::oneTime;
    int startGoalIndex = 0;
    int endGoalIndex = 0;
    tCalculProgress t_CalculProgress = tCalculProgress::none;
    int accumulateIndex = 0;
    tGoods t_GoodsReward = tGoods::dia;  // Only an icon: claims always pay diamonds.
    int rewardIndex = 0;
    BigInt AccumulateQuestIndex;  // The progress.
    BigInt AccumulateGoalIndex = {};
    bool isQuestIndexAccumulate = false;  // Reports add to the progress instead of replacing it.
    bool isGoalArival = false;

    bool isListed() const { return isNowQuestActive && !isQuestClear; }
    bool isClaimable() const { return isGoalArival && !isQuestClear; }
    bool isAtLastGoal() const {
      return t_QuestStyle == tQuestStyle::oneTime ||
             (t_QuestStyle == tQuestStyle::longTime && AccumulateGoalIndex == endGoalIndex);
    }
  };

  OrderedMap<tGoods, Class_researchEntryDataForm_Parent> dic_Class_ResearchEntryData;
  OrderedMap<tGoods, class_autoRewardData> dic_AutoRewardData;
  OrderedMap<int, Class_QuestForm> dic_LongQuest;
  int QuestMaxOrder = -1;  // The order of quests that was opened last.
  int QuestOrderEndNum = 0;

  BigInt bI_BestRecords;
  std::uint64_t BestRecordsDay = 0;
  BigInt BI_NormalProductValue;
  BigInt BI_FarshoreProductValue;
  BigInt BI_PropertyEvaluation;

  // Each of these two does its work once.
  void check_isStartInitialize();
  void set_OnlyReadData();
  // Writes the office file alone; play saves through saveProgress.
  void update_ESdata();

  // Research.
  float return_Research_BuffCalcul_tGoods(tGoods goods) const;
  std::uint64_t return_CalculStorageMaxBuff() const;
  static float calculate_Exp(int lvCount);
  void Upgrade_Research(tGoods goods);  // Neither pays nor saves.

  // Idle rewards. Both collections save.
  double get_rewardLimitime(tGoods goods) const;
  // Seconds since the last collection: never below 0, never above the cap.
  double idleSeconds() const;
  class_retrun_AutoReward_tGoodsAccumulateIndex retrun_AutoReward_tGoodsAccumulateIndex(
      tGoods goods) const;
  void receive_AutoReward();
  void receive_AutoReward_AdShow();

  // The banks. None of these saves; a short bank raises an alert and pays nothing.
  float banked(tGoods goods) const;
  bool abs_autoRewardAcuumulate(tGoods goods, int absCost);
  bool abs_ExpAccumulate(float absCost);
  void add_Exp(int expIndex);
  void add_EpicCardIndex(tInAppGoodsCategory category, int Amount);
  void add_LostAricle(tGoods goods, float addAmount);

  // Long quests. Reports for an id that no quest has are ignored.
  void Quest_Update_AccumulateQuestIndex(int QuestID, const BigInt& AccumulateIndex);
  BigInt Quest_GoalAccumulateCalculate(int QuestID) const;
  void Quest_GoalArivalCheck(int QuestID);
  void UpdateQuestData_LevelUp_And_ActiveCheck(int questID);
  void Check_NextOrderQuestActive();  // Saves.
  int return_Quest_OrderMax() const;
  int return_QuestEndNum() const;
  bool hasOpenedAnyQuest() const;

  // The best record.
  BigInt calul_PropertyEvaluation();
  BigInt check_BestRecords();

 private:
  void readAutoRewardTable();
  void readResearchTable();
  void readQuestTable();
  void set_ReadData();
  void localize_Research();

  void save_ESdata() { update_ESdata(); }  // A new game's first save has the same six keys.
  void load_ESdata();
  void loadResearch();
  void loadAutoRewards();
  void loadQuests();

  void collectAutoRewards(float factor);
  bool spend(tGoods goods, float cost, int alertWhenShort);

  void renewGoal(Class_QuestForm& quest);
  void openOrder(int order);

  SaveFile* ES_OfficeData = nullptr;
  DateTime ondayQuestEndTime;  // Kept in the save; no rule reads it.
  bool isStartInitialize = false;
  bool isOnlyReadData = false;
};

}  // namespace farshore
