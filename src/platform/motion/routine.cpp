/*
 * Steps coroutines by frame time. Starting one runs it to its first wait and lists its shared
 * state with the scheduler. In each frame beginFrame must come first, as it counts down the waits
 * and marks what is due; resumeDue then steps just those and unlists whatever has stopped, ended
 * or lost its owner.
 */
#include "platform/motion/routine.hpp"

#include <utility>

#include "platform/scene/stage.hpp"

namespace platform {
namespace {

// Sums of float frame times fall just short of the round number they stand for.
constexpr float kTimeTolerance = 1e-4F;

}  // namespace

struct Routine::State {
  explicit State(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() { coroutine.destroy(); }

  void step() {
    due = false;
    stepping = true;
    stage().guarded([this] { coroutine.resume(); });
    stepping = false;
    if (coroutine.done()) running = false;
  }

  std::coroutine_handle<promise_type> coroutine;
  Handle<Component> owner;
  bool running = false;
  bool stepping = false;
  bool due = false;
  bool listed = false;
};

Routine Routine::promise_type::get_return_object() {
  Routine routine;
  routine.state_ =
      std::make_shared<State>(std::coroutine_handle<promise_type>::from_promise(*this));
  return routine;
}

void Routine::start(Component& owner) const {
  // The copy keeps the state alive even if the step below drops the routine.
  const auto state = state_;
  if (!state || state->running || !owner.isShownInTree()) return;
  // A coroutine may be asked whether it is done just while it is suspended, so a routine that
  // starts itself again from its own step skips the question, and below also the nested resume.
  if (!state->stepping && state->coroutine.done()) return;
  state->owner = &owner;
  state->running = true;
  if (!std::exchange(state->listed, true)) routines().running_.push_back(state);
  if (!state->stepping) state->step();
}

void Routine::stop() const {
  if (state_) state_->running = false;
}

bool Routine::isRunning() const { return state_ && state_->running && state_->owner; }

void Routines::beginFrame(float frameTime) {
  for (const auto& state : running_) {
    float& wait = state->coroutine.promise().wait;
    wait -= frameTime;
    // A wait of 0 has fallen below zero by now, so it is due in the very next frame.
    state->due = wait <= kTimeTolerance;
  }
}

void Routines::resumeDue() {
  // NOLINTNEXTLINE(modernize-loop-convert): callbacks add to the list while it is walked
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    Routine::State& state = *running_[i];
    if (state.due && state.running && state.owner) state.step();
  }
  std::erase_if(running_, [](const auto& state) {
    state->listed = state->running && state->owner;
    return !state->listed;
  });
}

void Routines::stopAllOf(const Component& owner) {
  for (const auto& state : running_) {
    if (state->owner.get() == &owner) state->running = false;
  }
}

}  // namespace platform
