/*
 * Keeps the tree of objects, in which parents own their children and nodes own their components.
 * Whether a node is shown in the tree follows from its own flag and its parent's; adopting or
 * toggling a node works this out again for its subtree, then has the stage tell the components.
 * Changes that affect layout clear the cached results upwards through the parents. Transforms are
 * not cached but multiplied up the parents on each request.
 */
#include "platform/scene/node.hpp"

#include <fmt/core.h>

#include <boost/core/demangle.hpp>
#include <stdexcept>
#include <utility>

#include "platform/scene/stage.hpp"

namespace platform {

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() = default;

std::string Node::path() const {
  const std::string above = parent_ ? parent_->path() : std::string();
  // Empty names add no slash, so below an unnamed root "a" and its child "b" give "a/b".
  return above.empty() || name_.empty() ? above + name_ : above + '/' + name_;
}

bool Node::isWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Node& Node::addChild(std::string name) { return adopt(std::make_unique<Node>(std::move(name))); }

Node& Node::adopt(std::unique_ptr<Node> child) {
  Node& adopted = *children_.emplace_back(std::move(child));
  // The parent must be set before the refresh, which works out the child's visibility from it.
  adopted.parent_ = this;
  invalidateLayout();
  adopted.refreshShownInTree();
  return adopted;
}

void Node::moveTo(Node& newParent) {
  // A node counts as within itself, so moving it into itself is refused too.
  if (newParent.isWithin(*this)) throw std::logic_error(path() + " cannot be moved below itself");
  // Detaching leaves the shown flags alone, so a move between two shown parents tells the
  // components nothing.
  newParent.adopt(detach());
}

// Needs a parent. Ownership is taken out of the list before the slot is erased, or the erase would
// destroy the node.
std::unique_ptr<Node> Node::detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(siblingIndex());
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  std::exchange(parent_, nullptr)->invalidateLayout();
  return self;
}

std::size_t Node::siblingIndex() const {
  const auto& siblings = parent_->children_;
  return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

void Node::setSiblingIndex(std::size_t index) {
  Node* parent = parent_;
  std::unique_ptr<Node> self = detach();
  auto& siblings = parent->children_;
  // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C.
  // Anything past the end means last, which bringToFront relies on.
  const auto offset = static_cast<std::ptrdiff_t>(std::min(index, siblings.size()));
  siblings.insert(siblings.begin() + offset, std::move(self));
  // Set directly and not through adopt, since visibility is unchanged and detach has already
  // invalidated the parent's layout.
  parent_ = parent;
}

void Node::bringToFront() { setSiblingIndex(parent_->children_.size()); }

void Node::destroy() { stage().destroyAtFrameEnd(*this); }

void Node::setShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  // Without a parent the flag is only remembered, and adopt applies it later.
  if (!parent_) return;
  // Starts at the parent because invalidation stops at a hidden node: when hiding, a start from
  // this one would never reach the parent.
  parent_->invalidateLayout();
  refreshShownInTree();
}

// Every flag of the subtree is settled before anyone is told, since those told may look at them.
void Node::refreshShownInTree() {
  std::vector<Node*> changed;
  collectChanged(changed);
  if (!changed.empty()) stage().announce(changed);
}

void Node::collectChanged(std::vector<Node*>& changed) {
  const bool shownInTree = shown_ && parent_ && parent_->shownInTree_;
  // The children's flags derive from this one, so if it is unchanged the whole subtree is.
  if (shownInTree == shownInTree_) return;
  shownInTree_ = shownInTree;
  // Numbers grow in the order of showing, a parent before its children.
  if (shownInTree) shownSerial_ = ++stage().showings_;
  if (!components_.empty()) changed.push_back(this);
  for (const auto& child : children_) child->collectChanged(changed);
}

// Looks at the nodes' own flags, so it also works on a subtree outside the tree. The visitor must
// not add or remove siblings of a node it is given, as their list is being walked.
void Node::forEachShown(const std::function<void(Node&)>& visit) {
  if (!shown_) return;
  visit(*this);
  for (const auto& child : children_) child->forEachShown(visit);
}

void Node::attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  if (auto* visual = dynamic_cast<Visual*>(component.get())) {
    // Checked before the component is stored, so a refused one is destroyed and the node keeps its
    // first visual.
    if (visual_) throw std::logic_error(path() + " already has something that draws it");
    visual_ = visual;
    invalidateLayout();
  }
  Component& added = *components_.emplace_back(std::move(component));
  // Only the newcomer: one that adds it from its own `onCreated` is told `onShown` after that ends.
  if (shownInTree_) stage().announce(added);
}

void Node::throwMissing(const std::type_info& type) const {
  throw std::logic_error(
      fmt::format("\"{}\" carries no {}", path(), boost::core::demangle(type.name())));
}

Layout& Node::editLayout() {
  invalidateLayout();
  return layout_;
}

void Node::invalidateLayout() {
  for (Node* node = this; node; node = node->parent_) {
    node->layoutResult_.arranged = false;
    node->layoutResult_.measurements = {};
    // A hidden node or an overlay takes no room in its parent, so the results above it still hold.
    if (!node->shown_ || node->layout_.placement == Placement::Overlay) break;
  }
}

Transform Node::localTransform() const {
  const Rect& frame = layoutResult_.frame;
  const Vec2 pivot = frame.size() * layout_.pivot;
  // A card shows nothing of itself past edge-on.
  const float facing = turn == 0 ? 1 : std::max(0.F, std::cos(radians(turn)));
  Transform local =
      Transform::of(frame.origin() + pivot + position, scale * Vec2{facing, 1}, rotation);
  // Moves the origin back so that the pivot stays put under scale and rotation. With the frame at
  // (10, 0), pivot (50, 20) and scale 2, the origin is (60, 20) - (100, 40) = (-40, -20), and the
  // pivot still lands on (60, 20).
  local.origin -= local.direction(pivot);
  return local;
}

Transform Node::worldTransform() const {
  return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

// Carries the position alone through the parent, leaving out this node's layout frame and pivot;
// setWorldPosition reverses exactly this.
Vec2 Node::worldPosition() const {
  return parent_ ? parent_->worldTransform()(position) : position;
}

void Node::setWorldPosition(Vec2 point) {
  position = parent_ ? parent_->worldTransform().inverse()(point) : point;
}

}  // namespace platform
