#pragma once

#include <array>

#include "clerks/data/clerk_forms.hpp"
#include "core/prelude.hpp"

namespace farshore {

// The four abilities, in the order in which the pages list them.
inline constexpr int kAbilityCount = 4;

// The labels of one clerk's four ability values.
struct AbilityValues {
  std::array<Label*, kAbilityCount> labels{};

  // `gap` stands between each sign and its number.
  void show(const ClerkAbilities& abilities, const std::string& gap = {}) const;
};

// A line of a clerk's particulars, with its icon and caption; values are added with `with`.
Element particularLine(const Sprite& icon, std::string caption);
Element abilityLine(int ability);
std::string abilityName(int ability);

}  // namespace farshore
