#pragma once

#include "core/prelude.hpp"

namespace farshore {

// Has the data components read their save files, once a launch.
class FireStoreCtrl : public Component {
 public:
  bool isUserDistrictDataLoad = false;
  bool isUserSaveDataLoad = false;
  bool isUserClerkDataLoad = false;

  void _loadData();
  void Load_UserSaveData();
  void Load_UserDistrictData();
  void Load_UserClerk();
};

}  // namespace farshore
