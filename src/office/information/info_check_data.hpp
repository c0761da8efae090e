#pragma once

#include <vector>

#include "core/prelude.hpp"

namespace farshore {

// Remembers which information pages have paid their reward.
class infoCheckDataComponent : public Component {
 public:
  static constexpr const char* FileName_InfoReadSaveData = "InfoReadData.es3";

  std::vector<bool> list_Class_infoData;  // One flag a page, in page order.

  void check_Initialize();
  void update_ESdata() const;
  void set_IsReadUpdate_True(int infoCheckNum) { list_Class_infoData.at(infoCheckNum) = true; }

 private:
  void save_ESdata();
  void fillFromTable();

  bool isStartInitialize = false;
};

}  // namespace farshore
