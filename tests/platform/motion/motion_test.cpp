/*
 * Checks routines, tweens, easing curves and the walk animator against simulated time. The clock
 * stands still until a test calls `wait`, `step` or `runtime().step`, so what happens on the call
 * itself and what happens in a later frame can be told apart. Routine steps and tween callbacks
 * push numbers into the shared `notes`, and their order there is the order in which things ran.
 * Other tests read the position or alpha of `node` partway through a movement, where a wrong start
 * value or speed shows.
 */
#include <gmock/gmock.h>

#include "platform/motion/walk_animator.hpp"
#include "support/bare_runtime.hpp"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The stage belongs to the base, which is constructed before the members, so `node` and `owner`
// can be references into it.
class Motion : public testing::Test, protected BareRuntime {
 protected:
  Action note(int number) {
    return [this, number] { notes.push_back(number); };
  }

  // The loop has no end of its own: the routine counts until it is stopped, dropped or its node is
  // hidden.
  Routine counting(float seconds) {
    for (int count = 1;; ++count) {
      notes.push_back(count);
      co_await waitSeconds(seconds);
    }
  }

  Node& node = stage().root().addChild();
  Component& owner = node.add<Component>();
  std::vector<int> notes;
};

TEST_F(Motion, ARoutineStepsAtOnceAndThenOnItsPeriod) {
  counting(0.4F).start(owner);
  EXPECT_THAT(notes, ElementsAre(1));
  // One frame short of the period the count must still stand at 1; the single step after it
  // completes the 0.4 s.
  wait(0.4F - kFrameTime);
  EXPECT_THAT(notes, ElementsAre(1));
  step();
  EXPECT_THAT(notes, ElementsAre(1, 2));
}

TEST_F(Motion, HidingStopsARoutineWhichGoesOnFromWhereItStood) {
  const Routine routine = counting(1);
  routine.start(owner);
  node.hide();
  node.show();
  wait(3);
  EXPECT_THAT(notes, ElementsAre(1));

  // The first start goes on past the interrupted wait and notes 2 at once. The second must change
  // nothing: the next second brings 3 and no more.
  routine.start(owner);
  routine.start(owner);
  wait(1);
  EXPECT_THAT(notes, ElementsAre(1, 2, 3));
}

TEST_F(Motion, ARoutineMayStopAndDropItself) {
  Routine routine;
  // The coroutine reaches `routine` and `notes` through the closure, so the lambda needs a name
  // and must outlive the routine.
  const auto body = [&]() -> Routine {
    co_await nextFrame();
    routine.stop();
    // The last handle goes while the body is still running, so the body has to survive until its
    // next `co_await`: 1 is noted, 2 is not.
    routine = {};
    notes.push_back(1);
    co_await nextFrame();
    notes.push_back(2);
  };
  routine = body();
  routine.start(owner);
  wait(1);
  EXPECT_THAT(notes, ElementsAre(1));
}

TEST_F(Motion, TweensOfOneFrameCompleteInTheOrderTheyWereMade) {
  Tween killed;
  delayedCall(node, 0.2F, [&] {
    notes.push_back(1);
    killed.kill();
    delayedCall(node, 0, note(4));
  });
  killed = delayedCall(node, 0.1F, note(2));
  delayedCall(node, 0.05F, note(3));

  // All three delays end within this one frame. They run in the order of creation, not of their
  // delays: 1 comes first and kills 2 before its turn, then 3 follows. The call made inside the
  // callback waits for the next frame although its delay is zero.
  runtime().step(0.25F);
  EXPECT_THAT(notes, ElementsAre(1, 3));
  step();
  EXPECT_THAT(notes, ElementsAre(1, 3, 4));
}

TEST_F(Motion, PauseAllHoldsOnlyTheTweensOfThatMoment) {
  delayedCall(node, 1, note(1));
  delayedCall(node, 1, note(2)).ignoringPauseAll();
  tweens().pauseAll();
  delayedCall(node, 1, note(3));
  wait(2);
  EXPECT_THAT(notes, ElementsAre(2, 3));

  tweens().playAll();
  wait(1);
  EXPECT_THAT(notes, ElementsAre(2, 3, 1));
}

TEST_F(Motion, SpeedIsTheGlobalScaleTimesTheTweensOwnAndAFrameIsCapped) {
  tweens().timeScale = 2;
  tweenMoveX(node, 100, 1).ease(Ease::Linear);
  tweenMoveY(node, 100, 1).ease(Ease::Linear).timeScale(0.5F);
  // The 60 s count as a quarter of a second. At scale 2 that is 0.5 s of a one second tween, so x
  // reaches 50; the tween's own 0.5 halves it again, so y reaches 25.
  runtime().step(60);
  EXPECT_EQ(node.position, (Vec2{50, 25}));
}

