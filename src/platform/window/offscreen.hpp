#pragma once

#include <memory>

#include "platform/render/bitmap.hpp"
#include "platform/render/draw_list.hpp"

namespace platform {

class Runtime;

// A screen in memory, drawn by the same renderer as a window with no graphics card.
class Offscreen {
 public:
  explicit Offscreen(Vec2 size);
  ~Offscreen();

  void draw(Runtime& runtime);
  void draw(const DrawList& list);
  Bitmap pixels() const;

 private:
  struct Target;

  std::unique_ptr<Target> target_;
  DrawList list_;
};

}  // namespace platform
