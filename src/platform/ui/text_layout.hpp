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
  // long for any line is cut only if `cutsWords`. With `evensLines` (and no cutting), a paragraph
  // that has to wrap keeps its number of lines but breaks where they come out as even as they can,
  // with the last as full as the others allow: not one word alone under a long line.
  std::vector<Line> lines(float maxWidth, bool cutsWords, bool evensLines = false) const;

 private:
  struct Letter {
    char32_t code;
    float advance;
    std::optional<Color> color;
  };

  // Where a line may break: wherever the rules allow, or in Japanese only between phrases.
  enum class Breaks { Anywhere, AtPhrases };

  bool mayBreakBefore(std::size_t index, Breaks breaks) const;
  std::size_t endOfLine(std::size_t begin, float maxWidth, bool cutsWords,
                        Breaks breaks = Breaks::Anywhere) const;
  std::size_t endOfParagraph(std::size_t begin) const;
  std::optional<int> countLines(std::size_t begin, std::size_t end, float maxWidth,
                                Breaks breaks) const;
  std::size_t startOfLine(std::size_t begin, std::size_t end, float maxWidth, Breaks breaks) const;
  std::vector<std::size_t> evenBreaks(std::size_t begin, std::size_t end, float maxWidth) const;
  Line lineOf(std::size_t begin, std::size_t end) const;

  std::vector<Letter> letters_;
};

}  // namespace platform
