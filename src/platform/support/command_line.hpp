#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A program's arguments: "--option VALUE", "--flag", and plain words.
class CommandLine {
 public:
  struct Syntax {
    std::set<std::string> options;
    std::set<std::string> flags;
    std::size_t mostWords = 0;
  };

  // Throws UsageError at the first argument that `syntax` does not allow.
  CommandLine(int count, const char* const* arguments, const Syntax& syntax);

  bool has(const std::string& name) const { return given_.contains(name); }
  std::optional<std::string> value(const std::string& option) const;
  const std::vector<std::string>& words() const { return words_; }

 private:
  std::map<std::string, std::string> given_;
  std::vector<std::string> words_;
};

}  // namespace platform
