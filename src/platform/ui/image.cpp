/*
 * Draws a sprite or a plain colour in an interface box. Painting settles greying and clipping
 * first, then picks a fill, a stretched sprite or one scaled in proportion.
 */
#include "platform/ui/image.hpp"

#include "platform/render/painter.hpp"

namespace platform {

void Image::setSprite(const Sprite& sprite) {
  if (sprite.size() != sprite_.size()) node().invalidateLayout();
  sprite_ = sprite;
}

Vec2 Image::preferredSize(float maxWidth) const {
  if (fit != Fit::Contain || sprite_.isSliced()) return {};
  const Vec2 size = sprite_.size();
  // Only shrinks: 200 x 100 with a maxWidth of 50 becomes 50 x 25.
  return size.x > maxWidth ? size * (maxWidth / size.x) : size;
}

void Image::paint(const Painter& painter, const Rect& box) const {
  Painter brush = grey ? painter.greyed() : painter;
  if (fillAmount_ < 1 || fit == Fit::Cover) {
    brush = brush.clippedTo({box.x, box.y, box.width * fillAmount_, box.height});
  }
  if (fit == Fit::Plain) return brush.fill(box, color);
  if (!sprite_) return;
  if (fit == Fit::Stretch || sprite_.isSliced()) return brush.sprite(sprite_, box, color);

  const Vec2 size = sprite_.size();
  // A 100 x 50 sprite in a 200 x 200 box has ratios 2 and 4: Contain draws it 200 x 100, Cover 400
  // x 200, which the clip above cuts to the box.
  const auto [least, most] = std::minmax({box.width / size.x, box.height / size.y});
  brush.sprite(sprite_, Rect::around(box.center(), size * (fit == Fit::Cover ? most : least)),
               color);
}

Tween tweenFill(Image& image, float to, float seconds) {
  return tweenValue(
      image.node(), [&image] { return image.fillAmount(); },
      [&image](float amount) { image.setFillAmount(amount); }, to, seconds);
}

}  // namespace platform
