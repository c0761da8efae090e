/*
 * Sorts the arguments, in one pass, into named ones and plain words.
 */
#include "platform/support/command_line.hpp"

namespace platform {

CommandLine::CommandLine(int count, const char* const* arguments, const Syntax& syntax) {
  // Index 0 holds the program's name.
  for (int i = 1; i < count; ++i) {
    const std::string argument = arguments[i];
    if (syntax.flags.contains(argument)) {
      // A flag is stored with empty text, so that has() finds it.
      given_[argument] = {};
    } else if (syntax.options.contains(argument)) {
      // The next argument is taken as the value even if it starts with a dash. A repeated option
      // keeps its last value.
      if (++i == count || *arguments[i] == '\0') throw UsageError(argument + " needs a value");
      given_[argument] = arguments[i];
    } else if (argument.starts_with('-') || words_.size() == syntax.mostWords) {
      throw UsageError("unknown option " + argument);
    } else {
      words_.push_back(argument);
    }
  }
}

std::optional<std::string> CommandLine::value(const std::string& option) const {
  const auto found = given_.find(option);
  return found == given_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace platform
