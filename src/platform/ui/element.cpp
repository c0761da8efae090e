/*
 * Builds interface trees through chained calls. Each step changes the node that the element owns
 * and hands the same element on as an rvalue. Appending or mounting takes the node out with
 * release(), which gives it to the parent and leaves the element empty. Layout rules are written
 * straight into the node's layout, while pictures, texts and taps are components added to the
 * node.
 */
#include "platform/ui/element.hpp"

#include "platform/ui/scroll_view.hpp"

namespace platform {

Element::Element(std::string name) : node_(std::make_unique<Node>(std::move(name))) {}
// A moved-from element has no node, so it may only be assigned to or destroyed.
Element::Element(Element&&) noexcept = default;
Element& Element::operator=(Element&&) noexcept = default;
Element::~Element() = default;

void Element::append(Element child) { node_->adopt(child.release()); }

void Element::append(std::vector<Element> children) {
  for (Element& child : children) append(std::move(child));
}

Element&& Element::named(std::string name) {
  node_->setName(std::move(name));
  return std::move(*this);
}

Element&& Element::hidden() {
  node_->hide();
  return std::move(*this);
}

Element&& Element::solid() {
  node_->solid = true;
  return std::move(*this);
}

Element&& Element::bind(Node** reference) {
  // The node's address stays the same when the element is moved or released, so the reference
  // outlasts the element.
  if (reference) *reference = node_.get();
  return std::move(*this);
}

Element&& Element::size(float width, float height) { return this->width(width).height(height); }

Element&& Element::width(float width) { return set(&Layout::width, width); }
Element&& Element::height(float height) { return set(&Layout::height, height); }
Element&& Element::grow(float share) { return set(&Layout::grow, share); }
Element&& Element::margin(Insets margin) { return set(&Layout::margin, margin); }
Element&& Element::padding(Insets padding) { return set(&Layout::padding, padding); }
Element&& Element::pivot(Vec2 pivot) { return set(&Layout::pivot, pivot); }
Element&& Element::clipping() { return set(&Layout::clips, true); }

Element&& Element::minSize(float width, float height) {
  return set(&Layout::minSize, Vec2{width, height});
}

Element&& Element::maxWidth(float width) {
  // Both limits share one vector, so the other is carried over and the two calls can be chained in
  // either order.
  return set(&Layout::maxSize, Vec2{width, node_->layout().maxSize.y});
}

Element&& Element::maxHeight(float height) {
  return set(&Layout::maxSize, Vec2{node_->layout().maxSize.x, height});
}

Element&& Element::aligned(Align x, Align y) {
  // Writes both axes: with one argument, y goes back to Auto.
  return set(&Layout::alignX, x).set(&Layout::alignY, y);
}

Element&& Element::floating(Align x, Align y, Vec2 offset) {
  node_->position = offset;
  // Replaces the alignment of an earlier aligned() call, while a later one replaces this.
  return set(&Layout::placement, Placement::Floating).aligned(x, y);
}

Element&& Element::pinned(Vec2 pivot, Vec2 position) {
  node_->position = position;
  return set(&Layout::placement, Placement::Pinned).pivot(pivot);
}

Element&& Element::overlay(int layer) {
  return set(&Layout::placement, Placement::Overlay).set(&Layout::layer, layer);
}

Element&& Element::backed(const Sprite& sprite, Color tint) {
  return carrying<Image>(sprite, Fit::Stretch).colored(tint);
}

Element&& Element::filled(Color color) {
  // The empty sprite is not drawn, since Image::paint() fills the box for Fit::Plain before it
  // looks at the sprite.
  return carrying<Image>(Sprite{}, Fit::Plain).colored(color);
}

Element&& Element::colored(Color color) {
  // The image must already be on the node, so this follows image(), backed() or filled() in a
  // chain.
  node_->get<Image>().color = color;
  return std::move(*this);
}

// No solid() is needed, as a control makes its object solid when it is created.
Element&& Element::onTap(Action action) { return carrying<Button>(std::move(action)); }

Node& mount(Node& parent, Element element) { return parent.adopt(element.release()); }

Element container(Flow flow, const Arrangement& arrangement, int columns) {
  Element element;
  Layout& layout = element.node().editLayout();
  layout.flow = flow;
  layout.gap = arrangement.gap;
  layout.padding = arrangement.padding;
  layout.align = arrangement.align;
  layout.justify = arrangement.justify;
  layout.columns = columns;
  return element;
}

std::vector<Element> each(int count, const std::function<Element(int)>& make) {
  std::vector<Element> elements;
  // A negative count would turn into a huge size here and throw.
  elements.reserve(count);
  for (int i = 0; i < count; ++i) elements.push_back(make(i));
  return elements;
}

Element spacer() { return Element().grow(); }

Element image(const Sprite& sprite, Fit fit) { return Element().carrying<Image>(sprite, fit); }

Element label(const TextStyle& style, std::string text) {
  return Element().carrying<Label>(std::move(text), style);
}

Element tapArea(Action action) {
  Element area;
  // Without this, a press would shift and tint whatever the area holds.
  area.node().add<Button>(std::move(action)).showsPress = false;
  return area;
}

Element scrollView(Element content, Axis axis) {
  Element view;
  view.node().editLayout().scrolls = axis;
  // Clipping keeps rows outside the box from being painted or touched, and lets painting skip
  // them. Being solid makes the gaps between rows take a finger too.
  return view.carrying<ScrollView>().clipping().solid().with(std::move(content));
}

}  // namespace platform
