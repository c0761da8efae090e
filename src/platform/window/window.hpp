#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/sprite.hpp"

namespace platform {

class Runtime;

// The game's window. The mouse is a finger and Escape is the back key.
class Window {
 public:
  // Opens in the proportions of `designSize`, as large as suits the display. Throws if there is no
  // display.
  Window(const std::string& title, Vec2 designSize, const Sprite& icon);
  ~Window();

  // Waits until the next frame is due, hands the input that came meanwhile to `runtime`, and
  // returns the frame time; nothing once the player has closed the window.
  std::optional<float> nextFrame(Runtime& runtime);
  // Draws the runtime, unless it looks just as it did.
  void show(Runtime& runtime);
  long framesDrawn() const;
  Vec2 size() const;  // In pixels.

  // For a player who started the game from the desktop and would never see standard error. Where
  // that goes to a terminal, a file or a pipe, this does nothing.
  void showFatalError(const std::string& message);

 private:
  class Display;

  std::unique_ptr<Display> display_;
};

// As Window::showFatalError, for an error that came before any window was open: the box stands on
// its own, titled `title`. Nothing is shown either where SDL was asked for a video driver that
// shows nothing.
void showFatalErrorWithoutWindow(const std::string& title, const std::string& message);

}  // namespace platform
