#pragma once

#include <clocale>
#include <locale>
#include <string>

namespace farshore {

// For as long as it lives, the process writes eight tenths as "0,8", as many devices do: the C++
// global locale always, and the C one too where the machine has such a locale installed.
class CommaLocale {
 public:
  CommaLocale() {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
      if (std::setlocale(LC_NUMERIC, name) != nullptr) break;
    }
  }
  ~CommaLocale() {
    std::setlocale(LC_NUMERIC, cBefore_.c_str());
    std::locale::global(before_);
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

 private:
  struct Comma final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };

  std::string cBefore_ = std::setlocale(LC_NUMERIC, nullptr);
  // The locale owns its facets.
  std::locale before_ = std::locale::global(std::locale(std::locale::classic(), new Comma));
};

}  // namespace farshore
