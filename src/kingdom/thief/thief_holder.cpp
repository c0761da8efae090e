/*
 * Creates the thief once and reuses him, moving him into whichever kingdom he is to cross next.
 */
#include "kingdom/thief/thief_holder.hpp"

#include "kingdom/thief/thief.hpp"
#include "kingdom/view/world_time.hpp"

namespace farshore {

void thiefComponent::onCreated() {
  myThief = &mount<thiefControler>(node(), thiefControler::build());
}

void thiefComponent::active_Thief(Vec2 v3_StartPosition, Vec2 v3_DestinationPosition,
                                  Node& kingdom) {
  if (myThief->isShown()) return;
  // He joins the kingdom and is shown before the walk begins. Being shown also marks him as busy
  // for the check above.
  myThief->node().moveTo(kingdom);
  myThief->show();
  myThief->set_WalkingDestination(v3_StartPosition, v3_DestinationPosition,
                                  walkSeconds(v3_StartPosition, v3_DestinationPosition));
}

void thiefComponent::set_PauseCheck() {
  if (myThief && myThief->isShown()) myThief->set_checkPause();
}

}  // namespace farshore
