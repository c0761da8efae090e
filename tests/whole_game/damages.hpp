#pragma once

#include <optional>
#include <string>
#include <vector>

namespace farshore {

// Something that may have become of a file.
struct Damage {
  std::string name;
  std::optional<std::string> text;  // None if the file is gone.
};

// The file missing, empty, cut off, garbage, or JSON of another kind.
std::vector<Damage> wreckings(const std::string& text);

// The file's JSON with one value missing, of a wrong type, unknown, absurd or at odds with the
// rest. Of the entries of a list or a map by number, the first and the last stand for all.
std::vector<Damage> mutations(const std::string& text);

}  // namespace farshore
