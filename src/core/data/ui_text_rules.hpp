#pragma once

#include "core/prelude.hpp"

namespace farshore {

// Whether the launch makes sure that UiLocalize.tsv holds this text. Every text that the code looks
// up or raises as an alert must be one: `uiText` and the alert log an error for any other, so that
// a screen that starts to show a text of its own cannot leave the launch unaware of it.
bool isCheckedAtLaunch(tUiCategory category, int number);

// Refuses UiLocalize.tsv if it lacks a text that the game shows, or holds one twice.
void checkUiTexts();

}  // namespace farshore
