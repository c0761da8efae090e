#pragma once

#include <cstddef>
#include <string_view>

#include "core/prelude.hpp"

namespace farshore {

// Whether the launch makes sure that UiLocalize.tsv holds this text. Every text that the code looks
// up or raises as an alert must be one: `uiText` and the alert log an error for any other, so that
// a screen that starts to show a text of its own cannot leave the launch unaware of it.
bool isCheckedAtLaunch(tUiCategory category, int number);

// Refuses UiLocalize.tsv if it lacks a text that the game shows, or holds one twice.
void checkUiTexts();

// Refuses, as the cell just read, a text that the game fills with `count` values, if it names
// another value or leaves a brace open. A text may leave out any of its values.
void requireFillable(std::string_view text, std::size_t count);

// The same for each language of a text of UiLocalize.tsv. Its absence is checkUiTexts' to refuse.
void requireFillableUiText(tUiCategory category, int number, std::size_t count);

}  // namespace farshore
