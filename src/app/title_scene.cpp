#include "app/title_scene.hpp"

#include "core/data/player_prefs.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hub/easy_save_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/title/title_screen.hpp"
#include "shop/services/service_managers.hpp"

namespace farshore {

// Objects are created in this order. The last of them may load the saves, which needs all the rest.
void buildTitleScene(Node& scene) {
  mount(scene, DataManager::build());
  scene.addChild("Preferences").add<playerPrefsManager>();
  scene.addChild("Saves").add<EasySaveManager>();
  mount(scene, GraphicResourceManager::build());
  scene.addChild("Sound").add<soundManager>();
  mount(scene, TitleSceneLoadManager::build());
  addServiceManagers(scene);
}

}  // namespace farshore
