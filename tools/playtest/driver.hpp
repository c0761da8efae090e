#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime.hpp"
#include "platform/window/offscreen.hpp"

namespace playtest {

using namespace platform;

// A command could not be carried out.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Plays a runtime as a finger would, at 60 frames a second.
//
// An object is named by the end of its path, in which objects on the way may be left out:
// "OrderSheet/Close" finds "Canvas/OrderSheet/Footer/Close". Only shown objects are found.
class Driver {
 public:
  static constexpr float kFrameTime = 1.F / 60;

  virtual ~Driver() = default;

  virtual void step() = 0;
  virtual Runtime& runtime() = 0;

  void wait(float seconds);
  // Steps until `condition` holds, and says whether it did in time.
  bool waitUntil(const std::function<bool()>& condition, float mostSeconds);

  std::vector<Node*> findAll(std::string_view name);
  Node& find(std::string_view name);
  bool isShown(std::string_view name) { return !findAll(name).empty(); }
  // The texts of the labels in and below the object, joined by spaces.
  std::string textOf(std::string_view name);

  // Scrolls to the object and taps it. Something that is still popping in is given a second;
  // something that stays covered fails.
  void tap(std::string_view name);
  bool tapIfShown(std::string_view name);
  void tap(Vec2 point);
  void drag(Vec2 from, Vec2 to);
  void type(std::string_view text);
  void back();
  // Everything typed so far, each as one piece.
  const std::vector<std::string>& typedTexts() const { return typed_; }

  // A point at which a finger reaches the object as things stand.
  static std::optional<Vec2> reachablePoint(const Node& node);
  // Where a shown interface object or collider is on the screen.
  static Rect rectOf(const Node& node);

  Offscreen& draw();
  void shot(const std::filesystem::path& file) { draw().pixels().savePng(file); }

 private:
  std::optional<Vec2> bringIntoReach(std::string_view name);

  std::optional<Offscreen> screen_;
  std::vector<std::string> typed_;
};

}  // namespace playtest
