/*
 * Presents the pages that the local services ask for. On creation it registers itself as their
 * presenter; each request then builds a page and passes it to open, which mounts it, attaches the
 * caller's callback and shows it.
 */
#include "shop/service_pages/service_pages.hpp"

#include "core/theme/popup.hpp"
#include "core/view/screen_fitting.hpp"
#include "platform/host.hpp"
#include "platform/services/services.hpp"
#include "shop/service_pages/ad_placard.hpp"
#include "shop/service_pages/leaderboard_page.hpp"
#include "shop/service_pages/store_sheet.hpp"

namespace farshore {

Element ServicePages::build() {
  return designCanvas(Scripted<ServicePages>("Services"), layerNumber(Layer::Service));
}

void ServicePages::onCreated() {
  stage().keepAcrossScenes(node());
  host().services.setPresenter(this);
}

void ServicePages::showStoreSheet(const Product& product, std::function<void(bool)> close) {
  open(buildStoreSheet(product), std::move(close));
}

void ServicePages::showAd(float seconds, std::function<void(bool)> close) {
  open(AdPlacard::build(seconds), std::move(close));
}

// The game has one board.
void ServicePages::showLeaderboard(const std::string& /*board*/, std::optional<std::int64_t> best) {
  // The board has no answer to give, so the callback is left empty and close skips it.
  open(buildLeaderboardPage(best), {});
}

void ServicePages::open(Element page, std::function<void(bool)> close) {
  // Each page passed in must carry a ServicePage or a class derived from it, since the callback is
  // set through that type.
  auto& opened = mount<ServicePage>(node(), std::move(page));
  // Attached before show, so that the page can already answer when it appears.
  opened.onClosed = std::move(close);
  opened.show();
}

}  // namespace farshore
