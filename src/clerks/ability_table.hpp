#pragma once

#include <string>

#include "clerks/data/clerk_forms.hpp"
#include "core/prelude.hpp"

namespace farshore {

// The pages list the abilities in the order of ClerkAbilities.
inline constexpr int kAbilityCount = 4;

// The labels of one clerk's ability values.
struct AbilityValues {
  Label* text_SalesProductIndex = nullptr;
  Label* text_SalesTimeMinusIndex = nullptr;
  Label* text_SalesSucessPercentIndex = nullptr;
  Label* text_DiatipIndex = nullptr;

  // For a layout to bind.
  Label** reference(int ability);

  // `gap` stands between each sign and its number.
  void show(const ClerkAbilities& abilities, const std::string& gap = {}) const;
};

// A line of a clerk's particulars: an icon, a caption, and `value` at the right.
Element particularLine(const Sprite& icon, std::string caption, Element value);
Element abilityLine(int ability, Element value);

}  // namespace farshore
