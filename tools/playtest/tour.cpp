/*
 * Walks a fixed route through the game by tapping objects by name. The order matters, since many
 * taps need the panel or tab that an earlier one opened.
 */
#include "playtest/tour.hpp"

#include <initializer_list>

namespace playtest {
namespace {

constexpr int kOtherDistricts = 3;

}  // namespace

void visitEveryScreen(Driver& game) {
  const auto visit = [&](std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      game.tap(name);
      // Gives a pop-up time to appear; the loop below then clears them one by one, so that none
      // covers the next name.
      game.wait(1);
      while (game.tapIfShown("Tutorial/Skip") || game.tapIfShown("QuestAlarm/Close")) game.wait(1);
    }
  };
  for (int district = 0; district < kOtherDistricts; ++district) {
    // Three rounds over three stands make nine taps on Next.
    visit({"Stands/human/Next", "Stands/elf/Next", "Stands/orc/Next"});
  }
  visit({"Stands/human/Town", "TownPanel/StoreTabA", "TownPanel/Close"});
  visit({"TopBar/Storage", "Storage/RelicsTab", "Storage/Close"});
  visit({"TopBar/Mail", "PostBox/Close", "TopBar/Rank", "Ranking/Close"});
  visit({"BottomBar/Tab0", "Clerk0/Icon", "ClerkInfo/Close", "Draw/DrawTen", "Reveal/Open"});
  // The close button may take longer than the usual second to show, so the route waits up to 20
  // for it.
  game.waitUntil([&] { return game.isShown("Reveal/Close"); }, 20);
  visit({"Reveal/Close", "PromotionTab", "EpicTab", "GuideTab"});
  visit({"BottomBar/Tab1", "Item10101/Order", "OrderSheet/Close", "Wholesale/RelicsTab"});
  visit({"BottomBar/Tab3", "Office/ResearchTab", "Office/ReportTab", "BottomBar/Tab4"});
  visit({"BottomBar/Tab2", "DayControls/Pause", "OpenOptions", "Options/Close", "Resume"});
}

}  // namespace playtest
