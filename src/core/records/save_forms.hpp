#pragma once

// The records that save files hold. A field is stored under its name: never rename one.
// Those of the stores and kingdoms are with the kingdom's data.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "platform/support/date_time.hpp"

namespace farshore {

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
