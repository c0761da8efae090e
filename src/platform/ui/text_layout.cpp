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

// What ends a phrase in Japanese, and what begins one.
constexpr std::u32string_view kEndsPhrase = U"、。，．！？…）」』】〉》";
constexpr std::u32string_view kBeginsPhrase = U"（「『【〈《";
// Honorific prefixes, which begin the phrase of the word in kanji or katakana that they stand
// before.
constexpr std::u32string_view kHonorifics = U"おご";

// Japanese is written without spaces. Korean is not, and reads best broken at them.
bool isJapanese(char32_t code) {
  return (code >= 0x3000 && code <= 0x30ff) || (code >= 0x3400 && code <= 0x9fff) ||
         (code >= 0xff00 && code <= 0xff9f);
}

bool isHiragana(char32_t code) { return code >= 0x3041 && code <= 0x309f; }

bool isKanjiOrKatakana(char32_t code) {
  return (code >= 0x30a1 && code <= 0x30fa) || (code >= 0x3400 && code <= 0x9fff);
}

bool contains(std::u32string_view letters, char32_t code) {
  return letters.find(code) != std::u32string_view::npos;
}

// Whether a Japanese phrase may begin at `code`, after `before` and before `after`. Particles and
// word endings are written in hiragana after the word that they belong to, so a phrase goes on
// through them and ends where a word in kanji or katakana, a honorific prefix or a bracket begins.
bool beginsPhrase(char32_t before, char32_t code, char32_t after) {
  if (!isJapanese(before) || !isJapanese(code)) return true;
  if (contains(kEndsPhrase, before) || contains(kBeginsPhrase, code)) return true;
  if (!isHiragana(before) || contains(kHonorifics, before)) return false;
  if (contains(kHonorifics, code)) return isKanjiOrKatakana(after);
  return !isHiragana(code);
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

bool TextLayout::mayBreakBefore(std::size_t index, Breaks breaks) const {
  const char32_t before = letters_[index - 1].code;
  const char32_t code = letters_[index].code;
  if (before == ' ') return true;
  return (isJapanese(before) || isJapanese(code)) && !contains(kNeverBeginsLine, code) &&
         !contains(kNeverEndsLine, before) &&
         (breaks == Breaks::Anywhere ||
          beginsPhrase(before, code, index + 1 < letters_.size() ? letters_[index + 1].code : 0));
}

std::size_t TextLayout::endOfLine(std::size_t begin, float maxWidth, bool cutsWords,
                                  Breaks breaks) const {
  float width = 0;
  std::size_t lastBreak = begin;
  for (std::size_t i = begin; i < letters_.size(); ++i) {
    if (letters_[i].code == '\n') return i + 1;
    width += letters_[i].advance;
    if (i == begin || letters_[i].code == ' ') continue;
    if (mayBreakBefore(i, breaks)) lastBreak = i;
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

// The number of lines from `begin` to `end`, broken at the last chance that fits; none if a line
// is left wider than `maxWidth` for want of a chance.
std::optional<int> TextLayout::countLines(std::size_t begin, std::size_t end, float maxWidth,
                                          Breaks breaks) const {
  int count = 0;
  while (begin < end) {
    const std::size_t next = endOfLine(begin, maxWidth, false, breaks);
    if (lineOf(begin, next).width > maxWidth) return std::nullopt;
    begin = next;
    ++count;
  }
  return count;
}

// Where the line that ends at `end` begins, if it takes all that it can from before: the same rules
// as `endOfLine`, read from the other side.
std::size_t TextLayout::startOfLine(std::size_t begin, std::size_t end, float maxWidth,
                                    Breaks breaks) const {
  while (end > begin && (letters_[end - 1].code == ' ' || letters_[end - 1].code == '\n')) --end;
  float width = 0;
  std::optional<std::size_t> fitting;
  for (std::size_t i = end; i-- > begin;) {
    width += letters_[i].advance;
    if (i > begin && (letters_[i].code == ' ' || !mayBreakBefore(i, breaks))) continue;
    if (width > maxWidth) return fitting.value_or(i);
    fitting = i;
  }
  return begin;
}

// Breaking at the last chance that fits takes as few lines as any breaking could, so the narrowest
// width that keeps the paragraph's count of lines gives the most even of them; and, since no
// narrower width takes fewer lines, it can be found by halving. Filled from the end at that width,
// the lines leave the last as full as the others allow. Japanese is broken between its phrases
// where they alone give as few lines, and between any letters that allow it where they do not.
std::vector<std::size_t> TextLayout::evenBreaks(std::size_t begin, std::size_t end,
                                                float maxWidth) const {
  const std::optional<int> count = countLines(begin, end, maxWidth, Breaks::Anywhere);
  if (!count || *count < 2 || !std::isfinite(maxWidth)) return {};
  const Breaks breaks = countLines(begin, end, maxWidth, Breaks::AtPhrases) == count
                            ? Breaks::AtPhrases
                            : Breaks::Anywhere;
  float tooNarrow = 0;
  float wideEnough = maxWidth;
  while (wideEnough - tooNarrow > kEvenWidthPrecision) {
    const float width = (tooNarrow + wideEnough) / 2;
    (countLines(begin, end, width, breaks) == count ? wideEnough : tooNarrow) = width;
  }
  std::vector<std::size_t> starts;
  for (std::size_t at = end; (at = startOfLine(begin, at, wideEnough, breaks)) > begin;) {
    starts.insert(starts.begin(), at);
  }
  // Widths summed from the other side may differ in their last bit.
  if (starts.size() + 1 != static_cast<std::size_t>(*count)) return {};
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
