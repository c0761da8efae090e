/*
 * Changes values of nodes over time. The list in Tweens owns the state of each tween, while
 * handles hold it weakly and go inactive once it is removed. As the list advances a state, its
 * time passes the delay, the begin function captures the starting value, and from then on the
 * eased phase goes to the apply function. Completion releases the next tween of a sequence; a kill
 * passes down it.
 */
#include "platform/motion/tween.hpp"

#include <utility>

#include "platform/scene/stage.hpp"
#include "platform/support/random.hpp"

namespace platform {
namespace {

// Sums of float frame times fall just short of the round number they stand for.
constexpr double kTimeTolerance = 1e-5;

template <class Value>
Tween tweenField(Node& node, Value& field, Value to, float seconds) {
  return {node, seconds, [&field, to]() -> Tween::Apply {
            // As a weighted sum, a fraction of 1 gives exactly `to`, and curves that overshoot go
            // past it.
            return [&field, to, from = field](float t) { field = from * (1 - t) + to * t; };
          }};
}

std::vector<Vec2> swingsOf(const Shake& shake, float seconds) {
  // A shake is only a look, so it leaves the game's own run of random numbers alone.
  SeededRandom random(static_cast<std::uint64_t>(shake.vibrato));
  // At 10 swings a second, 0.5 seconds give a count of 5 and so 6 entries, of which the first and
  // last stay at rest. With fading, the four between reach 0.8, 0.6, 0.4 and 0.2 of the strength.
  const int count = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * seconds));
  std::vector<Vec2> swings(count + 1);
  // With no sideways strength, an angle of 0 would give swings of no size, so the first goes along
  // the y axis.
  float angle = shake.strength.x == 0 ? 90 : 0;
  for (int i = 1; i < count; ++i) {
    const float reach = shake.fadesOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
    swings[i] = Vec2{std::cos(radians(angle)), std::sin(radians(angle))} * shake.strength * reach;
    angle += 180 + random.range(-shake.randomness, shake.randomness);
  }
  return swings;
}

}  // namespace

struct Tween::State {
  bool isActive() const { return !ended && target; }

  void kill() {
    ended = true;
    next.kill();
  }

  void advance(double seconds) {
    time += seconds;
    if (time + kTimeTolerance < delay) return;
    // Happens once. A delayedCall has no begin function, so it leaves `apply` empty and just
    // completes.
    if (begin) apply = std::exchange(begin, nullptr)();
    const double played = std::max(0.0, time - delay);
    // A length of 0.5 with 3 loops completes 1.5 seconds after the delay; a length of 0 with a
    // finite count completes on the first advance past it.
    const bool complete = loops != kForever && played + kTimeTolerance >= double{length} * loops;
    if (apply) apply(eased(ease, complete ? finalPhase() : phaseAt(played)));
    if (!complete || ended) return;

    // Ended before the callback runs, so calls on this tween's own handle from there do nothing,
    // and the tween that follows is already free to advance.
    ended = true;
    if (const auto following = next.state_.lock()) following->waiting = false;
    if (onComplete) std::exchange(onComplete, nullptr)();
  }

  // Two yoyo loops end back at the start, three at the far end.
  float finalPhase() const { return loop == Loop::Yoyo && loops % 2 == 0 ? 0 : 1; }

  float phaseAt(double played) const {
    // Only an endless tween gets here with no length, and the 1 avoids a division by zero.
    if (length <= 0) return 1;
    // Length 2 and 2.5 seconds played make 1.25 cycles: phase 0.25 of the second one, or 0.75 on a
    // yoyo's way back.
    const double cycles = played / length;
    const auto whole = static_cast<long long>(cycles);
    const auto phase = static_cast<float>(cycles - static_cast<double>(whole));
    return loop == Loop::Yoyo && whole % 2 == 1 ? 1 - phase : phase;
  }

  Handle<Node> target;
  double time = 0;
  float length = 0;
  float delay = 0;
  float timeScale = 1;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  bool ended = false;
  bool paused = false;
  bool waiting = false;
  bool ignoresPauseAll = false;
  Begin begin;
  Apply apply;
  std::function<void()> onComplete;
  Tween next;
};

Tween::Tween(Node& target, float seconds, Begin begin) {
  State& state = *tweens().tweens_.emplace_back(std::make_shared<State>());
  state.target = &target;
  state.length = std::max(0.F, seconds);
  state.begin = std::move(begin);
  state_ = tweens().tweens_.back();
}

template <class Change>
Tween Tween::with(Change change) const {
  if (const auto state = state_.lock(); state && state->isActive()) change(*state);
  return *this;
}

Tween Tween::ease(Ease curve) const {
  return with([&](State& state) { state.ease = curve; });
}

Tween Tween::delay(float seconds) const {
  return with([&](State& state) { state.delay = seconds; });
}

Tween Tween::loops(int count, Loop kind) const {
  return with([&](State& state) {
    state.loops = count;
    state.loop = kind;
  });
}

Tween Tween::timeScale(float scale) const {
  return with([&](State& state) { state.timeScale = scale; });
}

Tween Tween::onComplete(std::function<void()> callback) const {
  return with([&](State& state) { state.onComplete = std::move(callback); });
}

