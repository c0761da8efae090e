#include "platform/ui/canvas.hpp"

#include <stdexcept>

#include "platform/render/camera.hpp"
#include "platform/render/painter.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/layout_pass.hpp"

namespace platform {
namespace {

// How far badges and shadows may hang over the box of a row that has been scrolled out of sight.
constexpr float kOverhang = 40;

Rect boxOf(const Node& node) { return Rect::ofSize(node.layoutResult().frame.size()); }

void paintChildren(const Node& node, const Painter& painter, bool culls);

void paintNode(const Node& node, const Painter& parent, bool culls) {
  const Painter painter = parent.inside(node);
  const Rect box = boxOf(node);
  if (painter.isInvisible() || (culls && !painter.canShow(box.inset(-kOverhang)))) return;

  const auto* graphic = dynamic_cast<const Graphic*>(node.visual());
  if (graphic) graphic->paint(painter, box);
  const bool clips = node.layout().clips;
  paintChildren(node, clips ? painter.clippedTo(box) : painter, culls || clips);
  if (graphic) graphic->paintOverChildren(painter, box);
}

void paintChildren(const Node& node, const Painter& painter, bool culls) {
  for (const auto& child : node.children()) {
    if (child->isShown()) paintNode(*child, painter, culls);
  }
}

Node* solidBelow(const Node& parent, Vec2 point) {
  for (auto child = parent.children().rbegin(); child != parent.children().rend(); ++child) {
    Node& node = **child;
    if (!node.isShown()) continue;
    const Vec2 local = node.localTransform().inverse()(point);
    const bool inside = boxOf(node).contains(local);
    if (!inside && node.layout().clips) continue;
    if (Node* found = solidBelow(node, local)) return found;
    if (inside && node.solid) return &node;
  }
  return nullptr;
}

void collectCanvases(const Node& node, std::vector<const Canvas*>& canvases) {
  for (const auto& child : node.children()) {
    if (!child->isShown()) continue;
    if (!child->visual()) {
      collectCanvases(*child, canvases);
    } else if (const auto* canvas = dynamic_cast<const Canvas*>(child->visual())) {
      canvases.push_back(canvas);
    }
  }
}

Transform localToScreen(const Node& node) {
  if (const auto* canvas = dynamic_cast<const Canvas*>(node.visual())) {
    canvas->updateLayout();
    return canvas->toScreen();
  }
  if (!node.parent()) throw std::logic_error("An interface object stands in no canvas");
  const Transform parent = localToScreen(*node.parent());
  return parent * node.localTransform();
}

}  // namespace

float Canvas::screenPixelsPerUnit() const {
  const Vec2 screen = camera().screenSize;
  return std::lerp(screen.x / referenceSize.x, screen.y / referenceSize.y, match);
}

Vec2 Canvas::size() const { return camera().screenSize / screenPixelsPerUnit(); }

Transform Canvas::toScreen() const {
  return Transform::of({}, {screenPixelsPerUnit(), screenPixelsPerUnit()});
}

void Canvas::updateLayout() const { arrange(node(), Rect::ofSize(size())); }

void Canvas::paint(const Painter& screen) const {
  updateLayout();
  paintChildren(node(), screen.inSpace(toScreen()), false);
}

Node* Canvas::solidAt(Vec2 screenPoint) const {
  updateLayout();
  return solidBelow(node(), screenPoint / screenPixelsPerUnit());
}

std::vector<const Canvas*> shownCanvases(const Node& root) {
  std::vector<const Canvas*> canvases;
  collectCanvases(root, canvases);
  std::ranges::stable_sort(canvases, {}, &Canvas::order);
  return canvases;
}

Vec2 sizeOf(const Node& node) {
  localToScreen(node);
  return boxOf(node).size();
}

Rect screenRect(const Node& node) {
  const Transform toScreen = localToScreen(node);
  return toScreen.bounds(boxOf(node));
}

Vec2 screenToLocal(const Node& node, Vec2 screenPoint) {
  return localToScreen(node).inverse()(screenPoint);
}

void moveToScreenPoint(Node& node, Vec2 screenPoint) {
  node.position = screenToLocal(*node.parent(), screenPoint);
  if (node.layout().placement == Placement::Pinned) return;
  const Rect& frame = node.layoutResult().frame;
  node.position -= frame.origin() + frame.size() * node.layout().pivot;
}

}  // namespace platform
