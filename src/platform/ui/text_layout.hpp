#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/support/color.hpp"

namespace platform {

// A text taken apart into letters, ready to be broken into lines. Lengths are in ems.
class TextLayout {
 public:
  // A stretch of one line in one colour.
  struct Run {
    std::string text;
    std::optional<Color> color;
    float start = 0;
  };
  struct Line {
    std::vector<Run> runs;
    float width = 0;
  };

  // With `colorTags`, <color=#rrggbb> ... </color> colours what it encloses.
  TextLayout(std::string_view text, bool colorTags);

  // Breaks at spaces, and between Japanese letters where their rules allow it. A word that is too
  // long for any line is cut only if `cutsWords`.
  std::vector<Line> lines(float maxWidth, bool cutsWords) const;

 private:
  struct Letter {
    char32_t code;
    float advance;
    std::optional<Color> color;
  };

  bool mayBreakBefore(std::size_t index) const;
  std::size_t endOfLine(std::size_t begin, float maxWidth, bool cutsWords) const;
  Line lineOf(std::size_t begin, std::size_t end) const;

  std::vector<Letter> letters_;
};

}  // namespace platform
