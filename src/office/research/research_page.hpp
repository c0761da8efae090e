#pragma once

#include "core/prelude.hpp"

namespace farshore {

class prefab_researchSlot;

// The office's research tab: the experience in the bank, and a row for each thing it can raise.
class researchComponent : public Component {
 public:
  static Element build();

  void update_ExpMaxCount();

 protected:
  void onCreated() override;
  void onShown() override { update_ExpMaxCount(); }

 private:
  void set_Localize();
  void set_InitializeSlot();

  Label* text_title_Research = nullptr;
  Label* text_ExpMaxCount = nullptr;
  Node* transform_ScrollViewContent = nullptr;
  std::function<Element(int researchNum)> prefab_ResearchSlot;
  OrderedMap<tGoods, prefab_researchSlot*> dic_ResearchSlot;
};

}  // namespace farshore
