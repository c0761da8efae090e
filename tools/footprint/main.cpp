/*
 * Runs each measurement in a child process and prints what the children report. The same program
 * plays two parts: without --trial it is the parent, which saves a built-out game to a temporary
 * profile and starts itself again; with --trial it is the child that plays that game. Figures come
 * back through a pipe as lines of name and value. The paths travel in FOOTPRINT_BIN and
 * FOOTPRINT_PROFILE, so both must be set before a game's child starts.
 */
#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "footprint/trials.hpp"
#include "platform/support/asset_directory.hpp"
#include "platform/support/command_line.hpp"
#include "playtest/built_out_game.hpp"
#include "playtest/temp_dir.hpp"

namespace footprint {
namespace {

using Figures = std::map<std::string, double>;

constexpr int kLaunches = 5;
constexpr const char* kHelp = R"(usage: footprint [--days]

Measures a built-out game in a real window beside an empty window of the same size, each in a
process of its own: the first frame, the peak memory, a save, the pace of frames and a still screen.

  --days   measure memory at day 100 and day 1,000 instead
)";

// Runs a program that stands beside this one. "launch" is the time until it had shown a frame.
Figures figuresOf(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  // With exec the program takes the shell's place, so no shell waits beside what is measured. The
  // command stands outside the quotes, so that the shell splits off its arguments.
  FILE* output = popen(("exec \"$FOOTPRINT_BIN\"/" + command).c_str(), "r");
  if (output == nullptr) throw std::runtime_error("cannot run " + command);
  Figures figures;
  std::array<char, 32> name{};
  for (double value = 0; std::fscanf(output, "%31s %lf", name.data(), &value) == 2;) {
    figures[name.data()] = value;
    // Only the first line read sets this, as try_emplace keeps what is there. The title trial and
    // empty_window therefore report their first figure right after a first frame; the tour's comes
    // far later, and its launch goes unused.
    figures.try_emplace(
        "launch", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  if (pclose(output) != 0) throw std::runtime_error(command + " failed");
  return figures;
}

Figures figuresOfGame(const std::string& trial) {
  const TempDir profile;
  playtest::saveBuiltOutGame(playtest::shippedSetup(profile.path()));
  setenv("FOOTPRINT_PROFILE", profile.path().c_str(), 1);
  return figuresOf("footprint --trial " + trial);
}

void keepLeast(Figures& least, const Figures& figures) {
  for (const auto& [name, value] : figures) {
    // Each figure keeps its own least, so launch and launchCpu may stem from different launches.
    // Values of 0.9, 0.7 and 0.8 leave 0.7.
    double& kept = least.try_emplace(name, value).first->second;
    kept = std::min(kept, value);
  }
}

void measureWindow() {
  Figures title;
  Figures empty;
  for (int launch = 0; launch < kLaunches; ++launch) {
    keepLeast(title, figuresOfGame("title"));
    // The title trial goes first in each pass, since its window's size decides this one's.
    keepLeast(empty,
              figuresOf(fmt::format("empty_window {} {}", title.at("width"), title.at("height"))));
  }
  fmt::print(
      "first frame   {:.3f} s after an empty window's {:.3f} s, for {:.3f} s more CPU time\n",
      title.at("launch") - empty.at("launch"), empty.at("launch"),
      title.at("launchCpu") - empty.at("launchCpu"));

  const Figures tour = figuresOfGame("tour");
  fmt::print("peak memory   {:.1f} MiB above an empty window's {:.1f} MiB\n",
             tour.at("peak") - empty.at("peak"), empty.at("peak"));
  fmt::print("day-end save  {:.1f} ms\n", 1000 * tour.at("save"));
  fmt::print("busy screen   a frame every {:.1f} ms, 99 in 100 within {:.1f} ms\n",
             1000 * tour.at("medianFrame"), 1000 * tour.at("lateFrame"));
  fmt::print("still screen  {} frames, {:.2f} % of a core\n", tour.at("stillFrames"),
             100 * tour.at("stillShare"));
}

void measureDays() {
  const Figures days = figuresOfGame("days");
  fmt::print("memory        {:.1f} MiB at day 100, {:.1f} MiB at day 1,000\n", days.at("day100"),
             days.at("day1000"));
}

void run(const platform::CommandLine& arguments) {
  if (arguments.has("--help")) return fmt::print("{}", kHelp);
  const farshore::tables::TableStore tables(platform::assetDirectory() / "tables");
  if (const auto trial = arguments.value("--trial")) {
    const char* profile = std::getenv("FOOTPRINT_PROFILE");
    if (profile == nullptr) throw std::runtime_error("--trial is for footprint's own use");
    return runTrial(*trial, profile);
  }
  // Paths go by the environment, where the shell cannot misread them.
  setenv("FOOTPRINT_BIN", std::filesystem::canonical("/proc/self/exe").parent_path().c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  arguments.has("--days") ? measureDays() : measureWindow();
}

}  // namespace
}  // namespace footprint

int main(int count, char** words) {
  try {
    footprint::run({count, words, {.options = {"--trial"}, .flags = {"--days", "--help"}}});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // In a child, standard output is the pipe of figures, so errors must stay out of it. The
    // parent learns of them from the exit status.
    std::cerr << "footprint: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
