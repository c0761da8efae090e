#pragma once

// The records that save files hold. A field is stored under its name: never rename one.

#include <array>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "platform/support/date_time.hpp"

namespace farshore {

struct es_StaffDataForm {
  bool isWorking = false;
  int clerkID = 0;
};
BOOST_DESCRIBE_STRUCT(es_StaffDataForm, (), (isWorking, clerkID))

struct es_StoreSaveDataForm {
  tActiveCheck t_ActiveCheck = tActiveCheck::Lock;
  int storeLvID = 0;
  std::vector<int> list_FSrelic = {};
  std::array<es_StaffDataForm, 2> array_WorkingClerk = {};
};
BOOST_DESCRIBE_STRUCT(es_StoreSaveDataForm, (),
                      (t_ActiveCheck, storeLvID, list_FSrelic, array_WorkingClerk))

struct es_DistrictForm {
  bool isDistrictOpen = false;
  OrderedMap<tKingdomProp, int> dic_PropLv = {};  // Level 0 is not built.
  float f_PropLikeAblility_Total = 0;
};
BOOST_DESCRIBE_STRUCT(es_DistrictForm, (), (isDistrictOpen, dic_PropLv, f_PropLikeAblility_Total))

struct es_KingdomSaveForm {
  tActiveCheck t_ActiveCheck = tActiveCheck::Lock;
  bool b_isDisplaying = false;
  int storageID = 0;
  std::vector<es_DistrictForm> list_District = {};
};
BOOST_DESCRIBE_STRUCT(es_KingdomSaveForm, (),
                      (t_ActiveCheck, b_isDisplaying, storageID, list_District))

struct es_StorageProductSaveForm {
  int i_StorageID = 0;
  int i_ItemID = 0;
  std::string s_BuyCost = {};
  std::uint64_t i_ProductAmount = 0;
  int i_ExpirationDate = 0;     // Days left.
  int i_ExpirationExtened = 1;  // Extensions left.
};
BOOST_DESCRIBE_STRUCT(es_StorageProductSaveForm, (),
                      (i_StorageID, i_ItemID, s_BuyCost, i_ProductAmount, i_ExpirationDate,
                       i_ExpirationExtened))

struct es_ProductCostSaveForm {
  tFluctuationScenario t_FluctuationScenario = tFluctuationScenario::baseScenario;
  std::vector<std::string> list_CostData = {};  // Oldest first.
};
BOOST_DESCRIBE_STRUCT(es_ProductCostSaveForm, (), (t_FluctuationScenario, list_CostData))

struct es_ClerkDataForm {
  int i_DictionaryID = 0;  // The clerk's own key.
  int i_birthID = 0;       // The identity.
  tClerkGrade t_ClerkPresentGrade = tClerkGrade::Myth;
  tKingdomTribe t_kingdomTribe = tKingdomTribe::commun;
};
BOOST_DESCRIBE_STRUCT(es_ClerkDataForm, (),
                      (i_DictionaryID, i_birthID, t_ClerkPresentGrade, t_kingdomTribe))

struct es_AutoReward {
  DateTime Initial_Time = {};  // Accumulation is counted from here.
  float f_AccumulateIndex = 0;
};
BOOST_DESCRIBE_STRUCT(es_AutoReward, (), (Initial_Time, f_AccumulateIndex))

struct es_LongQuestSaveForm {
  bool isNowActive = false;
  int questLv = 0;
  bool isQuestCleark = false;
  std::string AccumulateQuestIndex = {};
};
BOOST_DESCRIBE_STRUCT(es_LongQuestSaveForm, (),
                      (isNowActive, questLv, isQuestCleark, AccumulateQuestIndex))

}  // namespace farshore
