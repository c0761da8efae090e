/*
 * Plays the game from a script of one command a line and answers each command with one line of
 * JSON on standard output. run reads the options and picks the script file or standard input;
 * playScript then prepares the profile, the tables and the game, in that order, and hands each
 * line to Commands. A command that answers with ok false does not stop the script, while an
 * exception that reaches main ends it at once. Both lead to a failing exit status.
 */
#include <boost/json/serialize.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/support/asset_directory.hpp"
#include "platform/support/command_line.hpp"
#include "playtest/built_out_game.hpp"
#include "playtest/commands.hpp"
#include "playtest/temp_dir.hpp"

namespace playtest {
namespace {

constexpr const char* kHelp =
    R"(usage: playtest [--profile DIR] [--tables DIR] [--settings FILE] [--seed N] [--size 720x1280]
                [--device-language ko|en|ja] [--now 2027-01-31T09:00:00] [--built-out] [SCRIPT]

Runs the game with no window, one command a line from SCRIPT or standard input:

  start                 tap through to the sales screen
  wait SECONDS          let time pass
  tap NAME, tap X Y     tap a shown object (the end of its path) or a point
  drag X1 Y1 X2 Y2      drag a finger
  type TEXT             type into the field that has the focus
  back                  press the back key
  dump                  list every shown label and control
  shot FILE.png         save the screen
  audit                 fail on text that is cut off, missing pictures and the like
  monkey N              N random actions
  autoplay DAYS         play like a sensible player, and report the milestones

Without --profile it plays on a new one, which is removed afterwards. With --built-out the
profile is first made a late game, with every district, store and facility at its top level.
)";

Vec2 parseSize(const std::string& text) {
  const std::size_t cross = text.find('x');
  const auto width = toNumber<int>(text.substr(0, cross));
  // Without an x, npos + 1 would wrap round to 0 and "720" would be read as 720x720, so the height
  // is then taken from empty text.
  const auto height = toNumber<int>(cross == std::string::npos ? "" : text.substr(cross + 1));
  // The limits hold for either orientation: 90x8192 is accepted, 89x720 is not.
  if (!width || !height || std::min(*width, *height) < 90 || std::max(*width, *height) > 8192) {
    throw UsageError("--size takes a size such as 720x1280");
  }
  return {static_cast<float>(*width), static_cast<float>(*height)};
}

Setup parseSetup(const CommandLine& arguments, const std::filesystem::path& scratchProfile) {
  Setup setup = shippedSetup(arguments.value("--profile").value_or(scratchProfile));
  // The file's settings take the place of the shipped ones as a whole. The screen size is kept
  // beside them, so --size holds with or without a file.
  if (const auto file = arguments.value("--settings"))
    setup.game.settings = farshore::loadSettings(*file);
  if (const auto size = arguments.value("--size")) setup.game.screenSize = parseSize(*size);
  if (const auto now = arguments.value("--now")) setup.now = DateTime::parse(*now);
  setup.deviceLanguage = arguments.value("--device-language").value_or(setup.deviceLanguage);
  const auto seed = toNumber<std::uint64_t>(arguments.value("--seed").value_or("1"));
  if (!seed) throw UsageError("--seed takes a whole number");
  setup.seed = *seed;
  return setup;
}

bool playScript(const CommandLine& arguments, std::istream& script) {
  // Declared first so that it is destroyed last, after the game that may be playing in it. It is
  // made even when --profile names another folder.
  const TempDir scratchProfile;
  const Setup setup = parseSetup(arguments, scratchProfile.path());
  // The game needs loaded tables, so they come before it.
  const farshore::tables::TableStore tables(
      arguments.value("--tables").value_or(assetDirectory() / "tables"));
  // Has to be done before the game is built, so that the game starts on the late profile.
  if (arguments.has("--built-out")) saveBuiltOutGame(setup);
  HeadlessGame game(setup);
  Commands commands(game, setup.seed);

  bool allPassed = true;
  for (std::string line; std::getline(script, line);) {
    // On a line of blanks nothing is found, npos + 1 becomes 0 and the whole line is erased.
    // Leading blanks stay, so only a # in the first column marks a comment.
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (line.empty() || line.starts_with('#')) continue;
    const auto answer = commands.run(line);
    allPassed &= answer.at("ok").as_bool();
    // endl flushes, so a program that feeds commands through a pipe can read each answer before it
    // sends the next.
    std::cout << boost::json::serialize(answer) << std::endl;
  }
  return allPassed && errorCount() == 0;
}

bool run(int count, const char* const* words) {
  const CommandLine arguments(count, words,
                              {.options = {"--profile", "--tables", "--settings", "--seed",
                                           "--size", "--device-language", "--now"},
                               .flags = {"--help", "--built-out"},
                               .mostWords = 1});
  if (arguments.has("--help")) return static_cast<bool>(std::cout << kHelp);
  if (arguments.words().empty()) return playScript(arguments, std::cin);
  std::ifstream script(arguments.words().front());
  if (!script) throw UsageError("cannot read " + arguments.words().front());
  return playScript(arguments, script);
}

}  // namespace
}  // namespace playtest

int main(int count, char** words) {
  try {
    return playtest::run(count, words) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    // Has the same ok field as a command's answer, so a reader of standard output needs no second
    // format.
    std::cout << boost::json::serialize(boost::json::object{{"ok", false}, {"error", error.what()}})
              << std::endl;
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
