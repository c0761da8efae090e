#pragma once

#include "core/prelude.hpp"

namespace farshore {

class InAppMiniCategory;

// The shop's scrolling list. Its sections are made when it is first shown, and stay for the run.
class shopCategoryComponent final : public Component {
 public:
  // `header` scrolls away with the sections.
  static Element build(Element header);

  void set_Initialize(tInAppCategory category);
  void update_MiniCategorySlot(tInAppCategory category, int slotNum);

 private:
  void onStarted() override;

  Node* transform_ScrollContent = nullptr;
  std::function<Element(tInAppCategory)> prefab_MiniCategoryTitle;
  OrderedMap<tInAppCategory, InAppMiniCategory*> dic_InAppMiniCategory;
};

}  // namespace farshore
