/*
 * Checks which element or collider takes a finger when several lie under it. Buttons and colliders
 * write their name into one shared list as they are touched, so its order tells who took each
 * touch and a missing entry shows that nobody did. The tests set up interface elements, world
 * colliders or both, send taps, drags and wheel turns, and compare that list.
 */
#include <gmock/gmock.h>

#include "platform/render/world_view.hpp"
#include "support/bare_runtime.hpp"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touch : public testing::Test, protected BareRuntime {
 protected:
  // The action holds the fixture itself and a copy of the name, so it may outlive the string but
  // not the test.
  Action note(const std::string& name) {
    return [this, name] { taps.push_back(name); };
  }

  Element button(const std::string& name) { return Element(name).onTap(note(name)); }

  // Shows 50 rows of 100 in a window of 500, so the list can scroll by at most 5000 - 500 = 4500.
  // The pointer is filled in through bind(), so it may be read only after show().
  ScrollView& showList() {
    ScrollView* list = nullptr;
    show(scrollView(
             column({}, each(50, [&](int i) { return button(std::to_string(i)).height(100); })))
             .height(500)
             .aligned(Align::Stretch, Align::Start)
             .bind(&list));
    return *list;
  }

  std::vector<std::string> taps;
};

constexpr Vec2 kMiddle{360, 640};

// The label on the front button is not solid and lets the tap through to it. The cover is solid
// but has no action, so once shown it swallows the third tap and the list keeps two names.
TEST_F(Touch, TheTopmostSolidThingTakesATap) {
  Node* cover = nullptr;
  show(stack({}, button("back"), button("front").size(200).centered().with(label({}, "text")),
             Element().size(50).centered().solid().hidden().bind(&cover)));
  tap(kMiddle);
  tap(Vec2{10, 10});
  cover->show();
  tap(kMiddle);
  EXPECT_THAT(taps, ElementsAre("front", "back"));
}

// All three overlays belong to a small button in the corner, yet they lie above the later "screen"
// button. Showing "early" again puts it over "late" in the same layer, and the higher layer then
// takes the last tap without noting it.
TEST_F(Touch, OverlaysStackByLayerThenByWhenTheyWereShown) {
  Node* early = nullptr;
  Node* high = nullptr;
  show(stack({},
             button("holder")
                 .size(50)
                 .aligned(Align::Start, Align::Start)
                 .with(Element().overlay(2).solid().hidden().bind(&high),
                       button("early").overlay(1).hidden().bind(&early), button("late").overlay(1)),
             button("screen")));
  tap(kMiddle);
  early->show();
  tap(kMiddle);
  high->show();
  tap(kMiddle);
  EXPECT_THAT(taps, ElementsAre("late", "early"));
}

TEST_F(Touch, AFingerThatSlidesOffOrFindsADisabledButtonDoesNothing) {
  Button* control = nullptr;
  show(stack({}, button("behind"), button("button").size(100).centered().bind(&control)));
  // The finger goes down on the button and up over the one behind, and neither counts it as a tap.
  drag(kMiddle, {10, 10});
  EXPECT_EQ(control->node().position, Vec2{});
  control->setEnabled(false);
  // A disabled button still covers what lies behind it, so this tap must not fall through.
  tap(kMiddle);
  EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Touch, ADragThatScrollsIsNoTapAndTheListGlidesOn) {
  ScrollView& list = showList();
  drag({100, 450}, {100, 150});
  const float whenLetGo = list.offset();
  EXPECT_GT(whenLetGo, 250);
  wait(0.2F);
  EXPECT_GT(list.offset(), whenLetGo + 100);

  // This touch catches the gliding list. It must stop it for good and not count as a tap on the
  // row beneath.
  tap(Vec2{100, 250});
  const float whenCaught = list.offset();
  wait(1);
  EXPECT_EQ(list.offset(), whenCaught);
  EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Touch, RowsOutsideTheirListTakeNoTapsAndAShortenedListSpringsBack) {
  ScrollView& list = showList();
  // The list ends at 500, so the row that would lie at 550 is cut off and must not answer.
  tap(Vec2{100, 550});
  runtime().input.wheel({100, 100}, -1000);
  // Scrolled to the end, this point lies at 4500 + 450 = 4950 in the content, which is row 49.
  tap(Vec2{100, 450});
  EXPECT_THAT(taps, ElementsAre("49"));

  // Six rows remain, 600 high, so the furthest offset is now 600 - 500 = 100. The list corrects
  // itself in the step that follows.
  for (std::size_t i = 6; i < 50; ++i) list.content().children()[i]->hide();
  step();
  EXPECT_EQ(list.offset(), 100);
}

