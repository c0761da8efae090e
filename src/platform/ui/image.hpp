#pragma once

#include "platform/motion/tween.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {

enum class Fit {
  Contain,  // As large as fits the box, in its own proportions.
  Cover,    // As small as covers the box, cut off at its edges.
  Stretch,  // Sliced sprites always stretch.
  Plain,    // No picture: the box is filled with the colour.
};

// A picture or a plain colour in an interface box.
class Image final : public Graphic {
 public:
  explicit Image(Sprite sprite = {}, Fit fit = Fit::Contain) : fit(fit), sprite_(sprite) {}

  Fit fit;
  Color color;  // Multiplies the picture; the children keep their own colours.
  bool grey = false;

  const Sprite& sprite() const { return sprite_; }
  void setSprite(const Sprite& sprite);
  // How much of it shows, from the left: 0 to 1.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.F, 1.F); }

  Vec2 preferredSize(float maxWidth) const override;
  void paint(const Painter& painter, const Rect& box) const override;

 private:
  Sprite sprite_;
  float fillAmount_ = 1;
};

Tween tweenFill(Image& image, float to, float seconds);

}  // namespace platform
