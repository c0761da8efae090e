/*
 * Turns a line of text into an action on the game and a JSON answer. run splits off the first
 * word, and dispatch chooses the action, adding results to the answer or throwing a Failure, which
 * run reports as an error. The monkey and the player work on the same game as the single commands,
 * so these can be mixed in one script.
 */
#include "playtest/commands.hpp"

#include <fmt/format.h>

#include <boost/json.hpp>
#include <sstream>

#include "platform/ui/label.hpp"
#include "playtest/audit.hpp"

namespace playtest {
namespace {

namespace json = boost::json;

// Empty unless every word is a number that is not negative.
std::vector<float> numbersIn(const std::string& text) {
  std::vector<float> numbers;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const auto number = toNumber<float>(word);
    // The upper limit also keeps the later casts to int in range, as 1e9 is below 2^31.
    if (!number || *number < 0 || *number > 1e9F) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

// Malformed text arrives as no numbers at all, so it fails the same check as a wrong count.
std::vector<float> expectNumbers(const std::string& text, std::size_t count) {
  auto numbers = numbersIn(text);
  if (numbers.size() != count)
    throw Failure(fmt::format("expected {} number(s), not \"{}\"", count, text));
  return numbers;
}

// Lists what can be read or tapped. A disabled control is still listed, with "enabled" false, and
// so is a plain label; a collider without a control is enabled whenever it takes the pointer.
json::array dump() {
  json::array objects;
  stage().root().forEachShown([&](const Node& node) {
    const auto* label = node.find<Label>();
    const auto* control = node.find<Control>();
    const auto* collider = node.find<BoxCollider>();
    const bool takesTaps = control || (collider && collider->takesPointer());
    if (!label && !takesTaps) return;
    const Rect rect = Driver::rectOf(node);
    objects.push_back(
        json::object{{"path", node.path()},
                     {"text", label ? label->text() : ""},
                     {"rect", json::array{std::lround(rect.x), std::lround(rect.y),
                                          std::lround(rect.width), std::lround(rect.height)}},
                     {"enabled", takesTaps && (!control || control->isEnabled())}});
  });
  return objects;
}

void report(const autoplay::Diary& diary, json::object& answer) {
  const auto days = [](const autoplay::Diary::Firsts& page) {
    return json::object(page.begin(), page.end());
  };
  answer["milestones"] = days(diary.milestones);
  answer["districts"] = days(diary.districts);
  answer["firsts"] = days(diary.firsts);
  answer["longestGap"] = diary.longestGap;
}

}  // namespace

json::object Commands::run(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  std::string rest;
  // The rest of the line stays in one piece, so names and typed text may contain spaces: "type two
  // words" types "two words".
  std::getline(words >> command >> std::ws, rest);

  json::object answer{{"ok", true}};
  // Only errors logged during this command count against it, not those of earlier ones.
  const int errorsBefore = errorCount();
  try {
    dispatch(command, rest, answer);
    if (errorCount() > errorsBefore) throw Failure("the game logged an error");
  } catch (const Failure& failure) {
    answer["ok"] = false;
    answer["error"] = failure.what();
  }
  // Stands after the catch, so that a command that failed reports the quit too.
  if (game_.device.quitRequested()) answer["quit"] = true;
  return answer;
}

void Commands::dispatch(const std::string& command, const std::string& rest, json::object& answer) {
  if (command == "start") {
    game_.start();
  } else if (command == "wait") {
    game_.wait(expectNumbers(rest, 1)[0]);
  } else if (command == "tap") {
    const auto point = numbersIn(rest);
    // Two numbers make a point and anything else a name: "120 300" taps a place, while "Shop/Item
    // 3" is looked up.
    point.size() == 2 ? game_.tap(Vec2{point[0], point[1]}) : game_.tap(rest);
  } else if (command == "drag") {
    const auto points = expectNumbers(rest, 4);
    game_.drag({points[0], points[1]}, {points[2], points[3]});
  } else if (command == "type") {
    game_.type(rest);
  } else if (command == "back") {
    game_.back();
  } else if (command == "dump") {
    answer["objects"] = dump();
  } else if (command == "shot") {
    game_.shot(rest);
  } else if (command == "audit") {
    const auto findings = audit(game_.typedTexts());
    if (!findings.empty()) throw Failure(fmt::format("{}", fmt::join(findings, "; ")));
  } else if (command == "monkey") {
    monkey_.act(static_cast<int>(expectNumbers(rest, 1)[0]));
  } else if (command == "autoplay") {
    player_.play(static_cast<int>(expectNumbers(rest, 1)[0]));
    report(player_.diary(), answer);
  } else {
    throw Failure("unknown command " + command);
  }
}

}  // namespace playtest
