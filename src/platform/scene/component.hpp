#pragma once

#include "platform/scene/handle.hpp"

namespace platform {

class Node;

// A behaviour carried by an object. It is told `onCreated` once, the first time its object is shown
// in the tree; `onShown` and `onHidden` at each change; `onStarted` just before its first update.
// Parents are told before their children, and an object's components in the order they were added.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Node& node() const { return *node_; }

  // Shorthands for the same operations of the object.
  void show();
  void hide();
  void setShown(bool shown);
  bool isShown() const;
  bool isShownInTree() const;

 protected:
  virtual void onCreated() {}
  virtual void onShown() {}
  virtual void onStarted() {}
  virtual void onUpdate(float frameTime);
  virtual void onHidden() {}
  virtual void onDestroyed() {}

 private:
  friend class Node;
  friend class Stage;

  Node* node_ = nullptr;
  bool created_ = false;
  bool toldShown_ = false;
  bool started_ = false;
  bool wantsUpdates_ = true;
  bool scheduled_ = false;
};

}  // namespace platform
