/*
 * Finds the badge nodes of a scene and shows or hides them by kind. `gatherBadges` has to run
 * before `set_Initialize`, which needs a badge for each kind. After that, a kind has a flag and a
 * node, which can be switched together or one after the other.
 */
#include "core/alerts/badges.hpp"

#include <stdexcept>

#include "core/shortcuts.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {
namespace {

constexpr float kPopSeconds = 0.35F;

}  // namespace

Element aniExclamation::build(tExclamation kind) {
  Element badge = cornerBadge().named("Badge").hidden();
  badge.node().add<aniExclamation>().kind_ = kind;
  return badge;
}

void aniExclamation::onShown() { popIn(node(), kPopSeconds, Ease::InBack); }

// Walks the whole tree below `root`. If two badges have the same kind, the one visited last is
// kept.
void exclamationManager::gatherBadges(const Node& root) {
  if (const auto* badge = root.find<aniExclamation>()) {
    Image_exclamation.at(static_cast<std::size_t>(badge->kind_)) = &root.get<Image>();
  }
  for (const auto& child : root.children()) gatherBadges(*child);
}

void exclamationManager::set_Initialize() {
  for (const tExclamation kind : kEnumValues<tExclamation>) {
    Image* badge = Image_exclamation.at(static_cast<std::size_t>(kind));
    if (!badge) throw std::logic_error("the scene has no badge for " + enumName(kind));
    dic_Exclamation.add(kind, &badge->node());
    dic_isExclamationCheck.add(kind, false);
    badge->hide();
  }
  // Set last, so that the switches stay without effect until each kind has its entries.
  isInitialize = true;
}

void exclamationManager::swtich_On_Exclamation(tExclamation t) { switchBadge(t, true); }
void exclamationManager::swtich_Off_Exclamation(tExclamation t) { switchBadge(t, false); }

// Sets flag and badge together, while `isTrue_Exclamation` leaves the badge for
// `isExclamationCheck` to show.
void exclamationManager::switchBadge(tExclamation kind, bool on) {
  if (!isInitialize) return;
  dic_isExclamationCheck.at(kind) = on;
  dic_Exclamation.at(kind)->setShown(on);
}

void exclamationManager::isTrue_Exclamation(tExclamation t) {
  if (isInitialize) dic_isExclamationCheck.at(t) = true;
}

void exclamationManager::isExclamationCheck(tExclamation t) {
  if (isInitialize && dic_isExclamationCheck.at(t)) dic_Exclamation.at(t)->show();
}

}  // namespace farshore
