/*
 * Chooses one picture to stand for a whole pack, looking only at the first goods in it. Diamonds
 * select a numbered hoard by amount, other goods use their big icon, and a gift icon covers an
 * empty pack or goods without an icon.
 */
#include "shop/screen/pack_art.hpp"

#include <algorithm>
#include <array>

#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/theme/chrome.hpp"

namespace farshore {
namespace {

// The diamonds from which each hoard after the first is shown.
constexpr std::array kHoardThresholds{1000, 3000, 5000, 8000, 10000};

}  // namespace

Sprite packArt(const inAppDataComponent::Pack& pack) {
  if (pack.empty()) return icon("gift");
  const auto& [kind, amount] = pack.front();
  if (kind == tInAppGoodsCategory::dia) {
    // Counts the thresholds that are not above the amount, which needs them in ascending order.
    // 999 gives 0 and "pack1", 1000 gives 1 and "pack2", and 10000 gives 5 and "pack6". A new
    // threshold therefore needs one more picture.
    const auto hoard =
        std::ranges::upper_bound(kHoardThresholds, amount) - kHoardThresholds.begin();
    return screenArt("pack" + std::to_string(hoard + 1));
  }
  const Sprite* picture =
      sprites().gr_icons->dic_bigGoods.find(inAppDataComponent::translate_InAppGoodsToGoods(kind));
  return picture ? *picture : icon("gift");
}

}  // namespace farshore
