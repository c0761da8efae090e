#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "platform/ui/dropdown.hpp"

namespace farshore {

// Picks the best and the worst clerk for the balance simulator.
class characterSelect : public Component {
 public:
  static Element build();

  void btnClick_Update();

 private:
  void onCreated() override;

  OrderedMap<std::string, int> dic_Character;
  OrderedMap<std::string, tClerkGrade> dic_Grade;
  std::vector<std::string> list_ClerkName;
  std::vector<std::string> list_ClerkGrade;
  Dropdown* DropDown_MaxChar = nullptr;
  Dropdown* DropDown_MaxGrade = nullptr;
  Dropdown* DropDown_MiniChar = nullptr;
  Dropdown* DropDown_MiniGrade = nullptr;
};

}  // namespace farshore
