#pragma once

// What the pages of the order sheet have in common.

#include "core/theme/widgets.hpp"

namespace farshore {

Element pageTitle(Label** title);
Element backButton(Label** caption, Action onClick);

// A step of the order, with a button back and a button on. All steps are of one height, so that
// the buttons stay under the finger.
Element orderStep(Label** title, Element content, Element back, Element onward);

}  // namespace farshore
