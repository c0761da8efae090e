#pragma once

// Words that go with a number, in the chosen language.

#include <string>

namespace farshore {

// "1 day", "12 days".
std::string daysText(int days);
// The same with the caller's own word for any number but one.
std::string daysText(int days, const std::string& daysWord);

}  // namespace farshore
