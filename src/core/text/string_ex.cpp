/*
 * Builds texts by filling placeholders or joining values. Format has FormatFault check the whole
 * format before anything is written; fill then looks up each value, and TextArgument::appendTo
 * hands it to the append for its type. Numbers are shaped by a DigitPicture, while texts ignore
 * the format. The writing is done in buffers from one shared pool, which built borrows and gives
 * back.
 */
#include "core/text/string_ex.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace farshore {
namespace {

// What a format such as "#,0.##" asks of a number.
struct DigitPicture {
  // "#,0.##" asks for groups, at least one digit, and from none to two decimals. "00" asks for two
  // digits and no decimals, and an empty format for nothing at all.
  explicit DigitPicture(std::string_view format) {
    const std::string_view whole = format.substr(0, format.find('.'));
    // Without a point, whole is the entire format; the limit keeps the start within the text,
    // where substr would otherwise throw.
    const std::string_view fraction = format.substr(std::min(whole.size() + 1, format.size()));
    grouped = whole.find(',') != std::string_view::npos;
    leastDigits = std::ranges::count(whole, '0');
    leastDecimals = std::ranges::count(fraction, '0');
    mostDecimals = fraction.size();
  }

  bool grouped;
  std::size_t leastDigits;
  std::size_t leastDecimals;
  std::size_t mostDecimals;
};

// `number` is written out in full, with the most decimals that the picture allows or with none.
void appendPictured(std::string& text, std::string_view number, const DigitPicture& picture) {
  if (number.starts_with('-')) {
    number.remove_prefix(1);
    // A number that has been rounded to nothing loses its sign: "-0.00" reads 0, not -0.
    if (number.find_first_not_of("0.") != std::string_view::npos) text += '-';
  }
  const std::size_t point = std::min(number.find('.'), number.size());
  // Pads but never cuts: "00" turns 7 into 07 and leaves 123 alone.
  const std::string whole =
      fmt::format("{:0>{}}", number.substr(0, point), std::max(point, picture.leastDigits));
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one at
    // i = 1 and one at i = 4.
    if (picture.grouped && i > 0 && (whole.size() - i) % 3 == 0) text += ',';
    text += whole[i];
  }
  std::string decimals(number.substr(std::min(point + 1, number.size())));
  // Drops the zeros at the end, then puts back those the picture insists on: 2.50 reads 2.5 under
  // "0.##" and 2.50 under "0.00". If there are only zeros or no decimals, npos + 1 wraps to 0.
  decimals.resize(std::max(decimals.find_last_not_of('0') + 1, picture.leastDecimals), '0');
  if (!decimals.empty()) text.append(".").append(decimals);
}

void append(std::string& text, const std::string& value, std::string_view /*format*/) {
  text += value;
}

void append(std::string& text, std::integral auto value, std::string_view format) {
  // An integer brings no decimals, but the picture can add them: 5 under "0.00" is 5.00.
  appendPictured(text, std::to_string(value), DigitPicture(format));
}

template <std::floating_point Real>
void append(std::string& text, Real value, std::string_view format) {
  // Too few digits to show the error of the type, so that 0.1 + 0.2 reads 0.3.
  constexpr int kDigits = std::same_as<Real, float> ? 7 : 15;
  // A cost that has run past the largest float reads as the infinity sign, not as "inf".
  if (!std::isfinite(value)) {
    text += std::isnan(value) ? "NaN" : value < 0 ? "-\u221e" : "\u221e";
    return;
  }
  // From 10 to the power of kDigits on, "g" would switch to an exponent. Such a number falls
  // through to the empty picture, which writes it in full without decimals.
  if (format.empty() && std::abs(value) < std::pow(10.0, kDigits)) {
    text += fmt::format("{:.{}g}", value, kDigits);
    return;
  }
  const DigitPicture picture(format);
  appendPictured(text, fmt::format("{:.{}f}", value, picture.mostDecimals), picture);
}

// The value that a placeholder names: "1" and "1:#,0" both name value 1. `placeholder` is what
// stands between the braces.
std::optional<std::size_t> valueNamed(std::string_view placeholder) {
  const std::string_view number = placeholder.substr(0, placeholder.find(':'));
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(number.begin(), number.end(), index);
  // The number must fill all the text before the colon, so "", "1x" and "-1" name no value.
  if (error != std::errc() || end != number.end()) return std::nullopt;
  return index;
}

std::string valuesGiven(std::size_t count) {
  switch (count) {
    case 0: return "no value";
    case 1: return "{0} alone";
    case 2: return "{0} and {1}";
    // Counting starts at 0, so four values are "{0} to {3}".
    default: return fmt::format("{{0}} to {{{}}}", count - 1);
  }
}

