/*
 * Runs a game frame by frame and paints it, and gives the rest of the program access to the parts
 * of the one live runtime. Stepping changes the state and painting only reads it into a draw list,
 * so a frame is stepped first and painted afterwards.
 */
#include "platform/runtime.hpp"

#include <stdexcept>

#include "platform/render/painter.hpp"
#include "platform/render/world_view.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/canvas.hpp"

namespace platform {
namespace {

Runtime* liveRuntime = nullptr;

Runtime& live() {
  if (!liveRuntime) throw std::logic_error("No runtime is running");
  return *liveRuntime;
}

}  // namespace

const Host& host() { return live().host; }
Camera& camera() { return live().camera; }
Stage& stage() { return live().stage; }
Routines& routines() { return live().routines; }
Tweens& tweens() { return live().tweens; }
Input& input() { return live().input; }

Runtime::Runtime(const Host& host, Vec2 screenSize) : host(host) {
  if (liveRuntime) throw std::logic_error("A runtime is running already");
  // The parts are already built by now, so their constructors cannot use the accessors above.
  liveRuntime = this;
  camera.screenSize = screenSize;
}

// The parts are destroyed after this body, so an accessor called from their destructors throws.
Runtime::~Runtime() { liveRuntime = nullptr; }

void Runtime::step(float frameTime) {
  // After a pause of 3 seconds the game moves on by only 0.25, and a negative time counts as zero.
  frameTime = std::clamp(frameTime, 0.F, kLongestFrame);
  stage.rethrowHeldError();
  routines.beginFrame(frameTime);
  // At launch an answer that throws ends the run, as any other callback does.
  host.services.pump([this](const std::function<void()>& answer) { stage.guarded(answer); });
  stage.update(frameTime);
  routines.resumeDue();
  tweens.advance(frameTime);
  stage.endFrame();
  input.endFrame();
}

void Runtime::paint(DrawList& list, const Rect& viewport) {
  list.clear();
  // Width alone sets the zoom for both axes, so the viewport needs the screen's proportions: 1920
  // over a screen 960 wide gives 2.
  const float zoom = viewport.width / camera.screenSize.x;
  const Painter screen(list, Transform::of(viewport.origin(), {zoom, zoom}), viewport);
  paintWorld(stage.root(), screen);
  // Canvases come after the world and so cover it.
  for (const Canvas* canvas : shownCanvases(stage.root())) canvas->paint(screen);
}

}  // namespace platform
