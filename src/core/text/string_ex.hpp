#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/prelude.hpp"

namespace farshore {

// A value on its way into a text. Only built-in numbers follow the format of their placeholder; an
// enum is its member's name and a BigInt its plain digits.
class TextArgument {
 public:
  // Any of these stands for itself in an argument list.
  TextArgument(std::string text) : value_(std::move(text)) {}
  TextArgument(std::string_view text) : value_(std::string(text)) {}
  TextArgument(const char* text) : value_(std::string(text)) {}
  TextArgument(bool flag) : TextArgument(flag ? "True" : "False") {}
  TextArgument(const BigInt& number) : value_(toString(number)) {}
  TextArgument(float number) : value_(number) {}
  TextArgument(double number) : value_(number) {}
  template <std::signed_integral Number>
  TextArgument(Number number) : value_(static_cast<std::int64_t>(number)) {}
  template <std::unsigned_integral Number>
  TextArgument(Number number) : value_(static_cast<std::uint64_t>(number)) {}
  template <DescribedEnum Enum>
  TextArgument(Enum member) : value_(enumName(member)) {}

  // `format` is what follows the colon of a placeholder.
  void appendTo(std::string& text, std::string_view format = {}) const;

 private:
  std::variant<std::string, std::int64_t, std::uint64_t, float, double> value_;
};

// Builds texts on a pool of reusable buffers.
class StringEx {
 public:
  using Arguments = std::span<const TextArgument>;
  using Builder = std::unique_ptr<std::string>;

  // Fills "{0}", "{1}" ... A number may carry a picture of its digits: "{0:#,0}", "{0:#,0.##}",
  // "{0:00}". What an argument holds is never read as a placeholder.
  template <std::convertible_to<TextArgument>... Values>
  static std::string Format(std::string_view format, const Values&... values) {
    const TextArgument arguments[] = {values...};
    return Format(format, Arguments(arguments));
  }
  static std::string Format(std::string_view format, Arguments arguments);

  // Why `format` cannot be filled with `count` values, in the words of one who writes the tables;
  // nothing if it can. `Format` refuses what this finds.
  static std::optional<std::string> FormatFault(std::string_view format, std::size_t count);

  template <std::convertible_to<TextArgument>... Values>
  static std::string Concat(const Values&... values) {
    const TextArgument arguments[] = {values...};
    return Concat(Arguments(arguments));
  }
  static std::string Concat(Arguments values) { return Join("", values); }
  static std::string Concat(std::span<const std::string> values) { return Join("", values); }

  static std::string Join(std::string_view separator, Arguments values);
  static std::string Join(std::string_view separator, std::span<const std::string> values);

  // Joins by "/", leaving out the empty texts at the start.
  static std::string Combine(std::initializer_list<std::string_view> values);

  static Builder GetInstance();
  static void ReleaseInstance(Builder builder);
};

// Turns each backslash-n pair of a table's text into a line break.
std::string withLineBreaks(std::string text);

}  // namespace farshore
