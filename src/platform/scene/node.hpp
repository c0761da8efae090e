#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/layout.hpp"
#include "platform/support/color.hpp"
#include "platform/support/geometry.hpp"

namespace platform {

// A component that decides how its object is drawn. An object has one at most.
class Visual : public Component {};

// An object of the scene tree. Under a Canvas it is a box of the interface: design pixels, y down,
// `position` an offset from where the layout puts it. Elsewhere it is a point of the world: scene
// units, y up.
class Node final : public Tracked {
 public:
  explicit Node(std::string name = {});
  ~Node();

  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;  // Degrees, from the x axis towards the y axis.
  float turn = 0;      // Degrees about the upright axis, like a card: 90 is edge-on.

  // These three also apply to everything below the object.
  float alpha = 1;
  Color tint;
  bool grey = false;

  bool solid = false;  // Takes a finger even where nothing handles it.

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // The names from the top of the tree down, joined by "/"; nameless objects are left out.
  std::string path() const;

  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  bool isWithin(const Node& ancestor) const;
  Node& addChild(std::string name = {});
  // Takes in a finished tree; under a shown parent it is created and shown before this returns.
  Node& adopt(std::unique_ptr<Node> child);
  void moveTo(Node& newParent);
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  void bringToFront();
  // Takes effect at the end of the frame.
  void destroy();

  bool isShown() const { return shown_; }
  bool isShownInTree() const { return shownInTree_; }
  // Grows with each showing of any object, so it tells which of two appeared later.
  std::uint64_t shownSerial() const { return shownSerial_; }
  void setShown(bool shown);
  void show() { setShown(true); }
  void hide() { setShown(false); }

  template <std::derived_from<Component> T, class... Arguments>
  T& add(Arguments&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& added = *component;
    attach(std::move(component));
    return added;
  }
  template <class T>
  T* find() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& get() const {
    T* found = find<T>();
    if (!found) throwMissing(typeid(T));
    return *found;
  }
  // Both searches begin with the object itself.
  template <class T>
  T* findInParents() const {
    T* found = find<T>();
    return found || !parent_ ? found : parent_->findInParents<T>();
  }
  template <class T>
  T* findInChildren() const {
    T* found = find<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      found = (*child)->findInChildren<T>();
    }
    return found;
  }
  // Visits the object and everything shown below it, parents first.
  void forEachShown(const std::function<void(Node&)>& visit);
  Visual* visual() const { return visual_; }

  const Layout& layout() const { return layout_; }
  // For changing the rules; the layout is worked out again when it is next needed.
  Layout& editLayout();
  void invalidateLayout();
  LayoutResult& layoutResult() const { return layoutResult_; }

  Transform localTransform() const;
  Transform worldTransform() const;
  Vec2 worldPosition() const;
  void setWorldPosition(Vec2 point);

 private:
  friend class Stage;

  void attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> detach();
  void refreshShownInTree();
  void collectChanged(std::vector<Node*>& changed);
  [[noreturn]] void throwMissing(const std::type_info& type) const;

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Node>> children_;
  Visual* visual_ = nullptr;
  bool shown_ = true;
  bool shownInTree_ = false;
  bool survivesScenes_ = false;
  std::uint64_t shownSerial_ = 0;
  Layout layout_;
  mutable LayoutResult layoutResult_;
};

}  // namespace platform
