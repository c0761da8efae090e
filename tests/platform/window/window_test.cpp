#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/window/window.hpp"
#include "support/bare_runtime.hpp"

namespace platform {
namespace {

// A window that shows nowhere, so that it opens on any machine.
class WindowTest : public testing::Test, protected BareRuntime {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  static void TearDownTestSuite() { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(WindowTest, AFrameInWhichNothingChangedIsNotDrawn) {
  Window window("Farshore", camera().screenSize, {});
  Node* box = nullptr;
  show(Element().size(100).centered().filled(Color::white()).bind(&box));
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

}  // namespace
}  // namespace platform