TEST_F(Motion, ATweenAndItsSequenceDieWithTheirTarget) {
  Node& other = stage().root().addChild();
  const Tween first = tweenScale(node, 2, 1).onComplete(note(1));
  // The follower targets `other`, which lives on, yet it goes too because it hangs on a tween of
  // the destroyed node.
  first.then(delayedCall(other, 0, note(2)));
  node.destroy();
  wait(2);
  EXPECT_FALSE(first.isActive());
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(tweens().activeCount(), 0U);
}

TEST_F(Motion, DelaysAndSequencesStartFromTheValueOfTheirMoment) {
  tweenMoveX(node, 10, 1).then(tweenMoveX(node, 30, 1).ease(Ease::Linear));
  tweenMoveY(node, 30, 1).ease(Ease::Linear).delay(1);
  // Set after the tween was made but before its delay is over. Halfway from 10 to 30 is 20; a
  // start value taken at creation would give 15. The second x tween likewise starts from the 10
  // that the first one reached.
  node.position.y = 10;
  wait(1.5F);
  EXPECT_NEAR(node.position.x, 20, 0.5);
  EXPECT_NEAR(node.position.y, 20, 0.5);
}

TEST_F(Motion, AYoyoAndAShakeEndWhereTheyBegan) {
  node.position = {5, 7};
  tweenAlpha(node, 0, 0.5F).loops(2, Loop::Yoyo);
  tweenShake(node, 1, {.strength = {3, 0}, .vibrato = 20, .fadesOut = false});
  wait(0.55F);
  EXPECT_LT(node.alpha, 0.1F);
  // Without fading the shake is still at its full strength of 3, to either side; y has no strength
  // and stays exactly at 7.
  EXPECT_NEAR(std::abs(node.position.x - 5), 3, 0.01);
  EXPECT_EQ(node.position.y, 7);
  wait(0.5F);
  EXPECT_EQ(node.alpha, 1);
  EXPECT_EQ(node.position, (Vec2{5, 7}));
}

TEST_F(Motion, ARestartingLoopBeginsAgainAndCompletesOnceAtItsEnd) {
  tweenMoveX(node, 10, 1).ease(Ease::Linear).loops(3).onComplete(note(1));
  tweenMoveY(node, 10, 1).ease(Ease::Linear).loops(kForever).onComplete(note(2));
  wait(2.5F);
  EXPECT_NEAR(node.position.x, 5, 0.2);
  EXPECT_NEAR(node.position.y, 5, 0.2);
  EXPECT_THAT(notes, IsEmpty());

  // After 3.5 s the three passes are over and x rests at its end value. The endless loop never
  // completes, so it is the one tween left at the end.
  wait(1);
  EXPECT_EQ(node.position.x, 10);
  wait(100);
  EXPECT_THAT(notes, ElementsAre(1));
  EXPECT_EQ(tweens().activeCount(), 1U);
}

TEST(Curves, HaveNoJumpsAndOnlyTheBackCurvesOvershoot) {
  // Walks the enum by number, so it relies on values without gaps from 0 to `OutBounce`; a curve
  // added after that one would not be covered.
  for (int number = 0; number <= static_cast<int>(Ease::OutBounce); ++number) {
    const auto ease = static_cast<Ease>(number);
    bool overshoots = false;
    for (int i = 1; i <= 1000; ++i) {
      const float value = eased(ease, static_cast<float>(i) / 1000);
      // Between samples 0.001 apart a curve may move by 0.01 at most, which allows a slope of 10
      // but no jump.
      ASSERT_NEAR(value, eased(ease, static_cast<float>(i - 1) / 1000), 0.01) << number;
      overshoots |= value < -0.01F || value > 1.01F;
    }
    EXPECT_EQ(overshoots, ease == Ease::InBack || ease == Ease::OutBack || ease == Ease::InOutBack);
  }
}

TEST_F(Motion, AWalkFreezesAtSpeedZeroAndStandsStraightWhenItEnds) {
  Node& foot = node.addChild();
  auto& animator = node.add<WalkAnimator>("walking", 1.F);
  animator.addPart(foot, {.reach = 2});
  animator.setFlag("walking", true);
  wait(0.25F);
  animator.speed = 0;
  wait(0.25F);
  EXPECT_NEAR(foot.position.x, 2, 0.01);
  // The foot returns to its origin within this call, without another frame.
  animator.setFlag("walking", false);
  EXPECT_EQ(foot.position, Vec2{});
}

}  // namespace
}  // namespace platform
