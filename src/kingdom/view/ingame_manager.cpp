/*
 * Builds the world's root node around the kingdom manager and toggles the kingdoms' visibility
 * together with the tweens.
 */
#include "kingdom/view/ingame_manager.hpp"

#include "core/data/tuning.hpp"
#include "kingdom/view/kingdom_manager.hpp"

namespace farshore {

Element IngameManager::build() {
  Scripted<IngameManager> self("World");
  return self.with(KingdomManager::build().bind(&self->inGame_KindomManager));
}

void IngameManager::Switch_KindomViewManager() {
  const bool showing = !inGame_KindomManager->isShown();
  inGame_KindomManager->setShown(showing);
  // During a pause the tweens must stay stopped, so showing the kingdoms does not restart them.
  if (!Singletone::Instance().isNotPause) return;
  if (showing) {
    tweens().playAll();
  } else {
    tweens().pauseAll();
  }
}

}  // namespace farshore
