#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/node.hpp"

namespace platform {

// A scene on its way in. Progress stays below 0.9 until it is built and at 0.9 until it may be
// activated.
struct SceneLoad {
  static constexpr float kLoaded = 0.9F;

  float progress = 0;
  bool allowActivation = false;
  bool isDone = false;
};

// The tree of live objects: loads scenes into it and tells components of their life cycle.
class Stage {
 public:
  // Adds a scene's top objects to `scene`, which is not in the tree yet.
  using SceneBuilder = std::function<void(Node& scene)>;

  Stage();

  Node& root() { return root_; }
  // The first component of the class on a shown object.
  template <class T>
  T* findShown() {
    T* found = nullptr;
    root_.forEachShown([&](Node& node) { found = found ? found : node.find<T>(); });
    return found;
  }

  void registerScene(const std::string& name, SceneBuilder builder);
  const std::string& sceneName() const { return sceneName_; }
  // Replaces the scene at once. Not for use from inside a frame.
  void loadScene(const std::string& name);
  // Builds the scene on a later frame and holds it back until its activation is allowed.
  SceneLoad& loadSceneInBackground(const std::string& name);
  // Lets the top object above `node` live through scene changes.
  void keepAcrossScenes(Node& node);

  float frameTime() const { return frameTime_; }
  void update(float frameTime);
  void endFrame();

  // While the game launches, an error ends the run. Afterwards it is logged and ends only the
  // callback that threw.
  void setLaunching(bool launching) { launching_ = launching; }
  bool isLaunching() const { return launching_; }
  template <class Callback>
  void guarded(Callback&& callback) {
    try {
      callback();
    } catch (const std::exception& error) {
      if (launching_) throw;
      report(error);
    }
  }
  // As guarded, for what a finger or a key sets off between frames. While the game launches, an
  // error there ends the run with the next frame, where the launch meets its other errors.
  template <class Callback>
  void betweenFrames(Callback&& callback) {
    try {
      callback();
    } catch (const std::exception& error) {
      if (!launching_) return report(error);
      if (!heldError_) heldError_ = std::current_exception();
    }
  }
  // Throws the error that betweenFrames held back, if any.
  void rethrowHeldError() {
    if (heldError_) std::rethrow_exception(std::exchange(heldError_, nullptr));
  }

 private:
  friend class Node;

  struct IncomingScene {
    std::string name;
    std::unique_ptr<Node> built;
  };

  static void report(const std::exception& error);
  void announce(const std::vector<Node*>& changed);
  void announce(Component& component);
  void destroyAtFrameEnd(Node& node) { doomed_.emplace_back(&node); }
  void destroyDoomed();
  void tellDestroyed(Node& node);
  std::unique_ptr<Node> build(const std::string& name) const;
  void activate(IncomingScene scene);
  void advanceSceneLoad();

  Node root_;
  std::map<std::string, SceneBuilder> builders_;
  std::string sceneName_;
  std::optional<IncomingScene> incoming_;
  SceneLoad load_;
  std::vector<Handle<Component>> updating_;
  std::vector<Handle<Node>> doomed_;
  std::uint64_t showings_ = 0;
  float frameTime_ = 0;
  bool launching_ = false;
  std::exception_ptr heldError_;
};

// The stage of the live runtime.
Stage& stage();

}  // namespace platform
