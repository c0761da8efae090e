#pragma once

#include "platform/host.hpp"
#include "platform/motion/routine.hpp"
#include "platform/motion/tween.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/scene/stage.hpp"
#include "platform/ui/input.hpp"

namespace platform {

// One run of a game. Only one lives at a time, and `stage()`, `tweens()`, `host()` and the like
// reach its parts. When it ends, its objects go without being told anything.
class Runtime {
 public:
  static constexpr float kLongestFrame = 0.25F;

  Runtime(const Host& host, Vec2 screenSize);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // One frame: answers of the services, starts, updates, routines, tweens, then destruction and
  // scene changes.
  void step(float frameTime);
  // The picture of this moment, with the screen fitted into `viewport`.
  void paint(DrawList& list, const Rect& viewport);

  Host host;
  Camera camera;
  Stage stage;
  Routines routines;
  Tweens tweens;
  Input input;
};

}  // namespace platform
