/*
 * Turns a placing and a sprite into an element with its own renderer, swaps that renderer's sprite
 * later, and sorts a whole node's pictures as one at the standing layer.
 */
#include "kingdom/view/street.hpp"

namespace farshore::street {

Element picture(std::string name, const Placing& placing, const Sprite& sprite) {
  Element element(std::move(name));
  element.node().position = placing.position;
  auto& renderer = element.node().add<SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.pivot = placing.pivot;
  renderer.size = placing.size;
  renderer.order = placing.layer;
  return element;
}

void drawAsOne(Node& node) { node.add<SortingGroup>().order = kStanding; }

void showPicture(SpriteRenderer& renderer, const Sprite& sprite) {
  renderer.sprite = sprite;
  renderer.show();
}

}  // namespace farshore::street
