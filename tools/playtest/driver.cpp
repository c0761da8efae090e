/*
 * Finds shown objects by the end of their path and works them through the runtime's input. Time
 * moves only through step(), which the derived class supplies; a press and its release are always
 * a step or more apart. A tap by name looks the object up, scrolls to it, asks the input which
 * point would really reach it, and ends as a tap on that point.
 */
#include "playtest/driver.hpp"

#include <fmt/format.h>

#include <utility>

#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/text_field.hpp"

namespace playtest {
namespace {

constexpr float kPopInSeconds = 1;
constexpr int kDragFrames = 12;

// Whether the names in `above` are found, last to first, on the way up from `node`.
bool liesBelow(const Node* node, std::string_view above) {
  // For "OrderSheet/Close", the node Close matches and leaves "OrderSheet"; Footer does not match
  // and is passed over; OrderSheet matches and leaves nothing, so the answer is yes.
  for (; node && !above.empty(); node = node->parent()) {
    const std::size_t slash = above.rfind('/');
    if (node->name() != above.substr(slash + 1)) continue;
    above = above.substr(0, slash == std::string_view::npos ? 0 : slash);
  }
  return above.empty();
}

// Goes all the way up, since one scroll view may lie inside another.
void scrollTo(const Node& target) {
  for (const Node* node = touchParent(target); node; node = touchParent(*node)) {
    if (auto* scroller = node->find<ScrollView>()) scroller->reveal(target);
  }
}

}  // namespace

void Driver::wait(float seconds) {
  for (auto frames = std::llround(seconds / kFrameTime); frames > 0; --frames) step();
}

// The condition is tested before the first step and again after the last, so one that already
// holds costs no waiting.
bool Driver::waitUntil(const std::function<bool()>& condition, float mostSeconds) {
  for (auto frames = std::llround(mostSeconds / kFrameTime); !condition(); --frames) {
    if (frames <= 0) return false;
    step();
  }
  return true;
}

std::vector<Node*> Driver::findAll(std::string_view name) {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  const std::string_view last = name.substr(name.rfind('/') + 1);
  std::vector<Node*> found;
  runtime().stage.root().forEachShown([&](Node& node) {
    if (!last.empty() && node.name() == last && liesBelow(&node, name)) found.push_back(&node);
  });
  return found;
}

Node& Driver::find(std::string_view name) {
  const auto found = findAll(name);
  if (found.empty()) throw Failure(fmt::format("nothing called {} is shown", name));
  return *found.front();
}

std::string Driver::textOf(std::string_view name) {
  std::vector<std::string> texts;
  find(name).forEachShown([&](const Node& node) {
    if (const auto* label = node.find<Label>()) texts.push_back(label->text());
  });
  return fmt::format("{}", fmt::join(texts, " "));
}

// Objects outside a canvas are measured by their collider through the camera. Without a collider
// the rectangle is empty, and the object counts as out of reach.
Rect Driver::rectOf(const Node& node) {
  if (node.findInParents<Canvas>()) return screenRect(node);
  const auto* collider = node.findInChildren<BoxCollider>();
  return collider ? camera().toScreen().bounds(collider->worldBounds()) : Rect{};
}

std::optional<Vec2> Driver::reachablePoint(const Node& node) {
  const Rect rect = rectOf(node).intersection(Rect::ofSize(camera().screenSize));
  if (rect.empty()) return std::nullopt;
  const Component* own = node.find<Control>();
  // The centre is tried first, then spots near the edges, for objects that are partly covered.
  for (const Vec2 spot :
       {Vec2{0.5F, 0.5F}, {0.5F, 0.1F}, {0.5F, 0.9F}, {0.02F, 0.5F}, {0.98F, 0.5F}}) {
    const Vec2 point = rect.origin() + rect.size() * spot;
    const Component* receiver = Input::receiverAt(point);
    if (!receiver) continue;
    // A control must receive the tap itself, so a button inside it does not count. For other
    // objects, a receiver above or below them will do.
    if (own ? receiver == own
            : receiver->node().isWithin(node) || node.isWithin(receiver->node())) {
      return point;
    }
  }
  return std::nullopt;
}

// Of several objects with the name, the first that can be reached is taken.
std::optional<Vec2> Driver::bringIntoReach(std::string_view name) {
  for (const Node* node : findAll(name)) {
    scrollTo(*node);
    if (const auto point = reachablePoint(*node)) return point;
  }
  return std::nullopt;
}

void Driver::tap(std::string_view name) {
  // Called only for its Failure, which tells a missing object from a covered one.
  find(name);
  // A finger on something that is still growing may be beside it by the time it lifts.
  std::optional<Vec2> point = bringIntoReach(name);
  const auto isSteady = [&] {
    step();
    const auto before = std::exchange(point, bringIntoReach(name));
    // Steady means that the points of two frames in a row lie less than 2 apart.
    return point && before && distance(*point, *before) < 2;
  };
  // Each round takes two steps, one here and one in isSteady, so half the time is given: 30 rounds
  // are about 60 frames, or one second. An object that is still moving by then is tapped anyway;
  // only one without a point fails.
  if (!waitUntil(isSteady, kPopInSeconds / 2) && !point) {
    throw Failure(fmt::format("{} is covered or takes no taps", name));
  }
  tap(*point);
}

bool Driver::tapIfShown(std::string_view name) {
  const bool shown = isShown(name);
  if (shown) tap(name);
  return shown;
}

void Driver::tap(Vec2 point) {
  runtime().input.press(point);
  step();
  runtime().input.release(point);
  step();
}

void Driver::drag(Vec2 from, Vec2 to) {
  runtime().input.press(from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    step();
    // The step comes before the move, so the press has a frame to itself. The twelfth move arrives
    // at `to`.
    runtime().input.move(from + (to - from) * (static_cast<float>(frame) / kDragFrames));
  }
  runtime().input.release(to);
  step();
}

void Driver::type(std::string_view text) {
  TextField* field = runtime().input.focusedField();
  if (!field) throw Failure("no text field has the focus");
  field->insert(text);
  typed_.emplace_back(text);
  step();
}

void Driver::back() {
  runtime().input.pressBack();
  step();
}

Offscreen& Driver::draw() {
  // Made at the first drawing and kept, with the screen size of that moment.
  if (!screen_) screen_.emplace(runtime().camera.screenSize);
  screen_->draw(runtime());
  return *screen_;
}

}  // namespace playtest
