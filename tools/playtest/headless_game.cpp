/*
 * Runs the game on a clock of its own that moves only with step(), so long waits take no longer
 * than their frames take to compute. start() answers the pages of the title until the launch is
 * over, then closes the tutorial and the quest alarms that follow.
 */
#include "playtest/headless_game.hpp"

#include "platform/support/asset_directory.hpp"

namespace playtest {
namespace {

constexpr float kLongestLaunch = 30;
constexpr int kMostIntroductionTaps = 60;

// Any other language gets the English button: "fr" gives "English".
std::string languageButton(const std::string& code) {
  if (code == "ko") return "Korean";
  return code == "ja" ? "Japanese" : "English";
}

}  // namespace

Setup shippedSetup(const std::filesystem::path& profile) {
  return {.game = {.profile = profile,
                   .settings = farshore::loadSettings(assetDirectory() / "settings.json"),
                   .disk = {.flushes = false}}};
}

HeadlessGame::HeadlessGame(const Setup& setup)
    : clock(setup.now),
      random(setup.seed),
      audio(assetDirectory(), clock),
      device(setup.deviceLanguage),
      game_(setup.game, {clock, random, audio, device}) {}

void HeadlessGame::step() {
  // The clock goes first, so the game sees the time of the frame being played.
  clock.advance(kFrameTime);
  game_.step(kFrameTime);
}

void HeadlessGame::passTitle(const std::string& nickname) {
  // Counted on the game's clock: 30 seconds are 1800 frames.
  const double deadline = clock.monotonicSeconds() + kLongestLaunch;
  while (game_.isLaunching()) {
    if (device.quitRequested()) throw Failure("the game quit at the title");
    if (clock.monotonicSeconds() > deadline) throw Failure("the game stays at the title");
    // Reacts to whichever page is shown, so pages that do not appear are simply passed over.
    if (isShown("LanguagePage")) {
      tap("LanguagePage/" + languageButton(device.systemLanguage()));
    } else if (isShown("TermsPage")) {
      tap("TermsPage/Next");
    } else if (isShown("NicknamePage")) {
      tap("NicknamePage/Field");
      type(nickname);
      tap("NicknamePage/Next");
    }
    wait(0.1F);
  }
}

void HeadlessGame::skipIntroductions() {
  for (int taps = 0; taps < kMostIntroductionTaps; ++taps) {
    wait(0.1F);
    // The recovery prompt is closed only while a tutorial or an alarm is there too; alone, it is
    // left open.
    if (isShown("Tutorial/Skip") || isShown("QuestAlarm")) tapIfShown("Recovery/Ok");
    if (tapIfShown("Tutorial/Skip")) continue;
    if (!tapIfShown("QuestAlarm/Close")) return;
    waitUntil([this] { return !isShown("QuestAlarm"); }, 1);  // It takes a moment to fly away.
  }
  throw Failure("the tutorial or the quest alarm does not close");
}

void HeadlessGame::start() {
  passTitle();
  skipIntroductions();
}

}  // namespace playtest
