#pragma once

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"

namespace farshore {

// The top of the world behind the interface. It shows the kingdoms only on the sales screen.
class IngameManager : public ObjectSingleton<IngameManager> {
 public:
  // The world, with the kingdoms shown. It belongs outside every canvas.
  static Element build();

  // Hides the kingdoms if they are shown, and the other way round. Hidden, they stand still.
  void Switch_KindomViewManager();

  Node* inGame_KindomManager = nullptr;
};

}  // namespace farshore
