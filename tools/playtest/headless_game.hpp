#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/game.hpp"
#include "platform/audio/silent_audio.hpp"
#include "platform/support/random.hpp"
#include "playtest/driver.hpp"

namespace playtest {

struct Setup {
  farshore::GameOptions game;
  std::uint64_t seed = 1;
  std::string deviceLanguage = "en";
  DateTime now{2027, 1, 31, 9};
};

// The shipped settings, on a profile that is written without waiting for the disk.
Setup shippedSetup(const std::filesystem::path& profile);

// The real game with no window, on a driven clock. The tables must have been loaded.
class HeadlessGame final : public Driver {
 public:
  explicit HeadlessGame(const Setup& setup);

  // Taps through the first-run pages, if they come, and waits for the scene after the title.
  void passTitle(const std::string& nickname = "Tester");
  // Taps away the tutorial and the quest alarm for as long as either shows.
  void skipIntroductions();
  // Both, which leaves the sales screen free.
  void start();

  void step() override;
  Runtime& runtime() override { return game_.runtime(); }

  DrivenClock clock;
  SeededRandom random;
  SilentAudio audio;
  RecordingDevice device;

 private:
  farshore::Game game_;
};

}  // namespace playtest
