#pragma once

#include <string>

#include "core/prelude.hpp"

namespace farshore {

// A row of the day-end page: a store with an empty staff slot.
class prefab_NeedClerkStore : public Component {
 public:
  static Element build();

  void set_Context(int kingdom, const std::string& store, int count);
  // Every district has a store of each letter.
  void showDistrict(int districtNum);

 private:
  Image* badge_ = nullptr;
  Label* text_Context = nullptr;
  Label* district_ = nullptr;
};

// A row of the day-end page: a storage entry that has expired or soon will.
class ExpirationDateSlot : public Component {
 public:
  static constexpr int kNoEntry = -1;  // For the row that says that there is none.

  static Element build();

  void set_Slot(int storageID);

 private:
  Image* picture_ = nullptr;
  Label* ItemName = nullptr;
  Label* ExpiraionDate = nullptr;
};

}  // namespace farshore
