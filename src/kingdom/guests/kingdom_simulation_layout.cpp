/*
 * Puts a kingdom's node tree together and fits it to the band of screen it is given. build()
 * creates the background, stores, people, lost articles and border as children and binds the four
 * controllers to fields of the component. fitToStrip() relies on that tree: it moves the node,
 * then hands the same strip to the sorting group, the border and the people controller, so that
 * they agree on where the kingdom ends.
 */
#include "core/theme/palette.hpp"
#include "kingdom/guests/guest_crowd.hpp"
#include "kingdom/guests/kingdom_simulation.hpp"
#include "kingdom/lost_articles/lost_articles.hpp"
#include "kingdom/scenery/scenery.hpp"
#include "kingdom/scenery/store_plots.hpp"
#include "kingdom/view/street.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/painter.hpp"

namespace farshore {
namespace {

constexpr Color kClosedTint = Color::rgb(0xbcb4b4);
constexpr float kBorderThickness = street::extent(0, 2).y;
// The share of a tall strip's extra height that goes to the sky. The ground picture has more of it.
constexpr float kSkyShare = 0.65F;

// A kingdom's half of the ink lines that part it from its neighbours.
class StripBorder final : public WorldVisual {
 public:
  StripBorder() { order = street::kBorder; }

  void paint(const Painter& painter) const override {
    // Each bar straddles its edge, with one thickness on either side, so the inner half is this
    // kingdom's share of the line.
    for (const float y : {strip.y, strip.bottom()}) {
      painter.fill({strip.x, y - kBorderThickness, strip.width, 2 * kBorderThickness}, color::kInk);
    }
  }

  Rect strip;
};

}  // namespace

Element kingdomComponent::build() {
  Scripted<kingdomComponent> self("Kingdom");
  self.node().add<SortingGroup>().lowerInFront = true;
  return self.with(kingdomBGControler::build().bind(&self->com_bgControler),
                   StoreControler::build().bind(&self->com_storeControler),
                   peopleControler::build().bind(&self->com_peopleControler),
                   lostArticleController::build().bind(&self->com_LostArticle),
                   Element("Border").carrying<StripBorder>());
}

void kingdomComponent::fitToStrip(const Rect& onScreen) {
  Rect strip = camera().toScreen().inverse().bounds(onScreen);
  // A share of 0.5 would centre the street in the strip. With 0.65, an extra height of 2 units
  // puts the node 2 * 0.15 = 0.3 units off the centre.
  const float extraHeight = strip.height - street::kSize.y / street::kPixelsPerUnit;
  node().position.y = strip.center().y - extraHeight * (kSkyShare - 0.5F);

  // From here on the strip is relative to the node, so this has to follow the change of position.
  strip.y -= node().position.y;
  node().get<SortingGroup>().clip = strip;
  node().findInChildren<StripBorder>()->strip = strip;
  com_peopleControler->hideEdgesBehind(strip);
}

void kingdomComponent::dimWhileClosed() {
  node().tint = isKingdomOpen ? Color::white() : kClosedTint;
}

}  // namespace farshore