TEST_F(Touch, TheWorldGetsWhatTheInterfaceLeaves) {
  // The store notes a press, while the coin notes a finger that slides onto it without pressing
  // there. The solid element shown afterwards keeps the last tap from the world.
  stage().root().addChild().add<BoxCollider>(Vec2{1, 1}).onPointerDown = note("store");
  auto& coin = stage().root().addChild().add<BoxCollider>(Vec2{0.3F, 0.3F}, Vec2{2, 0});
  coin.onPointerEnter = note("coin");

  tap(kMiddle);
  runtime().input.press({440, 640});
  runtime().input.move({715, 640});
  runtime().input.release({715, 640});
  show(Element().solid());
  tap(kMiddle);
  EXPECT_THAT(taps, ElementsAre("store", "coin"));
}

TEST_F(Touch, OfTheCollidersUnderAFingerTheHighestOrderThatListensTakesIt) {
  // An empty name leaves the collider without a listener. It then does not block the ones below,
  // even with a higher order.
  const auto collider = [&](int order, const std::string& name) -> BoxCollider& {
    auto& made = stage().root().addChild().add<BoxCollider>(Vec2{1, 1});
    made.order = order;
    if (!name.empty()) made.onPointerDown = note(name);
    return made;
  };
  BoxCollider& high = collider(1, "high");
  collider(0, "low");
  collider(2, "");
  collider(3, "hidden").hide();

  tap(kMiddle);
  // Order is read anew for each touch, so "low" with 0 now beats "high" with -1.
  high.order = -1;
  tap(kMiddle);
  EXPECT_THAT(taps, ElementsAre("high", "low"));
}

// A group that shows only a band of the world, as a kingdom's strip does, over a collider of its
// own: whatever the group clips away takes no finger and hides nothing beneath it.
TEST_F(Touch, AClippedColliderIsTouchedOnlyWhereItCanBeSeen) {
  const auto collider = [&](Node& parent, Vec2 at, Vec2 size, int order) -> BoxCollider& {
    Node& node = parent.addChild();
    node.position = at;
    auto& made = node.add<BoxCollider>(size);
    made.order = order;
    return made;
  };
  // The clip is given in the group's own coordinates and so moves along with its position.
  const auto group = [](Node& parent, Vec2 at, Rect clip) -> Node& {
    Node& node = parent.addChild();
    node.position = at;
    node.add<SortingGroup>().clip = clip;
    return node;
  };
  collider(stage().root(), {}, {6, 6}, 0).onPointerDown = note("beneath");
  // In the world the band runs from x 0 to 2 and from y 0 to 1.
  Node& band = group(stage().root(), {1, 0}, {-1, 0, 2, 1});
  collider(band, {}, {1, 1}, 1).onPointerDown = note("thief");
  // An inner clip that shows more does not undo the outer one.
  Node& inner = group(band, {-1, 0}, {-5, -5, 10, 10});
  // The inner group lies at the world's origin, so this collider runs from x -0.3 to 0.3, and the
  // band shows only the half from 0 on.
  collider(inner, {0, 0.5F}, {0.6F, 0.6F}, 2).onPointerEnter = note("article");

  const struct {
    Vec2 inWorld;
    const char* takenBy;
  } cases[] = {
      {{1, 0.25F}, "thief"},
      {{1, -0.25F}, "beneath"},
      {{0.15F, 0.5F}, "article"},
      {{-0.15F, 0.5F}, "beneath"},
  };
  // The thief reaches from y -0.5 to 0.5, but the band begins at 0. A tap at -0.25 therefore goes
  // to what lies beneath.
  for (const auto& each : cases) {
    taps.clear();
    tap(camera().worldToScreen(each.inWorld));
    EXPECT_THAT(taps, ElementsAre(each.takenBy))
        << "at " << each.inWorld.x << ", " << each.inWorld.y;
  }

  // The finger starts on the hidden half of the article and slides to the visible half. It was
  // inside the collider all along, but the article is entered only where it shows.
  taps.clear();
  runtime().input.press(camera().worldToScreen({-0.15F, 0.5F}));
  runtime().input.move(camera().worldToScreen({0.15F, 0.5F}));
  runtime().input.release(camera().worldToScreen({0.15F, 0.5F}));
  EXPECT_THAT(taps, ElementsAre("beneath", "article"));
}

}  // namespace
}  // namespace platform
