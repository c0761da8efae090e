#pragma once

#include "core/prelude.hpp"

namespace farshore {

class Prefab_ClerkIcon;

// A tribe's header in the guide.
class boundary_Tribe : public Component {
 public:
  static Element build(tKingdomTribe tribe);

  void set_BoundaryText(const std::string& text_Content) { text_Tribe->setText(text_Content); }

 private:
  Label* text_Tribe = nullptr;
};

// The guide to every clerk there is, by tribe. Those never owned show as silhouettes.
class Panel_ClerkGuide : public Component {
 public:
  static Element build();

  OrderedMap<int, Prefab_ClerkIcon*> dic_clerkIcon;

 protected:
  void onCreated() override { set_ClerkGuide(); }
  void onShown() override;

 private:
  void set_ClerkGuide();
  Node& addTribe(tKingdomTribe tribe);

  Node* transform_ScrollContent = nullptr;
  std::function<Element(int columns)> prefab_GroupClerkIcon;
  std::function<Element(tKingdomTribe)> prefab_boundaryTribe;
};

}  // namespace farshore