// Writes the value that a placeholder names, as its picture asks.
void fill(std::string& text, std::string_view placeholder, StringEx::Arguments arguments) {
  // Relies on FormatFault having passed the format: without it, value() could throw and the index
  // could lie past the arguments.
  const std::size_t index = valueNamed(placeholder).value();
  const std::size_t pictureAt = placeholder.find(':');
  arguments[index].appendTo(text, pictureAt == std::string_view::npos
                                      ? std::string_view{}
                                      : placeholder.substr(pictureAt + 1));
}

// The lock guards the list; a builder that is lent out has left it and belongs to its borrower.
struct BuilderPool {
  std::mutex lock;
  std::vector<StringEx::Builder> builders;
};

BuilderPool& pool() {
  // Made on first use, so it is there even for a text built while other globals are being set up.
  static BuilderPool pool;
  return pool;
}

std::string built(const auto& write) {
  StringEx::Builder builder = StringEx::GetInstance();
  write(*builder);
  // Copied rather than moved, so that the buffer goes back to the pool with the room it has
  // gained. If write throws, the buffer is freed instead of returned.
  std::string text = *builder;
  StringEx::ReleaseInstance(std::move(builder));
  return text;
}

}  // namespace

void TextArgument::appendTo(std::string& text, std::string_view format) const {
  std::visit([&](const auto& value) { append(text, value, format); }, value_);
}

// Goes from left to right and reports the first fault. Each { opens a placeholder, with no way to
// write a literal one, while a } outside a placeholder is plain text. "{2}" with two values is
// refused as naming no value.
std::optional<std::string> StringEx::FormatFault(std::string_view format, std::size_t count) {
  std::size_t open = format.find('{');
  while (open != std::string_view::npos) {
    const std::size_t close = format.find('}', open);
    if (close == std::string_view::npos) {
      return "a { is never closed: values are written {0}, {1} and so on";
    }
    const std::string_view placeholder = format.substr(open + 1, close - open - 1);
    if (const auto index = valueNamed(placeholder); !index || *index >= count) {
      return fmt::format("{{{}}} names no value: this text is given {}", placeholder,
                         valuesGiven(count));
    }
    open = format.find('{', close);
  }
  return std::nullopt;
}

std::string StringEx::Format(std::string_view format, Arguments arguments) {
  if (arguments.empty()) return {};
  if (const auto fault = FormatFault(format, arguments.size())) {
    throw std::invalid_argument(fmt::format("{}, in \"{}\"", *fault, format));
  }
  return built([&](std::string& text) {
    std::string_view rest = format;
    for (auto open = rest.find('{'); open != std::string_view::npos; open = rest.find('{')) {
      const std::size_t close = rest.find('}', open);
      text += rest.substr(0, open);
      fill(text, rest.substr(open + 1, close - open - 1), arguments);
      rest.remove_prefix(close + 1);
    }
    text += rest;
  });
}

std::string StringEx::Join(std::string_view separator, Arguments values) {
  return built([&](std::string& text) {
    for (const TextArgument& value : values) {
      // The first value is known by its address, not by an empty text so far, so an empty first
      // value is still followed by a separator.
      if (&value != values.data()) text += separator;
      value.appendTo(text);
    }
  });
}

std::string StringEx::Join(std::string_view separator, std::span<const std::string> values) {
  return Join(separator, std::vector<TextArgument>(values.begin(), values.end()));
}

std::string StringEx::Combine(std::initializer_list<std::string_view> values) {
  // Empty texts further on stay: "", "a", "", "b" gives "a//b". If all are empty, nothing is left
  // to join and the result is empty.
  const auto* first = std::ranges::find_if_not(values, &std::string_view::empty);
  return Join("/", std::vector<TextArgument>(first, values.end()));
}

StringEx::Builder StringEx::GetInstance() {
  const std::scoped_lock held(pool().lock);
  // Nobody waits for a builder: when none is free, a new one is made, and it joins the pool once
  // released.
  if (pool().builders.empty()) return std::make_unique<std::string>();
  Builder builder = std::move(pool().builders.back());
  pool().builders.pop_back();
  return builder;
}

void StringEx::ReleaseInstance(Builder builder) {
  if (!builder) return;
  // Emptied here so that GetInstance always hands out an empty text. The lock is not needed yet,
  // as the builder is still owned by this call alone.
  builder->clear();
  const std::scoped_lock held(pool().lock);
  pool().builders.push_back(std::move(builder));
}

std::string withLineBreaks(std::string text) {
  for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
    // The backslash goes and the n that moves into its place is overwritten. Searching on from the
    // same position is enough, as a line break cannot start another pair.
    text.erase(at, 1);
    text[at] = '\n';
  }
  return text;
}

}  // namespace farshore
