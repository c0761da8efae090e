/*
 * Builds one hidden, stretched picture for each main screen that has one, and swaps them by screen
 * number.
 */
#include "core/view/backgrounds.hpp"

#include "core/theme/chrome.hpp"

namespace farshore {

Element UI_BackgroundManager::build() {
  Scripted<UI_BackgroundManager> self("Backgrounds");
  const auto background = [&](int number, std::string_view art) {
    return image(screenArt(art), Fit::Stretch)
        .hidden()
        .bind(&self->Array_MainUI_BackGrounds[number]);
  };
  return self.with(background(screen::kClerks, "clerks"),
                   background(screen::kWholesale, "wholesale"),
                   background(screen::kOffice, "office"), background(screen::kShop, "shop"));
}

void UI_BackgroundManager::change_BackgroundUI(int activeFalseID, int activeTrueID) {
  // A screen without a picture has a null entry and is skipped. Hiding comes first, so that
  // passing the same number twice leaves its picture shown; a number outside the array makes at()
  // throw.
  if (Node* old = Array_MainUI_BackGrounds.at(activeFalseID)) old->hide();
  if (Node* next = Array_MainUI_BackGrounds.at(activeTrueID)) next->show();
}

}  // namespace farshore
