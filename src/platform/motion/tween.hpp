#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/motion/ease.hpp"
#include "platform/scene/node.hpp"

namespace platform {

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

// A handle to a running change. Once the tween has completed, been killed or lost its target, the
// handle is inactive and every operation on it does nothing. Hiding the target does not stop it.
class Tween {
 public:
  // Sets the target to an eased fraction of the way.
  using Apply = std::function<void(float fraction)>;
  // Called when the delay is over, so that the change starts from the value of that moment.
  using Begin = std::function<Apply()>;

  Tween() = default;
  Tween(Node& target, float seconds, Begin begin);

  Tween ease(Ease curve) const;  // OutQuad unless set.
  Tween delay(float seconds) const;
  Tween loops(int count, Loop kind = Loop::Restart) const;
  Tween timeScale(float scale) const;
  Tween onComplete(std::function<void()> callback) const;
  // For motion that must go on while all else is held, such as that of the pause panel itself.
  Tween ignoringPauseAll() const;
  // Makes a sequence: `next` starts when this one completes and is killed with it. Returns `next`.
  Tween then(const Tween& next) const;

  void kill() const;  // A killed tween never completes.
  void pause() const;
  void play() const;

  bool isActive() const;
  bool isPlaying() const;
  // In the tween's own seconds, without its delay; all 0 when inactive.
  float duration() const;
  float elapsed() const;
  float remaining() const { return duration() - elapsed(); }

 private:
  friend class Tweens;
  struct State;

  template <class Change>
  Tween with(Change change) const;

  std::weak_ptr<State> state_;
};

// Advances and completes the tweens in the order they were made. One that is made by a completion
// starts on the next frame.
class Tweens {
 public:
  float timeScale = 1;

  void advance(float frameTime);
  // Holds the tweens that run now; one made afterwards plays.
  void pauseAll();
  void playAll();
  void killAllOf(const Node& target);
  std::size_t activeCount() const;

 private:
  friend class Tween;

  std::vector<std::shared_ptr<Tween::State>> tweens_;
};

// The tweens of the live runtime.
Tweens& tweens();
inline void killTweens(const Node& target) { tweens().killAllOf(target); }

Tween tweenValue(Node& owner, std::function<float()> get, std::function<void(float)> set, float to,
                 float seconds);
// The point must last as long as the owner.
Tween tweenPoint(Node& owner, Vec2& point, Vec2 to, float seconds);
Tween tweenScale(Node& node, Vec2 to, float seconds);
Tween tweenScale(Node& node, float to, float seconds);
// Positions are the object's own: in its parent's space.
Tween tweenMove(Node& node, Vec2 to, float seconds);
Tween tweenMoveX(Node& node, float to, float seconds);
Tween tweenMoveY(Node& node, float to, float seconds);
Tween tweenRotation(Node& node, float toDegrees, float seconds);
Tween tweenTurn(Node& node, float toDegrees, float seconds);
Tween tweenAlpha(Node& node, float to, float seconds);
Tween delayedCall(Node& owner, float seconds, std::function<void()> callback);

struct Shake {
  Vec2 strength;
  int vibrato = 10;      // Swings a second.
  float randomness = 0;  // Degrees by which a swing may miss the way straight back.
  bool fadesOut = true;
};

// Shakes the object about where it stands and ends there. Killed, it stays where it was swung to.
Tween tweenShake(Node& node, float seconds, Shake shake);

}  // namespace platform
