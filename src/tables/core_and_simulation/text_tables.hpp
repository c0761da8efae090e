#pragma once

#include "tables/row_view.hpp"

namespace farshore {

// Every text of the main scene, by category and number.
FARSHORE_TABLE(UiLocalize, (int, ID), (string, ko), (string, en), (string, jp),
               (tUiCategory, tUiCategory));

// The texts of the title scene and its first-run pages, by row position.
FARSHORE_TABLE(mainSceneLocalize, (int, ID), (string, ko), (string, en), (string, jp));

// The wording of the post box's mails; the first row of each kind is used.
FARSHORE_TABLE(mailContentLocalize, (int, ID), (string, ko), (string, en), (string, jp),
               (tMail, tMail));

}  // namespace farshore
