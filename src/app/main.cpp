/*
 * Reads the command line and either prints a text or plays the game, one frame at a time, until
 * the device or the window asks to stop. Errors are not handled in play(): they travel up to
 * run(), which turns them into a message and an exit status. The window belongs to run() for that
 * reason, so that it is still open when an error from play() has to be shown in it.
 */
#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/game.hpp"
#include "platform/audio/mixer_audio.hpp"
#include "platform/storage/user_folder.hpp"
#include "platform/support/asset_directory.hpp"
#include "platform/support/command_line.hpp"
#include "platform/support/random.hpp"
#include "platform/window/window.hpp"

namespace farshore {
namespace {

using namespace platform;

constexpr const char* kTitle = "Farshore";
constexpr int kUsageStatus = 2;
constexpr const char* kHelp =
    R"(Farshore: buy cheap, watch three markets, sell where the price is high.

usage: farshore [--profile DIR]

  --profile DIR   keep the saves in DIR, not in your data folder
  --help          show this
  --version       show the version
)";

void play(const CommandLine& arguments, std::optional<Window>& window) {
  const auto& assets = assetDirectory();
  // Checked first, since the settings, the tables and the sound below are all read from this
  // folder.
  if (!std::filesystem::is_directory(assets)) {
    throw std::runtime_error("The asset folder " + assets.string() + " is missing");
  }
  const auto profile = arguments.value("--profile");
  GameOptions options{
      .profile = profile ? std::filesystem::path(*profile) : userDataFolder("farshore"),
      .settings = loadSettings(assets / "settings.json")};
  // Must come before the game, whose constructor checks the tables, and outlives it, since locals
  // are destroyed in reverse order.
  const tables::TableStore tables(assets / "tables");
  window.emplace(kTitle, metrics::kDesignSize, findSprite("Sprite/icon/window"));

  SystemClock clock;
  SeededRandom random(freshSeed());
  const auto audio = makeMixerAudio(assets, clock);
  const auto device = makeSdlDevice(assets);
  // The game keeps references to the clock, the random source, the audio and the device, so all
  // four are declared above it.
  Game game(std::move(options), {clock, random, *audio, *device});
  while (!device->quitRequested()) {
    const auto frameTime = window->nextFrame(game.runtime());
    // No frame time means that there is no further frame to play.
    if (!frameTime) break;
    game.step(*frameTime);
    window->show(game.runtime());
  }
}

int run(int count, const char* const* words) {
  std::optional<Window> window;
  try {
    const CommandLine arguments(count, words,
                                {.options = {"--profile"}, .flags = {"--help", "--version"}});
    if (arguments.has("--help")) {
      std::cout << kHelp;
    } else if (arguments.has("--version")) {
      std::cout << "Farshore " FARSHORE_VERSION "\n";
    } else {
      play(arguments, window);
    }
    return EXIT_SUCCESS;
  } catch (const UsageError& error) {
    std::cerr << "farshore: " << error.what() << " (see --help)\n";
    return kUsageStatus;
  } catch (const std::exception& error) {
    std::cerr << "farshore: " << error.what() << '\n';
    // Empty when the error came before play() opened the window, as with a missing asset folder.
    if (window) {
      window->showFatalError(error.what());
    } else {
      showFatalErrorWithoutWindow(kTitle, error.what());
    }
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace farshore

int main(int count, char** words) { return farshore::run(count, words); }
