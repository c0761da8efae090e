/*
 * Stacks the prize over a centred sunburst of 280, which reaches 25 past the 230 height above and
 * below.
 */
#include "office/showcase.hpp"

#include "core/theme/widgets.hpp"

namespace farshore {

Element showcase(Image** prize, const Sprite& sprite) {
  return stack(
             {},
             image(loadSprite("Sprite/Card/rays")).size(280).floating(Align::Center, Align::Center),
             picture(prize, 160, sprite).centered())
      .height(230);
}

}  // namespace farshore
