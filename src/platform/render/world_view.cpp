/*
 * Paints the visible objects below a node in sorted order. One pass through the tree gathers each
 * object that draws itself, together with a painter already in its space; the list is then sorted
 * and painted from back to front. A sorting group is one entry in its parent's list and runs the
 * same two steps on its own children when its turn comes.
 */
#include "platform/render/world_view.hpp"

#include <vector>

#include "platform/render/camera.hpp"
#include "platform/render/painter.hpp"

namespace platform {
namespace {

struct Member {
  const WorldVisual* visual;
  Painter painter;
  float height;
};

void collect(const Node& node, const Painter& painter, float height, std::vector<Member>& members) {
  for (const auto& child : node.children()) {
    if (!child->isShown()) continue;
    const auto* visual = dynamic_cast<const WorldVisual*>(child->visual());
    // Any other kind of visual, such as a canvas, is left out with everything below it.
    if (child->visual() && !visual) continue;
    const Painter inside = painter.inside(*child);
    if (inside.isInvisible()) continue;
    // Height adds up the positions' y from the group down, without regard to scale or rotation.
    if (visual) members.push_back({visual, inside, height + child->position.y});
    // A group gathers its own children when painted; going on here would paint them twice.
    if (!child->children().empty() && !dynamic_cast<const SortingGroup*>(visual)) {
      collect(*child, inside, height + child->position.y, members);
    }
  }
}

void paintMembers(const Node& group, const Painter& painter, bool lowerInFront) {
  std::vector<Member> members;
  collect(group, painter, 0, members);
  // Being stable, the sort keeps tree order for equal keys. With lowerInFront, heights 3 and 1
  // give keys -3 and -1, so the lower one is painted later, in front.
  std::ranges::stable_sort(members, {}, [&](const Member& member) {
    return std::pair(member.visual->order, lowerInFront ? -member.height : 0);
  });
  for (const Member& member : members) member.visual->paint(member.painter);
}

}  // namespace

void SpriteRenderer::paint(const Painter& painter) const {
  const float unit = 1 / camera().spritePixelsPerUnit;
  const Vec2 extent = size.value_or(sprite.size());
  const Vec2 corner = -(extent * pivot);
  // The negative y turns the picture's downward axis into the world's upward one. A 100 by 60
  // sprite with a centred pivot starts at (-50, -30).
  painter.inSpace(Transform::of({}, {unit, -unit}))
      .sprite(sprite, {corner.x, corner.y, extent.x, extent.y}, Color::white(), flash);
}

void SortingGroup::paint(const Painter& painter) const {
  paintMembers(node(), clip ? painter.clippedTo(*clip) : painter, lowerInFront);
}

void paintWorld(const Node& root, const Painter& screen) {
  paintMembers(root, screen.inSpace(camera().toScreen()), false);
}

}  // namespace platform
