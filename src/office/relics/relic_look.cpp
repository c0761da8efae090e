#include "office/relics/relic_look.hpp"

#include "core/theme/widgets.hpp"

namespace farshore {

Element relicFrame(Image** relic) {
  constexpr Color kLilac = Color::rgb(0xdccbf2);
  return stack({.padding = 10}, image(loadSprite("Sprite/Card/glow")).floating(),
               image().bind(relic))
      .backed(chrome("outlined"), kLilac);
}

}  // namespace farshore
