/*
 * Lays out, paints and hit-tests interface trees. A canvas is handled as a pile of sheets, its own
 * object first and the sorted overlays after it; all are arranged before painting goes through
 * them forwards or hit-testing backwards. The free functions convert between an object's space and
 * the screen, and arrange the sheet that the object stands on before they read its box.
 */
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

bool isOverlay(const Node& node) { return node.layout().placement == Placement::Overlay; }

// Goes into overlays as well, so one can hold another. The paint and hit walks skip overlays among
// the children, so an overlay is reached only as a sheet of its own.
void collectOverlays(const Node& node, std::vector<Node*>& overlays) {
  for (const auto& child : node.children()) {
    if (!child->isShown()) continue;
    if (isOverlay(*child)) overlays.push_back(child.get());
    if (!child->layout().clips) collectOverlays(*child, overlays);
  }
}

void paintChildren(const Node& node, const Painter& painter, bool culls);

void paintNode(const Node& node, const Painter& parent, bool culls) {
  const Painter painter = parent.inside(node);
  const Rect box = boxOf(node);
  // Leaving a node out drops its whole subtree, so culling starts only below a box that clips.
  if (painter.isInvisible() || (culls && !painter.canShow(box.inset(-kOverhang)))) return;

  const auto* graphic = dynamic_cast<const Graphic*>(node.visual());
  if (graphic) graphic->paint(painter, box);
  const bool clips = node.layout().clips;
  paintChildren(node, clips ? painter.clippedTo(box) : painter, culls || clips);
  // Uses the painter without this box's own clip, so a graphic may draw over its edge here.
  if (graphic) graphic->paintOverChildren(painter, box);
}

void paintChildren(const Node& node, const Painter& painter, bool culls) {
  for (const auto& child : node.children()) {
    if (child->isShown() && !isOverlay(*child)) paintNode(*child, painter, culls);
  }
}

// Searches front to back: children from last to first, then the node itself. A point outside the
// box can still hit a child that stands beyond it, unless the box clips.
Node* solidIn(Node& node, Vec2 pointInParent) {
  const Vec2 point = node.localTransform().inverse()(pointInParent);
  const bool inside = boxOf(node).contains(point);
  if (!inside && node.layout().clips) return nullptr;
  for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
    if (!(*child)->isShown() || isOverlay(**child)) continue;
    if (Node* found = solidIn(**child, point)) return found;
  }
  return inside && node.solid ? &node : nullptr;
}

// A visual of any kind ends the descent, so a canvas is found only below objects without one, and
// not inside another canvas.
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

// Lays out, on the way, everything that the answer depends on.
Transform localToScreen(const Node& node) {
  if (touchParent(node) && !dynamic_cast<const Canvas*>(node.visual())) {
    // A statement of its own, because this call does the arranging: within one expression
    // localTransform() might be read before it.
    const Transform parent = localToScreen(*node.parent());
    return parent * node.localTransform();
  }
  const auto* canvas = node.findInParents<Canvas>();
  if (!canvas) throw std::logic_error("An interface object stands in no canvas");
  arrange(node, Rect::ofSize(canvas->size()));
  return canvas->toScreen() * node.localTransform();
}

}  // namespace

float Canvas::screenPixelsPerUnit() const {
  const Vec2 screen = camera().screenSize;
  // A 1920 x 1080 screen with a 960 x 1080 reference has ratios 2 and 1; a match of 0.5 gives 1.5
  // pixels per unit and a canvas of 1280 x 720.
  return std::lerp(screen.x / referenceSize.x, screen.y / referenceSize.y, match);
}

Vec2 Canvas::size() const { return camera().screenSize / screenPixelsPerUnit(); }

Transform Canvas::toScreen() const {
  return Transform::of({}, {screenPixelsPerUnit(), screenPixelsPerUnit()});
}

std::vector<Node*> Canvas::overlays() const {
  std::vector<Node*> overlays;
  collectOverlays(node(), overlays);
  std::ranges::sort(overlays, {}, [](const Node* overlay) {
    // The layer decides first; shownSerial() only breaks ties within a layer.
    return std::pair(overlay->layout().layer, overlay->shownSerial());
  });
  return overlays;
}

std::vector<Node*> Canvas::laidOutSheets() const {
  std::vector<Node*> sheets = overlays();
  sheets.insert(sheets.begin(), &node());
  for (const Node* sheet : sheets) arrange(*sheet, Rect::ofSize(size()));
  return sheets;
}

void Canvas::paint(const Painter& screen) const {
  const Painter painter = screen.inSpace(toScreen());
  for (const Node* sheet : laidOutSheets()) paintNode(*sheet, painter, false);
}

Node* Canvas::solidAt(Vec2 screenPoint) const {
  const std::vector<Node*> sheets = laidOutSheets();
  for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) {
    if (Node* found = solidIn(**sheet, screenPoint / screenPixelsPerUnit())) return found;
  }
  return nullptr;
}

// The null for an overlay also ends the climb in localToScreen(), since an overlay is placed in
// the canvas and not in its parent.
Node* touchParent(const Node& node) { return isOverlay(node) ? nullptr : node.parent(); }

std::vector<const Canvas*> shownCanvases(const Node& root) {
  std::vector<const Canvas*> canvases;
  collectCanvases(root, canvases);
  // Stable, so canvases of equal order keep their order in the tree.
  std::ranges::stable_sort(canvases, {}, &Canvas::order);
  return canvases;
}

Vec2 sizeOf(const Node& node) {
  // Called only for the arranging it does; the transform is dropped.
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
  // Outside Pinned, the position is an offset from the place the layout gave. With a frame at x
  // 100, 40 wide, a pivot of 0.5 and a target of 200, it becomes 200 - 120 = 80.
  node.position -= frame.origin() + frame.size() * node.layout().pivot;
}

}  // namespace platform
