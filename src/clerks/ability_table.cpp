/*
 * Builds the lines that list a clerk's abilities and writes their values. A page makes each line
 * with abilityLine(), binds its value label through reference(), and calls show() once the labels
 * are bound. An ability is known by its index, which must mean the same in both places.
 */
#include "clerks/ability_table.hpp"

#include <array>

#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {
namespace {

struct AbilityLook {
  const char* name;  // Of its icon and of its line.
  int caption;
};

// In the order of reference(): index 1 is the trade speed with caption 3, and its label is
// text_SalesTimeMinusIndex.
constexpr std::array<AbilityLook, kAbilityCount> kLooks{
    {{"buyAmount", 0}, {"tradeSpeed", 3}, {"coolLuck", 1}, {"diaTip", 4}}};
constexpr int kSecondsText = 5;

}  // namespace

// Gives the address of the member pointer, not the label, so that a layout can fill it in. An
// index outside 0 to 3 throws.
Label** AbilityValues::reference(int ability) {
  return std::array{&text_SalesProductIndex, &text_SalesTimeMinusIndex,
                    &text_SalesSucessPercentIndex, &text_DiatipIndex}
      .at(ability);
}

void AbilityValues::show(const ClerkAbilities& abilities, const std::string& gap) const {
  const std::string string_sec = uiText(tUiCategory::localize_Commun, kSecondsText);
  text_SalesProductIndex->setText(StringEx::Concat("+", gap, abilities.buyAmount));
  text_SalesTimeMinusIndex->setText(StringEx::Concat("-", gap, abilities.secondsSaved, string_sec));
  text_SalesSucessPercentIndex->setText(StringEx::Concat("+", gap, abilities.likeAbility, "%"));
  text_DiatipIndex->setText(StringEx::Concat("+", gap, abilities.diaTip));
}

Element particularLine(const Sprite& icon, std::string caption, Element value) {
  return inset(row({.gap = 12}, image(icon).size(40),
                   label(font::kCaption.sized(24), std::move(caption)).grow(), std::move(value)));
}

Element abilityLine(int ability, Element value) {
  const AbilityLook& look = kLooks.at(ability);
  return particularLine(icon(look.name), uiText(tUiCategory::ui_KingdomInfo, look.caption),
                        std::move(value))
      .named(look.name);
}

}  // namespace farshore