Tween Tween::ignoringPauseAll() const {
  return with([](State& state) { state.ignoresPauseAll = true; });
}

Tween Tween::then(const Tween& next) const {
  // Nested so that, when this tween is already inactive, `next` is left alone and plays at once
  // rather than waiting for a completion that cannot come.
  with([&](State& state) { state.next = next.with([](State& later) { later.waiting = true; }); });
  return next;
}

void Tween::kill() const {
  with([](State& state) { state.kill(); });
}

void Tween::pause() const {
  with([](State& state) { state.paused = true; });
}

void Tween::play() const {
  with([](State& state) { state.paused = false; });
}

bool Tween::isActive() const {
  const auto state = state_.lock();
  return state && state->isActive();
}

bool Tween::isPlaying() const { return isActive() && !state_.lock()->paused; }

float Tween::duration() const { return isActive() ? state_.lock()->length : 0; }

float Tween::elapsed() const {
  if (!isActive()) return 0;
  const auto state = state_.lock();
  return std::clamp(static_cast<float>(state->time) - state->delay, 0.F, state->length);
}

void Tweens::advance(float frameTime) {
  Stage& callbacks = stage();
  // NOLINTNEXTLINE(modernize-loop-convert): callbacks add to the list while it is walked
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    Tween::State& tween = *tweens_[i];
    if (tween.ended || tween.paused || tween.waiting || !tween.target) continue;
    // Stays true when an exception leaves the lambda early. The tween is then killed, along with
    // its follower, so that it does not throw again frame after frame.
    bool threw = true;
    callbacks.guarded([&] {
      tween.advance(double{frameTime} * timeScale * tween.timeScale);
      threw = false;
    });
    if (threw) tween.kill();
  }
  std::erase_if(tweens_, [](const auto& tween) {
    // A lost target counts as a kill, or the tweens queued behind would wait for ever.
    if (!tween->ended && !tween->target) tween->kill();
    return tween->ended;
  });
}

void Tweens::pauseAll() {
  for (const auto& tween : tweens_) tween->paused |= !tween->ignoresPauseAll;
}

void Tweens::playAll() {
  for (const auto& tween : tweens_) tween->paused = false;
}

void Tweens::killAllOf(const Node& target) {
  for (const auto& tween : tweens_) {
    // A tween that completed earlier in the frame may still be listed, and killing it would take
    // along the follower it has just released.
    if (!tween->ended && tween->target.get() == &target) tween->kill();
  }
}

std::size_t Tweens::activeCount() const {
  return std::ranges::count_if(tweens_, [](const auto& tween) { return tween->isActive(); });
}

Tween tweenValue(Node& owner, std::function<float()> get, std::function<void(float)> set, float to,
                 float seconds) {
  return {owner, seconds, [get = std::move(get), set = std::move(set), to]() -> Tween::Apply {
            return [set, to, from = get()](float t) { set(from * (1 - t) + to * t); };
          }};
}

Tween tweenPoint(Node& owner, Vec2& point, Vec2 to, float seconds) {
  return tweenField(owner, point, to, seconds);
}

Tween tweenScale(Node& node, Vec2 to, float seconds) {
  return tweenField(node, node.scale, to, seconds);
}

Tween tweenScale(Node& node, float to, float seconds) {
  return tweenScale(node, {to, to}, seconds);
}

Tween tweenMove(Node& node, Vec2 to, float seconds) {
  return tweenField(node, node.position, to, seconds);
}

Tween tweenMoveX(Node& node, float to, float seconds) {
  return tweenField(node, node.position.x, to, seconds);
}

Tween tweenMoveY(Node& node, float to, float seconds) {
  return tweenField(node, node.position.y, to, seconds);
}

Tween tweenRotation(Node& node, float toDegrees, float seconds) {
  return tweenField(node, node.rotation, toDegrees, seconds);
}

Tween tweenTurn(Node& node, float toDegrees, float seconds) {
  return tweenField(node, node.turn, toDegrees, seconds);
}

Tween tweenAlpha(Node& node, float to, float seconds) {
  return tweenField(node, node.alpha, to, seconds);
}

Tween delayedCall(Node& owner, float seconds, std::function<void()> callback) {
  return Tween(owner, seconds, nullptr).onComplete(std::move(callback));
}

Tween tweenShake(Node& node, float seconds, Shake shake) {
  const auto begin = [&node, seconds, shake]() -> Tween::Apply {
    return [&node, rest = node.position, swings = swingsOf(shake, seconds)](float t) {
      const float place = std::clamp(t, 0.F, 1.F) * static_cast<float>(swings.size() - 1);
      // Six entries at a fraction of 0.5 give place 2.5, halfway between entries 2 and 3. The cap
      // keeps `from + 1` in range at a fraction of 1, where the last entry puts the node back at
      // rest.
      const std::size_t from = std::min(static_cast<std::size_t>(place), swings.size() - 2);
      const float part = place - static_cast<float>(from);
      node.position = rest + swings[from] * (1 - part) + swings[from + 1] * part;
    };
  };
  return Tween(node, seconds, begin).ease(Ease::Linear);
}

}  // namespace platform
