/*
 * Assembles the main scene: first the helpers without a layout of their own, then the kingdoms,
 * then the canvas with the HUD and the tutorials.
 */
#include "app/main_scene.hpp"

#include "core/alerts/badges.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/hud/refresh_book.hpp"
#include "core/pause/back_key.hpp"
#include "core/view/screen_fitting.hpp"
#include "kingdom/view/ingame_manager.hpp"
#include "office/tutorials/tutorial_manager.hpp"

namespace farshore {

void buildMainScene(Node& scene) {
  scene.addChild("Camera").add<camereSizeSetting>();
  scene.addChild("RefreshBook").add<ActiveFalseCategory_UpdateManager>();
  auto& badges = scene.addChild("Badges").add<exclamationManager>();
  scene.addChild("BackKey").add<androidBackBtnManager>();
  mount(scene, IngameManager::build());
  // The canvas is mounted before the call, as its argument, so the badges are gathered from a
  // finished tree.
  badges.gatherBadges(mount(scene, CanvasScalerManager::build(stack({}, UI_FixedManager::build(),
                                                                    TutorialManager::build()))));
}

}  // namespace farshore
