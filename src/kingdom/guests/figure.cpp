/*
 * Assembles a figure from sprite parts that a WalkAnimator swings, and moves it with one tween in
 * world time. The Builder's constructor has to run before anything else here, because it adds the
 * animator that each limb registers with and that the walking flag and the pace later act on.
 */
#include "kingdom/guests/figure.hpp"

#include "kingdom/view/street.hpp"
#include "kingdom/view/world_time.hpp"
#include "platform/motion/walk_animator.hpp"

namespace farshore {
namespace {

constexpr const char* kWalkingFlag = "b_isWalking";
// All parts share one frame, which has this point between the feet.
constexpr Vec2 kBetweenFeet{0.5F, 64.F / 72};
constexpr Vec2 kHeldGoodSize{24, 24};

constexpr float kPixel = 1 / street::kPixelsPerUnit;
constexpr float kBob = 1.5F * kPixel;
constexpr float kArmReach = 2 * kPixel;
constexpr float kFootReach = 2.5F * kPixel;
constexpr float kFootLift = 2 * kPixel;

SpriteRenderer* addPart(Node& figure, Element picture, WalkAnimator::Swing swing) {
  Node& part = mount(figure, std::move(picture));
  figure.get<WalkAnimator>().addPart(part, swing);
  return &part.get<SpriteRenderer>();
}

Element bodyPicture(std::string name, float x, const Sprite& sprite = {}) {
  return street::picture(std::move(name), {street::offset(x, 0), kBetweenFeet}, sprite);
}

}  // namespace

// The animator's own speed is kept as the base for set_checkPause. The shadow is mounted without
// addPart, so it stays still while the body bobs above it.
Figure::Builder::Builder(Figure& figure, float stridesPerSecond) : figure_(figure) {
  Node& node = figure.node();
  street::drawAsOne(node);
  figure.com_Animator = &node.add<WalkAnimator>(kWalkingFlag, stridesPerSecond);
  figure.animatorSpeed = figure.com_Animator->speed;
  mount(node, bodyPicture("Shadow", 0, loadSprite("Sprite/Guest/shadow")));
}

SpriteRenderer* Figure::Builder::trunk(std::string name, const Sprite& sprite) {
  return addPart(figure_.node(), bodyPicture(std::move(name), 0, sprite), {.bob = kBob});
}

// An arm's reach takes the opposite sign to its x and a foot's the same sign. An arm at 10 gets -2
// pixels and a foot at 4 gets +2.5, so arm and foot of one side swing against each other.
SpriteRenderer* Figure::Builder::arm(float x) {
  return addPart(figure_.node(), bodyPicture("Arm", x),
                 {.reach = std::copysign(kArmReach, -x), .bob = kBob});
}

SpriteRenderer* Figure::Builder::foot(float x, const Sprite& sprite) {
  return addPart(figure_.node(), bodyPicture("Foot", x, sprite),
                 {.reach = std::copysign(kFootReach, x), .lift = kFootLift});
}

// Has the reach and bob of an arm with a positive x, so the good moves along with that hand.
SpriteRenderer* Figure::Builder::heldGood(float x, float y) {
  return addPart(
      figure_.node(),
      street::picture("Good", {.position = street::offset(x, y), .size = kHeldGoodSize}).hidden(),
      {.reach = -kArmReach, .bob = kBob});
}

// Multiplies the stored base, not the current speed, so repeated calls do not add up.
void Figure::set_checkPause() { com_Animator->speed = animatorSpeed * worldPace(); }

// The pictures face right.
void Figure::set_Character_Direction_toDestination(float nowPositionX,
                                                   float destinoationPositionX) {
  // Equal x counts as facing left.
  node().scale.x = nowPositionX < destinoationPositionX ? 1 : -1;
}

void Figure::setWalking(bool walking) { com_Animator->setFlag(kWalkingFlag, walking); }

// The old tween is killed first, or it would go on writing the position. The tween works on the
// local position, so the goal is the local start plus the way to go: local (1, 0) and a walk from
// (3, 1) to (5, 1) give (3, 0).
Tween Figure::walk(Vec2 start, Vec2 destination, float seconds) {
  stopMoving();
  set_checkPause();
  set_Character_Direction_toDestination(start.x, destination.x);
  node().setWorldPosition(start);
  const Vec2 goal = node().position + (destination - start);
  return move_ = inWorldTime(tweenMove(node(), goal, seconds).ease(Ease::Linear));
}

}  // namespace farshore
