/*
 * Plays one named trial in a real window and writes its figures to standard output for the process
 * that started it. The game runs on a clock that WindowedGame moves by hand: by a fixed or given
 * step in step and stepUndrawn, and by the window's own frame times in runFor. The title trial
 * measures the launch itself, while the others first call start to get past it.
 */
#include "footprint/trials.hpp"

#include <chrono>

#include "core/data/tuning.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "footprint/report.hpp"
#include "platform/audio/mixer_audio.hpp"
#include "platform/support/asset_directory.hpp"
#include "platform/window/window.hpp"
#include "playtest/built_out_game.hpp"
#include "playtest/tour.hpp"

namespace footprint {
namespace {

using namespace farshore;

constexpr float kWatchedSeconds = 10;

// The game as its player has it, but with a driver for a finger.
class WindowedGame final : public playtest::Driver {
 public:
  explicit WindowedGame(GameOptions options)
      : game_(std::move(options), {clock_, random_, *audio_, device_}) {}

  void step() override {
    stepUndrawn(kFrameTime);
    window.show(runtime());
  }
  void stepUndrawn(float frameTime) {
    clock_.advance(frameTime);
    game_.step(frameTime);
  }
  Runtime& runtime() override { return game_.runtime(); }

  void start() {
    waitUntil([this] { return !game_.isLaunching(); }, 30);
    // Each pass taps at most one of the two, then waits a second for what follows, until neither
    // is shown.
    do wait(1);
    while (tapIfShown("Tutorial/Skip") || tapIfShown("QuestAlarm/Close"));
  }

  // Runs at the window's own pace, and returns the frame times.
  std::vector<float> runFor(float seconds) {
    std::vector<float> frameTimes;
    window.nextFrame(runtime());
    while (seconds > 0) {
      frameTimes.push_back(window.nextFrame(runtime()).value());
      stepUndrawn(frameTimes.back());
      window.show(runtime());
      seconds -= frameTimes.back();
    }
    return frameTimes;
  }

  Window window{"Farshore", metrics::kDesignSize, findSprite("Sprite/icon/window")};

 private:
  DrivenClock clock_{playtest::Setup{}.now};
  SeededRandom random_{1};
  std::unique_ptr<AudioDevice> audio_ = makeMixerAudio(assetDirectory(), clock_);
  RecordingDevice device_;
  // Must stay last: members are built in order of declaration, and this one takes the four above,
  // dereferencing audio_.
  Game game_;
};

void showTitle(WindowedGame& game) {
  game.step();
  report("launchCpu", cpuSeconds());
  report("width", game.window.size().x);
  report("height", game.window.size().y);
}

void watchPace(WindowedGame& game) {
  std::vector<float> frameTimes = game.runFor(kWatchedSeconds);
  std::ranges::sort(frameTimes);
  report("medianFrame", frameTimes[frameTimes.size() / 2]);
  // With 600 frames this is index 594, so five come after it. Multiplying first matters, as 99 /
  // 100 alone would be 0.
  report("lateFrame", frameTimes[frameTimes.size() * 99 / 100]);
}

// No still screen holds more than the paused sales screen.
void watchStillScreen(WindowedGame& game) {
  game.tap("DayControls/Pause");
  game.runFor(3);
  const long framesBefore = game.window.framesDrawn();
  const double start = cpuSeconds();
  game.runFor(kWatchedSeconds);
  // This is the CPU time of the whole process, so 0.5 s spent over the ten watched gives 0.05.
  report("stillShare", (cpuSeconds() - start) / kWatchedSeconds);
  report("stillFrames", static_cast<double>(game.window.framesDrawn() - framesBefore));
}

void timeSave() {
  hub().startingVariableIndexData->add_MorvastelDate();
  hub().storageData->update_ExpirationDate();
  // The two updates above stay outside the timed span.
  const auto start = std::chrono::steady_clock::now();
  if (!saveProgress()) throw playtest::Failure("the game could not be saved");
  report("save", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// The order matters: the still screen comes after the pace because it leaves the game paused, and
// the peak comes last to cover everything before it.
void tour(WindowedGame& game) {
  game.start();
  playtest::visitEveryScreen(game);
  UI_SalesCategoryManager::Instance().set_SalesNewDayStart();
  timeSave();
  watchPace(game);
  watchStillScreen(game);
  report("peak", memory("VmHWM:"));
}

// Long steps and a few frames a day keep this to minutes.
void playDays(WindowedGame& game) {
  constexpr int kStepsToAFrame = 200;
  game.start();
  const auto restock = playtest::rememberStock();
  for (int day = 1; day <= 1000; ++day) {
    for (int step = 0; Singletone::Instance().isNotPause; ++step) {
      game.stepUndrawn(0.1F);
      // At 0.1 s a step, this draws one frame for about every 20 s of game time, beginning with
      // step 0.
      if (step % kStepsToAFrame == 0) game.step();
    }
    game.wait(2 * WindowedGame::kFrameTime);
    restock();
    UI_SalesCategoryManager::Instance().set_SalesNewDayStart();
    if (day == 100) report("day100", memory("VmRSS:"));
  }
  report("day1000", memory("VmRSS:"));
}

}  // namespace

void runTrial(const std::string& trial, const std::filesystem::path& profile) {
  const std::map<std::string, void (*)(WindowedGame&)> trials{
      {"title", showTitle}, {"tour", tour}, {"days", playDays}};
  GameOptions options = playtest::shippedSetup(profile).game;
  // Only the tour times a save, so only there does flushing matter to a figure.
  options.disk.flushes = trial == "tour";
  WindowedGame game(options);
  // An unknown name throws std::out_of_range here, which main turns into a failing exit status.
  trials.at(trial)(game);
}

}  // namespace footprint
