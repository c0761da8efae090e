/*
 * Checks the real window class without a screen: that it skips drawing frames in which nothing
 * changed, and that SDL events reach the game as touches and as the back key. SDL's dummy video
 * driver stands in for a display.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/window/window.hpp"
#include "support/bare_runtime.hpp"

namespace platform {
namespace {

// A window that shows nowhere, so that it opens on any machine.
class WindowTest : public testing::Test, protected BareRuntime {
 protected:
  // Must be set before the first Window starts SDL's video, hence once for the whole suite. It is
  // removed afterwards so that other suites do not inherit it.
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  static void TearDownTestSuite() { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(WindowTest, AFrameInWhichNothingChangedIsNotDrawn) {
  Window window("Farshore", camera().screenSize, {});
  Node* box = nullptr;
  show(Element().size(100).centered().filled(Color::white()).bind(&box));
  // Runs one step, offers it to the window and returns the total drawn so far, so a skipped frame
  // repeats the number.
  const auto drawn = [&] {
    step();
    window.show(runtime());
    return window.framesDrawn();
  };
  EXPECT_EQ(drawn(), 1);
  EXPECT_EQ(drawn(), 1);
  box->position.x += 10;
  EXPECT_EQ(drawn(), 2);
  EXPECT_EQ(drawn(), 2);
}

TEST_F(WindowTest, TheMouseIsAFingerAndEscapeIsTheBackKey) {
  Window window("Farshore", camera().screenSize, {});
  int taps = 0;
  show(Element().size(100).centered().onTap([&] { ++taps; }));
  step();
  const auto push = [&](Uint32 type, Sint32 at) {
    // SDL_Event is a union, so only the part that belongs to the event's type may be filled in.
    SDL_Event event{};
    event.type = type;
    if (type == SDL_KEYDOWN) {
      event.key.keysym.sym = SDLK_ESCAPE;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = at;
      // The height follows from the width at 9 to 16, so half the width gives the centre of the
      // window and 0 its corner.
      event.button.y = at * 16 / 9;
    }
    SDL_PushEvent(&event);
  };
  const auto middle = static_cast<Sint32>(window.size().x / 2);
  push(SDL_MOUSEBUTTONDOWN, middle);
  push(SDL_MOUSEBUTTONUP, middle);
  ASSERT_TRUE(window.nextFrame(runtime()));
  push(SDL_MOUSEBUTTONDOWN, 0);
  push(SDL_MOUSEBUTTONUP, 0);
  push(SDL_KEYDOWN, 0);
  ASSERT_TRUE(window.nextFrame(runtime()));
  // Only the click in the middle hits the button; the one in the corner misses it.
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(runtime().input.wasBackPressed());
}

}  // namespace
}  // namespace platform
