#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The parts between the separators, empty ones included: there is always at least one.
inline std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (const char character : text) {
    if (character == separator) {
      parts.emplace_back();
    } else {
      parts.back() += character;
    }
  }
  return parts;
}

}  // namespace platform
