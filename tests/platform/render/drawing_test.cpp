/*
 * Builds small scenes from nodes or interface elements and checks what ends up on the screen. The
 * pixel tests change a property and call `draw` again, so each reading shows the state of that
 * moment. The last test compares draw lists instead of pixels, which shows how much is painted and
 * whether a still screen paints the same again.
 */
#include <gtest/gtest.h>

#include "platform/render/world_view.hpp"
#include "support/bare_runtime.hpp"

namespace platform {
namespace {

constexpr Color kRed = Color::rgb(0xff0000);
constexpr Color kGreen = Color::rgb(0x00ff00);

class Drawing : public testing::Test, protected BareRuntime {
 protected:
  static SpriteRenderer& square(Node& parent, Color color, float y = 0) {
    Node& node = parent.addChild();
    node.tint = color;
    node.position.y = y;
    auto& renderer = node.add<SpriteRenderer>();
    renderer.sprite = loadSprite("Sprite/Ui/rounded");
    renderer.size = {100, 100};
    return renderer;
  }

  // The default point is the middle of the 720 by 1280 screen, where a world position of zero
  // lies.
  std::uint32_t colorAt(int x = 360, int y = 640) { return draw().pixels().row(y)[x].hex(); }
};

TEST_F(Drawing, WhoeverStandsLowerIsInFrontUnlessTheOrderSaysOtherwise) {
  Node& street = stage().root().addChild();
  street.add<SortingGroup>().lowerInFront = true;
  // The red square sits one node deeper than the green one, so the group has to sort by place in
  // the street and not just among its direct children. The smaller y, -0.1, is in front.
  square(street.addChild(), kRed, -0.1F);
  SpriteRenderer& farther = square(street, kGreen, 0.1F);
  EXPECT_EQ(colorAt(), kRed.hex());
  // A higher order outranks the position, which has not changed.
  farther.order = 1;
  EXPECT_EQ(colorAt(), kGreen.hex());
}

TEST_F(Drawing, ASpriteCanFlashGoGreyAndBeClipped) {
  Node& group = stage().root().addChild();
  SpriteRenderer& renderer = square(group, kRed);
  renderer.flash = 1;
  EXPECT_EQ(colorAt(), 0xffffffU);
  renderer.flash = 0;
  group.grey = true;
  // Grey set on the parent reaches the child. Red weighs 0.299 in the brightness, and 0.299 * 255
  // is about 76, or 0x4c.
  EXPECT_EQ(colorAt(), 0x4c4c4cU);
  // The clip begins at x = 0, the middle of the screen: pixel 350 is outside it and pixel 370
  // inside.
  group.add<SortingGroup>().clip = Rect{0, -1, 1, 2};
  EXPECT_EQ(colorAt(350), 0U);
  EXPECT_EQ(colorAt(370), 0x4c4c4cU);
}

TEST_F(Drawing, ASlicedBarHasNoSeamsAndFillsFromTheLeft) {
  Image* bar = nullptr;
  show(image(loadSprite("Sprite/Ui/bar").sliced(12))
           .colored(kGreen)
           .size(401, 41)
           .centered()
           .bind(&bar));
  // The scale puts the joints between the slices off whole pixels, where a gap would show. The bar
  // becomes about 453 wide, from 133 to 587, so its filled half ends at 360.
  bar->node().scale = {1.13F, 1.13F};
  bar->setFillAmount(0.5F);
  const Bitmap screen = draw().pixels();
  for (int x = 140; x < 358; ++x) ASSERT_GT(screen.row(640)[x].g, 245) << x;
  EXPECT_EQ(screen.row(640)[363].g, 0);
}

TEST_F(Drawing, AStillScreenMakesTheSameListAndRowsOutOfSightMakeNone) {
  const auto painted = [&] {
    DrawList list;
    runtime().paint(list, {0, 0, 720, 1280});
    return list;
  };
  show(scrollView(column({}, each(500, [](int) { return label({}, "row").height(128); }))));
  const DrawList first = painted();
  wait(1);
  EXPECT_TRUE(painted() == first);
  // Ten rows of 128 fill the height of 1280, so the 500 rows may add no more than about those in
  // sight.
  EXPECT_LE(first.size(), 12U);
  runtime().input.wheel({10, 10}, -1);
  EXPECT_FALSE(painted() == first);
}

}  // namespace
}  // namespace platform
