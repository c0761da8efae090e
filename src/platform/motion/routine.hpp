#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "platform/scene/component.hpp"

namespace platform {

// What a routine waits for: `co_await waitSeconds(0.4F)` or `co_await nextFrame()`.
struct Wait {
  float seconds = 0;
};
inline Wait waitSeconds(float seconds) { return {seconds}; }
inline Wait nextFrame() { return {}; }

// A timed routine: a coroutine that waits frame time between its steps. Calling the coroutine only
// makes it; `start` runs its first step at once. Copies name the same routine.
class Routine {
 public:
  struct promise_type {
    float wait = 0;

    Routine get_return_object();
    static std::suspend_always initial_suspend() noexcept { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next.seconds;
      return {};
    }
    static void return_void() {}
    [[noreturn]] static void unhandled_exception() { throw; }
  };

  // Runs it until it ends, is stopped or `owner` is hidden. A stopped routine goes on from where it
  // stood. Nothing happens when it already runs, has ended, or the owner is not shown.
  void start(Component& owner) const;
  void stop() const;
  bool isRunning() const;

 private:
  friend class Routines;
  struct State;

  // Shared with the scheduler, so that a step may drop or replace the routine that runs it.
  std::shared_ptr<State> state_;
};

// Steps the running routines, in the order they were first started.
class Routines {
 public:
  // Counts the frame against every wait. Routines started later in the frame wait in full.
  void beginFrame(float frameTime);
  void resumeDue();
  void stopAllOf(const Component& owner);

 private:
  friend class Routine;

  std::vector<std::shared_ptr<Routine::State>> running_;
};

// The routines of the live runtime.
Routines& routines();

}  // namespace platform
