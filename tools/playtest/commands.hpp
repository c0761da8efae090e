#pragma once

#include <boost/json/object.hpp>
#include <charconv>
#include <string>

#include "playtest/autoplay/player.hpp"
#include "playtest/headless_game.hpp"
#include "playtest/monkey.hpp"

namespace playtest {

// The whole of `text` as a number, or nothing.
template <class Number>
std::optional<Number> toNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && std::isfinite(static_cast<double>(number)) ? std::optional(number) : std::nullopt;
}

// The script language of playtest: one command a line, each answered with one JSON object.
class Commands {
 public:
  Commands(HeadlessGame& game, std::uint64_t seed)
      : game_(game), monkey_(game, seed), player_(game) {}

  // A command that fails is answered; an error that ends the game is thrown.
  boost::json::object run(const std::string& line);

 private:
  void dispatch(const std::string& command, const std::string& rest, boost::json::object& answer);

  HeadlessGame& game_;
  Monkey monkey_;
  autoplay::Player player_;
};

}  // namespace playtest
