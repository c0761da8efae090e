#pragma once

#include <array>
#include <functional>

#include "core/prelude.hpp"
#include "kingdom/guests/kingdom_edge.hpp"

namespace platform {
class BoxCollider;
}

namespace farshore {

class peopleEntity;

// The guests' bodies of one kingdom, one for each guest id. They act out what the simulation does
// in the district in view, and decide nothing.
class peopleControler : public Component {
 public:
  static Element build();

  // Returns the number of guest ids.
  int Initialize_makePeople(tKingdomTribe t_KingdomTribe);
  // Moves the two edges just outside `view`, so that nobody is seen to appear or vanish.
  void hideEdgesBehind(const Rect& view);
  KingdomEdges Initialize_birthArea() const;

  // Does nothing for an id that has no body.
  void set_Chatacter_WalkingDestination(int CharacterID, Vec2 v3_StartPosition, Vec2 v3_Destination,
                                        float WalkingDuration);
  void set_EnterGoal_InLine(int CharacterID);
  void set_ItemInHand(int characterID, int itemID);
  void set_CheckPause(int characterID);
  void off_DistrictCharcter(int characterID);
  void set_ActiveFalse_CharacterPrefab(int ID);

  OrderedMap<int, peopleEntity*> Dic_Character;

 private:
  void makeBodies(int count, tKingdomTribe tribe, const std::function<Element()>& bodyTemplate);

  std::array<BoxCollider*, 2> boxCollider2d{};
  std::function<Element()> prefab_People_Human_and_Elf;
  std::function<Element()> prefab_People_Orc;
  Node* go_pool_People = nullptr;
};

}  // namespace farshore
