#pragma once

#include "core/hub/object_singleton.hpp"

namespace farshore {

// Marks the place of the save files among the managers that last for the whole run.
class EasySaveManager : public ObjectSingleton<EasySaveManager> {
  void onCreated() override { stage().keepAcrossScenes(node()); }
};

}  // namespace farshore
