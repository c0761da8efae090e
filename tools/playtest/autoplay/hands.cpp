/*
 * Turns the player's intentions into taps, drags and waits on the running game. The larger moves
 * build on the smaller ones: opening a store opens its town, which turns the stand to the right
 * district, which first goes to the sales screen. Prompts are put away after the moves that may
 * bring them up, so that the next tap finds its control.
 */
#include "playtest/autoplay/hands.hpp"

#include "core/hud/hud_manager.hpp"
#include "core/hud/main_screens.hpp"
#include "core/theme/popup.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/slider.hpp"
#include "playtest/autoplay/holdings.hpp"

namespace playtest::autoplay {
namespace {

constexpr int kMostPopups = 12;
constexpr int kMostLooks = 10;
constexpr float kClosingSeconds = 0.5F;

}  // namespace

// The last digit of the ID gives the plot, so store 12 has the letter C.
char plotLetterOf(int storeID) { return static_cast<char>('A' + storeID % 10); }

bool Hands::snatch(std::string_view name) {
  for (const Node* node : game_.findAll(name)) {
    if (const auto point = Driver::reachablePoint(*node)) {
      game_.tap(*point);
      return true;
    }
  }
  return false;
}

void Hands::closeWhenReady(std::string_view button) {
  // Looks up to ten times, half a second apart, which makes five seconds at most.
  for (int looks = 0; looks < kMostLooks && !snatch(button); ++looks) game_.wait(kClosingSeconds);
  if (sees(button)) game_.tap(button);
}

void Hands::dragSlider(std::string_view name, double fraction) {
  // The node of the slider's fill stands for the whole track. On a track 200 wide that starts at
  // 100, a fraction of 0.25 ends the drag at 150.
  const Rect track = screenRect(game_.find(name).get<Slider>().fill->node());
  game_.drag(track.center(),
             {track.x + track.width * static_cast<float>(fraction), track.center().y});
}

void Hands::goTo(int mainScreen) {
  if (UI_FixedManager::Instance().ActiveCheck_MainCategory(mainScreen)) return;
  tap("BottomBar/Tab{}", mainScreen);
  dismissPrompts();
}

// Declining a review may uncover another prompt, so the loop looks again until no review was there
// to decline.
void Hands::dismissPrompts() {
  do {
    if (sees("QuestAlarm") || sees("Tutorial")) game_.skipIntroductions();
  } while (game_.tapIfShown("Review/Decline"));
}

void Hands::returnToSales() {
  game_.start();
  // The limit ends the loop even if a pop-up does not close.
  for (int closed = 0; closed < kMostPopups && topmostPopup(); ++closed) {
    game_.back();
    game_.wait(kClosingSeconds);
  }
  goTo(screen::kSales);
  game_.tapIfShown("StandChoice/Cancel");
}

int Hands::districtInView(tKingdomTribe tribe) {
  // The screen counts districts from 1, the code from 0.
  return std::stoi(game_.textOf(fmt::format("Stands/{}/District", enumName(tribe)))) - 1;
}

void Hands::turnTo(tKingdomTribe tribe, int district) {
  goTo(screen::kSales);
  // The sign gives the direction: from district 2 to 0 makes -2, thus two taps on "Previous".
  const int pages = district - districtInView(tribe);
  for (int page = 0; page < std::abs(pages); ++page) {
    tap("Stands/{}/{}", enumName(tribe), pages > 0 ? "Next" : "Previous");
  }
}

void Hands::openTown(tKingdomTribe tribe, int district) {
  turnTo(tribe, district);
  tap("Stands/{}/Town", enumName(tribe));
  dismissPrompts();
}

void Hands::openStore(int storeID) {
  openTown(store(storeID).t_KingdomTribe, store(storeID).districtNum);
  tap("TownPanel/StoreTab{}", plotLetterOf(storeID));
}

}  // namespace playtest::autoplay
