/*
 * Draws the same `DrawList` through the memory backend and the card backend and compares the
 * pixels. A `Painter` appends to the list, `drawn` plays it into an off-screen surface and hands
 * back a bitmap, and `pixelsApart` counts the differences. Since painting only fills the list, one
 * list can be played through both backends, and can be extended and played again. The other tests
 * look at single pixels of the memory backend's picture.
 */
#include <gtest/gtest.h>

#include "platform/render/painter.hpp"
#include "platform/render/renderer.hpp"
#include "platform/support/log.hpp"
#include "playtest/temp_dir.hpp"

namespace platform {
namespace {

constexpr int kSide = 203;  // No multiple of the pixels that are blended at once.
constexpr Rect kScreen{0, 0, kSide, kSide};
constexpr Color kRed = Color::rgb(0xff0000);

// The surface is declared before the renderer that draws into it, so it is destroyed after it.
// `present` has to come before the pixels are read, as drawing may be held back until then.
Bitmap drawn(const DrawList& list, Renderer::MakeBackend make) {
  const SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGB888));
  Renderer renderer(SdlRendererPtr(SDL_CreateSoftwareRenderer(surface.get())), make);
  renderer.draw(list);
  renderer.present();
  return toBitmap(*surface);
}

// A pixel counts when its largest channel difference exceeds the tolerance: differences of 2, 7
// and 0 count at tolerance 6 but not at 7. Alpha is ignored. `other` must have at least as many
// pixels as `one`, because its iterator is not checked against the end.
int pixelsApart(Bitmap one, Bitmap other, int tolerance) {
  int count = 0;
  for (auto b = other.pixels().begin(); const Color a : one.pixels()) {
    count +=
        std::max({std::abs(a.r - b->r), std::abs(a.g - b->g), std::abs(a.b - b->b)}) > tolerance;
    ++b;
  }
  return count;
}

TEST(Backends, DrawTheSamePicture) {
  const Sprite coin = loadSprite("Sprite/icon/coinSmall");
  DrawList list;
  const Painter painter(list, {}, kScreen);
  painter.fill({0, 0, 150, kSide}, Color::rgb(0x3070c0));
  painter.sprite(loadSprite("Sprite/Ui/card").sliced(18), {-9, 11, 131, 90}, {});
  painter.clippedTo({30, 30, 41, 23}).sprite(coin, {20, 20, 63, 63}, {});
  // Reaches to 220, past the edge at 203, so cutting off at the screen is compared as well.
  painter.faded(0.4F).sprite(coin, {170, 170, 50, 50}, {});
  painter.text("Farshore", {10, 150}, 30, Color::white(), 2, Color::black());
  painter.fill({101, 0, 77, kSide}, kRed.withAlpha(0.3F));
  EXPECT_EQ(pixelsApart(drawn(list, makeMemoryBackend), drawn(list, makeCardBackend), 6), 0);

  // Scaled and turned, they may differ along the edges.
  painter.transformed(Transform::of({40, 90}, {1.3F, 1.3F})).sprite(coin, {0, 0, 60, 60}, {});
  painter.transformed(Transform::of({150, 60}, {1, 1}, 30))
      .sprite(loadSprite("Sprite/Ui/rounded"), {-40, -10, 80, 20}, {});
  // The list still holds everything from above. Fewer than 300 of the 41209 pixels may differ, and
  // just those more than 100 apart are counted.
  EXPECT_LT(pixelsApart(drawn(list, makeMemoryBackend), drawn(list, makeCardBackend), 100), 300);
}

TEST(Backends, APlainColourTurnsLikeAPicture) {
  DrawList list;
  Painter(list, Transform::of({100, 100}, {1, 1}, 45), kScreen).fill({-80, -5, 160, 10}, kRed);
  const Bitmap screen = drawn(list, makeMemoryBackend);
  // Turned by 45 degrees the bar runs along the diagonal. The point (140, 140) is about 57 from
  // the centre, within the half length of 80. The point (160, 100) would be covered by an unturned
  // bar and must stay black.
  EXPECT_EQ(screen.row(140)[140].hex(), kRed.hex());
  EXPECT_EQ(screen.row(100)[160].hex(), 0U);
}

TEST(Backends, ADamagedPictureIsLoggedOnceAndTheFrameGoesOn) {
  const TempDir folder;
  folder.write("damaged.png", "no picture");
  const Picture damaged{"damaged", folder / "damaged.png", 9, 9};
  int errors = 0;
  // The sink counts messages of any level, and it refers to the local `errors`, so the outer sink
  // must be put back before the test returns.
  LogSink outer = setLogSink([&](LogLevel, std::string_view) { ++errors; });
  DrawList list;
  const Painter painter(list, {}, kScreen);
  // The sprite holds the address of `damaged`, which therefore has to outlive the drawing. Two
  // uses of it may give one message in total.
  for (const float x : {0.F, 20.F}) painter.sprite({&damaged, {}}, {x, 0, 9, 9}, {});
  painter.fill(kScreen, kRed);
  EXPECT_EQ(drawn(list, makeMemoryBackend).row(0)[0].hex(), kRed.hex());
  setLogSink(std::move(outer));
  EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace platform
