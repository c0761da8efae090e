#pragma once

#include <array>

#include "core/prelude.hpp"

namespace farshore {

class ClerkScrollViewComponent;

// The header over the clerks of one grade.
class UiElemnet_GradeBoundary : public Component {
 public:
  static Element build();

  void set_Grade(tClerkGrade t_clerGrade);

 private:
  Image* image_Emblem = nullptr;
  Label* text_Grade = nullptr;
};

// The tribe filter of the my-clerk list.
class UiElement_CelerkScorllView : public Component {
 public:
  static Element build();

  void btnClick_showWholeKingdom();
  void btnClick_showSpecipicKingdom(int tKingdomTribeEnumNum);

 protected:
  void onCreated() override;

 private:
  void select(int choice);

  ClerkScrollViewComponent* parentComponent_MyClerkPage = nullptr;
  std::array<Node*, 4> buttons{};  // All tribes, then each kingdom's by its number.
};

// Holds the icons under one header.
Element iconGroup(int columns = 5);

}  // namespace farshore
