#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "core/prelude.hpp"

namespace farshore {

struct es_DistrictForm {
  bool isDistrictOpen = false;
  OrderedMap<tKingdomProp, int> dic_PropLv;  // Level 0 is not built.
  float f_PropLikeAblility_Total = 0;
};
BOOST_DESCRIBE_STRUCT(es_DistrictForm, (), (isDistrictOpen, dic_PropLv, f_PropLikeAblility_Total))

// One tribe's kingdom: its districts, and the storage entry on its display stand.
struct class_KingdomView_and_DisplayDataForm {
  tKingdomTribe t_KingdomTribe = tKingdomTribe::commun;
  tActiveCheck t_ActiveCheck = tActiveCheck::Lock;
  bool b_isDisplaying = false;
  int storageID = 0;
  int districtCount = 0;
  std::vector<es_DistrictForm> list_KingdomDistrict;

  bool isOpen() const { return t_ActiveCheck == tActiveCheck::unlock; }
  // An empty stand holds the id 0, which is a real storage id too.
  bool displays(int storageEntry) const { return b_isDisplaying && storageID == storageEntry; }
};

struct es_KingdomSaveForm {
  tActiveCheck t_ActiveCheck = tActiveCheck::Lock;
  bool b_isDisplaying = false;
  int storageID = 0;
  std::vector<es_DistrictForm> list_District;
};
BOOST_DESCRIBE_STRUCT(es_KingdomSaveForm, (),
                      (t_ActiveCheck, b_isDisplaying, storageID, list_District))

}  // namespace farshore
