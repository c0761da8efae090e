/*
 * Holds one body for each guest id and passes orders given by id on to it. The bodies are made
 * once and reused: a walk shows a body, and the end of its time in the street hides it again. The
 * edges have to be moved behind the view before Initialize_birthArea reads them, since it returns
 * a copy of their bounds.
 */
#include "kingdom/guests/guest_crowd.hpp"

#include "core/data/read_only_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "kingdom/guests/guest_body.hpp"
#include "kingdom/view/street.hpp"
#include "platform/ui/box_collider.hpp"

namespace farshore {
namespace {

// How far to the side of a figure's feet, and above them, any of it can be seen.
constexpr Vec2 kFigureReach = street::extent(32, 58);

}  // namespace

// The edges keep away from their common corner, so that the thief always has some street to cross.
Element peopleControler::build() {
  Scripted<peopleControler> self("Crowd");
  // The order must match kUprightEdge and kFlatEdge, which index this array. Each edge has no
  // thickness, so its centre gives its exact place.
  self->boxCollider2d = {
      &self.node().add<BoxCollider>(street::extent(0, 44), street::point(720, 286)),
      &self.node().add<BoxCollider>(street::extent(330, 0), street::point(355, 340))};
  self->prefab_People_Human_and_Elf = &HumanElfEntity::build;
  self->prefab_People_Orc = &charater_Orc_Entity::build;
  return self.with(Element("Bodies").bind(&self->go_pool_People));
}

// Ids run on from one group to the next: 3 humans, 2 elves and 1 orc get 0 to 2, 3 to 4 and 5, and
// the result is 6.
int peopleControler::Initialize_makePeople(tKingdomTribe t_KingdomTribe) {
  const auto& population = hub().readOnlyData->dic_KingdomTribePopulation.at(t_KingdomTribe);
  makeBodies(population.Ihuman(), tKingdomTribe::human, prefab_People_Human_and_Elf);
  makeBodies(population.Ielf(), tKingdomTribe::elf, prefab_People_Human_and_Elf);
  makeBodies(population.Iorc(), tKingdomTribe::orc, prefab_People_Orc);
  return static_cast<int>(Dic_Character.size());
}

void peopleControler::makeBodies(int count, tKingdomTribe tribe,
                                 const std::function<Element()>& bodyTemplate) {
  for (int made = 0; made < count; ++made) {
    auto& body = mount<peopleEntity>(*go_pool_People, bodyTemplate());
    // The size before the add is the next free id, which keeps ids without gaps from 0, so that
    // they can index the simulation's tables.
    body.i_GuestID = static_cast<int>(Dic_Character.size());
    body.set_Guest_Visual(tribe);
    Dic_Character.add(body.i_GuestID, &body);
  }
}

// Moves each edge across its own direction only, so its length and its place along the street stay
// as built.
void peopleControler::hideEdgesBehind(const Rect& view) {
  boxCollider2d[kUprightEdge]->offset.x = view.right() + kFigureReach.x;
  boxCollider2d[kFlatEdge]->offset.y = view.y - kFigureReach.y;
}

// The flat edge fills the same fields with the axes swapped; return_BirthDeathPosition swaps them
// back.
KingdomEdges peopleControler::Initialize_birthArea() const {
  const Rect upright = boxCollider2d[kUprightEdge]->worldBounds();
  const Rect flat = boxCollider2d[kFlatEdge]->worldBounds();
  return {{{.pX0 = upright.center().x, .pY1 = upright.y, .pY0 = upright.bottom()},
           {.pX0 = flat.center().y, .pY1 = flat.x, .pY0 = flat.right()}}};
}

void peopleControler::set_Chatacter_WalkingDestination(int CharacterID, Vec2 v3_StartPosition,
                                                       Vec2 v3_Destination, float WalkingDuration) {
  peopleEntity* const* body = Dic_Character.find(CharacterID);
  // The other orders take it for granted that the id has a body.
  if (!body) return;
  (*body)->show();
  (*body)->set_WalkingDestination(v3_StartPosition, v3_Destination, WalkingDuration);
}

void peopleControler::set_EnterGoal_InLine(int CharacterID) {
  Dic_Character.at(CharacterID)->standInLine();
}

void peopleControler::set_ItemInHand(int characterID, int itemID) {
  Dic_Character.at(characterID)->set_BuyItemInHand(itemID);
}

void peopleControler::set_CheckPause(int characterID) {
  Dic_Character.at(characterID)->set_checkPause();
}

// The walk is stopped too, or its tween would go on moving the hidden body. A good in the hand may
// stay, as the next walk takes it away.
void peopleControler::off_DistrictCharcter(int characterID) {
  peopleEntity& body = *Dic_Character.at(characterID);
  body.stopMoving();
  body.hide();
}

// Leaves the tween alone, unlike off_DistrictCharcter.
void peopleControler::set_ActiveFalse_CharacterPrefab(int ID) {
  peopleEntity& body = *Dic_Character.at(ID);
  body.set_ItemOff();
  body.hide();
}

}  // namespace farshore
