#pragma once

#include <fmt/format.h>

#include "playtest/headless_game.hpp"
#include "tables/enums.hpp"

namespace playtest::autoplay {

// The player's only way to change the game: taps and drags on its controls.
class Hands {
 public:
  explicit Hands(HeadlessGame& game) : game_(game) {}

  template <class... Parts>
  void tap(fmt::format_string<Parts...> name, Parts&&... parts) {
    game_.tap(fmt::format(name, std::forward<Parts>(parts)...));
  }
  // Taps at once, for what moves or may be gone in a moment. False if it is not within reach.
  bool snatch(std::string_view name);
  // Waits for a button that comes at the end of a show, and taps it.
  void closeWhenReady(std::string_view button);
  void dragSlider(std::string_view name, double fraction);
  bool sees(std::string_view name) { return game_.isShown(name); }

  void goTo(int mainScreen);
  // Puts away quest alarms, tutorials and the request for a review.
  void dismissPrompts();
  // From wherever the game stands, the title included, to the free sales screen.
  void returnToSales();

  int districtInView(farshore::tKingdomTribe tribe);
  void turnTo(farshore::tKingdomTribe tribe, int district);
  void openTown(farshore::tKingdomTribe tribe, int district);
  void openStore(int storeID);
  void closeTown() { tap("TownPanel/Close"); }

 private:
  HeadlessGame& game_;
};

char plotLetterOf(int storeID);

}  // namespace playtest::autoplay
