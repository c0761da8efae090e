#include "clerks/ability_table.hpp"

#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {
namespace {

struct AbilityLook {
  const char* name;  // Of its icon and of its line.
  int caption;
};

constexpr std::array<AbilityLook, kAbilityCount> kLooks{
    {{"buyAmount", 0}, {"tradeSpeed", 3}, {"coolLuck", 1}, {"diaTip", 4}}};
constexpr int kSecondsText = 5;

}  // namespace

void AbilityValues::show(const ClerkAbilities& abilities, const std::string& gap) const {
  const std::string seconds = uiText(tUiCategory::localize_Commun, kSecondsText);
  labels[0]->setText(StringEx::Concat("+", gap, abilities.buyAmount));
  labels[1]->setText(StringEx::Concat("-", gap, abilities.secondsSaved, seconds));
  labels[2]->setText(StringEx::Concat("+", gap, abilities.likeAbility, "%"));
  labels[3]->setText(StringEx::Concat("+", gap, abilities.diaTip));
}

Element particularLine(const Sprite& icon, std::string caption, Element value) {
  return inset(row({.gap = 12}, image(icon).size(40),
                   label(font::kCaption.sized(24), std::move(caption)).grow(), std::move(value)));
}

Element abilityLine(int ability, Element value) {
  const AbilityLook& look = kLooks.at(ability);
  return particularLine(icon(look.name), uiText(tUiCategory::ui_KingdomInfo, look.caption), std::move(value))
      .named(look.name);
}

}  // namespace farshore
