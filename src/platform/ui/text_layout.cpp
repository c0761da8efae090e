#include "platform/ui/text_layout.hpp"

#include <charconv>
#include <cmath>

#include "platform/render/font.hpp"
#include "platform/support/utf8.hpp"

namespace platform {
namespace {

constexpr std::u32string_view kNeverBeginsLine =
    U"、。，．・：；？！ー〜…）」』】〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ々,.:;?!)%";
constexpr std::u32string_view kNeverEndsLine = U"（「『【〈《(";
constexpr std::string_view kOpeningTag = "<color=#";
constexpr std::string_view kClosingTag = "</color>";
constexpr std::size_t kHexDigits = 6;
// How closely the narrowest width that keeps a paragraph's lines is sought, in ems.
constexpr float kEvenWidthPrecision = 1.F / 64;

// Japanese is written without spaces. Korean is not, and reads best broken at them.
bool isJapanese(char32_t code) {
  return (code >= 0x3000 && code <= 0x30ff) || (code >= 0x3400 && code <= 0x9fff) ||
         (code >= 0xff00 && code <= 0xff9f);
}

// Takes a colour tag off the front of `text`, if one stands there.
bool takeTag(std::string_view& text, std::optional<Color>& color) {
  if (text.starts_with(kClosingTag)) {
    text.remove_prefix(kClosingTag.size());
    color.reset();
    return true;
  }
  const std::size_t close = kOpeningTag.size() + kHexDigits;
  if (!text.starts_with(kOpeningTag) || text.size() <= close || text[close] != '>') return false;
  std::uint32_t hex = 0;
  if (std::from_chars(&text[kOpeningTag.size()], &text[close], hex, 16).ptr != &text[close]) {
    return false;
  }
  text.remove_prefix(close + 1);
  color = Color::rgb(hex);
  return true;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, bool colorTags) {
  std::optional<Color> color;
  while (!text.empty()) {
    if (colorTags && takeTag(text, color)) continue;
    const std::string_view plain = text.substr(0, text.find('<', 1));
    for (const char32_t code : decodeUtf8(plain)) {
      letters_.push_back({code, code == '\n' ? 0 : assetFont().advance(code), color});
    }
    text.remove_prefix(plain.size());
  }
}

bool TextLayout::mayBreakBefore(std::size_t index) const {
  const char32_t before = letters_[index - 1].code;
  const char32_t code = letters_[index].code;
  if (before == ' ') return true;
  return (isJapanese(before) || isJapanese(code)) &&
         kNeverBeginsLine.find(code) == std::u32string_view::npos &&
         kNeverEndsLine.find(before) == std::u32string_view::npos;
}

std::size_t TextLayout::endOfLine(std::size_t begin, float maxWidth, bool cutsWords) const {
  float width = 0;
  std::size_t lastBreak = begin;
  for (std::size_t i = begin; i < letters_.size(); ++i) {
    if (letters_[i].code == '\n') return i + 1;
    width += letters_[i].advance;
    if (i == begin || letters_[i].code == ' ') continue;
    if (mayBreakBefore(i)) lastBreak = i;
    if (width <= maxWidth) continue;
    if (lastBreak > begin) return lastBreak;
    if (cutsWords) return i;
  }
  return letters_.size();
}

TextLayout::Line TextLayout::lineOf(std::size_t begin, std::size_t end) const {
  while (end > begin && (letters_[end - 1].code == ' ' || letters_[end - 1].code == '\n')) --end;
  Line line;
  for (std::size_t i = begin; i < end; ++i) {
    const Letter& letter = letters_[i];
    if (i == begin || letter.color != letters_[i - 1].color) {
      line.runs.push_back({{}, letter.color, line.width});
    }
    line.runs.back().text += encodeUtf8(std::u32string_view(&letter.code, 1));
    line.width += letter.advance;
  }
  return line;
}

std::size_t TextLayout::endOfParagraph(std::size_t begin) const {
  for (std::size_t i = begin; i < letters_.size(); ++i) {
    if (letters_[i].code == '\n') return i + 1;
  }
  return letters_.size();
}

int TextLayout::countLines(std::size_t begin, std::size_t end, float maxWidth) const {
  int count = 0;
  for (; begin < end; begin = endOfLine(begin, maxWidth, false)) ++count;
  return count;
}

// Where the line that ends at `end` begins, if it takes all that it can from before: the same rules
// as `endOfLine`, read from the other side.
std::size_t TextLayout::startOfLine(std::size_t begin, std::size_t end, float maxWidth) const {
  while (end > begin && (letters_[end - 1].code == ' ' || letters_[end - 1].code == '\n')) --end;
  float width = 0;
  std::optional<std::size_t> fitting;
  for (std::size_t i = end; i-- > begin;) {
    width += letters_[i].advance;
    if (i > begin && (letters_[i].code == ' ' || !mayBreakBefore(i))) continue;
    if (width > maxWidth) return fitting.value_or(i);
    fitting = i;
  }
  return begin;
}

// Breaking at the last chance that fits takes as few lines as any breaking could, so the narrowest
// width that keeps the paragraph's count of lines gives the most even of them; and, since no
// narrower width takes fewer lines, it can be found by halving. Filled from the end at that width,
// the lines leave the last as full as the others allow.
std::vector<std::size_t> TextLayout::evenBreaks(std::size_t begin, std::size_t end,
                                                float maxWidth) const {
  const int count = countLines(begin, end, maxWidth);
  if (count < 2 || !std::isfinite(maxWidth)) return {};
  float tooNarrow = 0;
  float wideEnough = maxWidth;
  while (wideEnough - tooNarrow > kEvenWidthPrecision) {
    const float width = (tooNarrow + wideEnough) / 2;
    (countLines(begin, end, width) > count ? tooNarrow : wideEnough) = width;
  }
  std::vector<std::size_t> starts;
  for (std::size_t at = end; (at = startOfLine(begin, at, wideEnough)) > begin;) {
    starts.insert(starts.begin(), at);
  }
  // Widths summed from the other side may differ in their last bit.
  if (starts.size() + 1 != static_cast<std::size_t>(count)) return {};
  return starts;
}

std::vector<TextLayout::Line> TextLayout::lines(float maxWidth, bool cutsWords,
                                                bool evensLines) const {
  std::vector<Line> result;
  for (std::size_t paragraph = 0; paragraph < letters_.size();) {
    const std::size_t last = endOfParagraph(paragraph);
    std::size_t begin = paragraph;
    if (evensLines && !cutsWords) {
      for (const std::size_t end : evenBreaks(paragraph, last, maxWidth)) {
        result.push_back(lineOf(begin, end));
        begin = end;
      }
    }
    while (begin < last) {
      const std::size_t end = endOfLine(begin, maxWidth, cutsWords);
      result.push_back(lineOf(begin, end));
      begin = end;
    }
    paragraph = last;
  }
  return result;
}

}  // namespace platform
