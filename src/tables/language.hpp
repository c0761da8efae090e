#pragma once

#include <string>
#include <string_view>

namespace farshore {

// The languages of the game's texts, numbered as the language preference stores them.
enum class Language { Korean = 0, English = 1, Japanese = 2 };

// The language that a stored preference stands for; an unknown number reads as English.
constexpr Language languageFromPreference(int number) {
  switch (number) {
    case static_cast<int>(Language::Korean): return Language::Korean;
    case static_cast<int>(Language::Japanese): return Language::Japanese;
    default: return Language::English;
  }
}

// Chooses among the three language columns of a row.
inline std::string pickText(Language language, std::string_view ko, std::string_view en,
                            std::string_view jp) {
  switch (language) {
    case Language::Korean: return std::string(ko);
    case Language::Japanese: return std::string(jp);
    case Language::English: break;
  }
  return std::string(en);
}

}  // namespace farshore
