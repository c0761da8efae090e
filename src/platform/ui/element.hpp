#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace platform {

// A piece of interface under construction. Layouts are expressions of these: nothing in one is told
// that it was created until the finished tree is mounted, with every reference bound.
//
//   row({.gap = 8}, image(coin).size(32), label(style).bind(&panel->price).grow())
class Element {
 public:
  explicit Element(std::string name = {});
  Element(Element&&) noexcept;
  Element& operator=(Element&&) noexcept;
  ~Element();

  Node& node() const { return *node_; }
  std::unique_ptr<Node> release() { return std::move(node_); }

  Element&& named(std::string name);
  Element&& hidden();
  Element&& solid();
  // Adds children: elements, or vectors of them.
  template <class... Children>
  Element&& with(Children&&... children) {
    (append(std::move(children)), ...);  // NOLINT(bugprone-move-forwarding-reference)
    return std::move(*this);
  }
  template <class T, class... Arguments>
  Element&& carrying(Arguments&&... arguments) {
    node_->add<T>(std::forward<Arguments>(arguments)...);
    return std::move(*this);
  }
  // Points a reference at the object, or at the first component of its class in or below it. A
  // null reference is passed over.
  Element&& bind(Node** reference);
  template <class T>
  Element&& bind(T** reference) {
    if (reference) {
      T* found = node_->findInChildren<T>();
      *reference = found ? found : &node_->get<T>();
    }
    return std::move(*this);
  }

  Element&& size(float both) { return size(both, both); }
  Element&& size(float width, float height);
  Element&& width(float width);
  Element&& height(float height);
  Element&& minSize(float width, float height);
  Element&& maxWidth(float width);
  Element&& maxHeight(float height);
  // In a row or column: takes a share of the room that the others leave.
  Element&& grow(float share = 1);
  Element&& margin(Insets margin);
  Element&& padding(Insets padding);
  // Its place in the room that its parent gives it.
  Element&& aligned(Align x, Align y = Align::Auto);
  Element&& centered() { return aligned(Align::Center, Align::Center); }
  // Out of the flow: anchored to the parent's frame, or covering it.
  Element&& floating(Align x = Align::Stretch, Align y = Align::Stretch, Vec2 offset = {});
  // Out of the flow: `pivot` stands at the object's position in its parent.
  Element&& pinned(Vec2 pivot = {0.5F, 0.5F}, Vec2 position = {});
  // Out of its parent altogether: covers the canvas, in front of all on lower layers.
  Element&& overlay(int layer);
  Element&& pivot(Vec2 pivot);
  Element&& clipping();

  // Draws the sprite or the colour across its box, behind its children.
  Element&& backed(const Sprite& sprite, Color tint = {});
  Element&& filled(Color color);
  // Sets the colour of its image.
  Element&& colored(Color color);
  Element&& onTap(Action action);

 private:
  template <class Rule, class Value>
  Element&& set(Rule Layout::*rule, const Value& value) {
    node_->editLayout().*rule = value;
    return std::move(*this);
  }
  void append(Element child);
  void append(std::vector<Element> children);

  std::unique_ptr<Node> node_;
};

// An element whose object carries a behaviour, for a layout to bind references and handlers to.
template <class T>
class Scripted : public Element {
 public:
  explicit Scripted(std::string name)
      : Element(std::move(name)), behaviour_(&node().template add<T>()) {}

  T* operator->() const { return behaviour_; }
  T& operator*() const { return *behaviour_; }

  // A handler that calls an operation of the behaviour with these arguments.
  template <class Operation, class... Arguments>
  Action call(Operation operation, Arguments... arguments) const {
    return [behaviour = behaviour_, operation, arguments...] {
      (behaviour->*operation)(arguments...);
    };
  }

 private:
  T* behaviour_;
};

Node& mount(Node& parent, Element element);
template <class T>
T& mount(Node& parent, Element element) {
  return mount(parent, std::move(element)).template get<T>();
}

// How a container arranges its children; see Layout.
struct Arrangement {
  float gap = 0;
  Insets padding = {};
  Align align = Align::Auto;
  Align justify = Align::Start;
};

Element container(Flow flow, const Arrangement& arrangement, int columns = 1);

// Children lie on top of each other, each filling it unless it has a size or an alignment.
template <class... Children>
Element stack(const Arrangement& arrangement, Children&&... children) {
  return container(Flow::Stack, arrangement).with(std::forward<Children>(children)...);
}
template <class... Children>
Element row(const Arrangement& arrangement, Children&&... children) {
  return container(Flow::Row, arrangement).with(std::forward<Children>(children)...);
}
template <class... Children>
Element column(const Arrangement& arrangement, Children&&... children) {
  return container(Flow::Column, arrangement).with(std::forward<Children>(children)...);
}
template <class... Children>
Element grid(int columns, const Arrangement& arrangement, Children&&... children) {
  return container(Flow::Grid, arrangement, columns).with(std::forward<Children>(children)...);
}

// The elements that `make` gives for 0 to count - 1.
std::vector<Element> each(int count, const std::function<Element(int)>& make);

Element spacer();
Element image(const Sprite& sprite = {}, Fit fit = Fit::Contain);
Element label(const TextStyle& style, std::string text = {});
// Takes taps and shows nothing.
Element tapArea(Action action);
// In a column, give it `grow()` or a height.
Element scrollView(Element content, Axis axis = Axis::Vertical);

}  // namespace platform
