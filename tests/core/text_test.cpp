/*
 * Checks the helpers that turn amounts, ratios and placeholders into text, mostly by running lists
 * of inputs against expected strings. The unit letter cases compare four BigInt forms with each
 * other and with the two 64-bit forms, which count their letters differently. The placeholder
 * cases hold Format and FormatFault to the same verdict, and the last ones cover the joining of
 * paths and the reuse of builders.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "core/text/percentages.hpp"
#include "core/text/string_ex.hpp"
#include "core/text/unit_letters.hpp"

namespace farshore {
namespace {

using Units = utilClass_GoodsUnitCalculator;
using Percentages = utilClass_mathFormularUtil;

// The letter a stands for thousands here. Below 1,000 the first three forms show a fraction of it,
// so 7 is 0.007a, while the last form shows the bare units as 7a. From 1,000 up to 999,999 no form
// has decimals.
TEST(UnitLetters, AmountsAreCutToThreeTwoOneOrNoDecimals) {
  using Forms = std::array<std::string, 4>;
  // Digits are cut and not rounded, and zeros at the end go: 1,005,000 keeps 1.005b with three
  // decimals, but with two it would be 1.00b and becomes 1b. The letters end at 10^154, and one
  // power further gives the $_$ sign.
  const std::vector<std::pair<BigInt, Forms>> cases{
      {0, {"0a", "0a", "0a", "0a"}},
      {7, {"0.007a", "0.007a", "0.007a", "7a"}},
      {500, {"0.500a", "0.500a", "0.500a", "500a"}},
      {999, {"0.999a", "0.999a", "0.999a", "999a"}},
      {1'000, {"1a", "1a", "1a", "1a"}},
      {12'345, {"12a", "12a", "12a", "12a"}},
      {999'999, {"999a", "999a", "999a", "999a"}},
      {1'000'000, {"1b", "1b", "1b", "1b"}},
      {1'005'000, {"1.005b", "1b", "1b", "1b"}},
      {1'050'000, {"1.05b", "1.05b", "1b", "1b"}},
      {1'234'567, {"1.234b", "1.23b", "1.2b", "1b"}},
      {12'345'678, {"12.345b", "12.34b", "12.3b", "12b"}},
      {123'456'789, {"123.456b", "123.45b", "123.4b", "123b"}},
      {123'000'000, {"123b", "123b", "123b", "123b"}},
      {1'234'567'890, {"1.234c", "1.23c", "1.2c", "1c"}},
      {-1'234'567, {"-1.234b", "-1.23b", "-1.2b", "-1b"}},
      {pow(BigInt(10), 154), {"10Y", "10Y", "10Y", "10Y"}},
      {pow(BigInt(10), 155), {"$_$", "$_$", "$_$", "$_$"}}};
  for (const auto& [amount, expected] : cases) {
    const Forms forms{Units::calculator_bigintToString_forAbelowDot(amount),
                      Units::calculator_bigintToString_forAbelowDotTwo(amount),
                      Units::calculator_bigintToString_forAbelowDot_One(amount),
                      Units::calculator_bigintToString_NoPoint_forAbelowDot(amount)};
    EXPECT_EQ(forms, expected) << amount;
  }
}

TEST(UnitLetters, TheSixtyFourBitFormsStartAtUnitsAndKeepTheirZeros) {
  // Here a stands for units, so the same 1,234,567 that is 1.234b as a BigInt is 1.234c. The
  // decimals stay at three digits, even in 1.000b.
  const std::vector<std::tuple<std::int64_t, std::string, std::string>> cases{
      {0, "0a", "0a"},
      {999, "999a", "999a"},
      {1'000, "1.000b", "1b"},
      {123'456, "123.456b", "123b"},
      {1'234'567, "1.234c", "1c"}};
  for (const auto& [amount, withDecimals, without] : cases) {
    EXPECT_EQ(Units::calculator_longToString(amount), withDecimals);
    EXPECT_EQ(Units::calculator_longToString_NoPoint(amount), without);
  }
}

TEST(Percentage, IsCutAndFallsBackWhenItCannotBeWorkedOut) {
  const BigInt huge = pow(BigInt(10), 30);
  // The result is the change from the first number to the second. Fractions go downwards: 3 to 4
  // is 33.3 and gives 33, but 3 to 2 is -33.3 and gives -34. A base of zero and a result too large
  // to hold both give 0.
  EXPECT_EQ(Percentages::percentage_Bigint(3, 4), 33);
  EXPECT_EQ(Percentages::percentage_Bigint(3, 2), -34);
  EXPECT_EQ(Percentages::percentage_Bigint(0, 5), 0);
  EXPECT_EQ(Percentages::percentage_Bigint(1, huge), 0);
  EXPECT_EQ(Percentages::percentage_Long(200, 150), -25);

  // This form returns the first number as a share of the second, cut to two decimals, and falls
  // back to 1 instead of 0.
  EXPECT_FLOAT_EQ(Percentages::pecentage_Bigint_returnFloat(2, 3), 0.66F);
  EXPECT_FLOAT_EQ(Percentages::pecentage_Bigint_returnFloat(5, 0), 1);
  EXPECT_FLOAT_EQ(Percentages::pecentage_Bigint_returnFloat(huge, 1), 1);

  // One decimal is kept and the rest is cut towards zero, so -1.25 becomes -1.2 and not -1.3.
  EXPECT_FLOAT_EQ(Percentages::CheckN1(2.57F), 2.5F);
  EXPECT_FLOAT_EQ(Percentages::CheckN1(-1.25F), -1.2F);
}

TEST(TextFormat, NumbersFollowThePictureOfTheirPlaceholder) {
  // A BigInt gets no thousands separators from the picture that groups an int. Floats are rounded
  // rather than cut, so 999.999 carries over to 1,000, and -0.001 rounds to 0 without keeping its
  // minus sign.
  const std::vector<std::tuple<const char*, TextArgument, const char*>> cases{
      {"{0:#,0}", 0, "0"},
      {"{0:#,0}", -1'234'567, "-1,234,567"},
      {"{0:#,0}", BigInt(12'345), "12345"},
      {"{0:#,0.##}", 1250.5F, "1,250.5"},
      {"{0:#,0.##}", 999.999F, "1,000"},
      {"{0:#,0.##}", -0.001F, "0"},
      {"{0:#,0.##}", 100, "100"},
      {"{0:00}", 5, "05"},
      {"{0:00}", 120, "120"},
      {"{0}", 0.1F + 0.2F, "0.3"},
      {"{0}", 2e7F, "20000000"},
      {"{0:0.#}", std::numeric_limits<float>::infinity(), "\u221e"},
      {"{0:0.#}", -std::numeric_limits<float>::infinity(), "-\u221e"},
      {"{0}", std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {"{0}/{0}", tKingdomTribe::elf, "elf/elf"}};
  for (const auto& [format, value, expected] : cases) {
    EXPECT_EQ(StringEx::Format(format, value), expected);
  }
}

TEST(TextFormat, AnArgumentIsNeverReadAsAPlaceholder) {
  // Filling the placeholders one after another over the whole text would expand the {1} that came
  // in as an argument.
  EXPECT_EQ(StringEx::Format("{1} {0}", "{1}", "{0"), "{0 {1}");
}

TEST(TextFormat, APlaceholderWithoutAnArgumentIsAnError) {
  for (const char* format : {"{1}", "{}", "{x}", "{0", "{ 0}", "{0} {1"}) {
    EXPECT_THROW(StringEx::Format(format, 1), std::invalid_argument) << format;
    // The 1 is the number of arguments here, while for Format it is the argument itself. With one
    // argument, {0} is the sole valid index.
    EXPECT_TRUE(StringEx::FormatFault(format, 1)) << format;
  }
}

// What the launch lets through, the game fills: the launch asks the very question `Format` does.
TEST(TextFormat, ATextWithoutAFaultIsFilled) {
  // Arguments may go unused or be used out of order, and a closing brace without an opening one is
  // plain text.
  for (const char* format : {"{1} before {0}", "{1:#,0} and {1} again", "no value", "a } alone"}) {
    EXPECT_EQ(StringEx::FormatFault(format, 2), std::nullopt) << format;
    EXPECT_NO_THROW(StringEx::Format(format, 1, 2)) << format;
  }
}

TEST(TextFormat, CombiningSkipsOnlyTheEmptyPartsAtTheStart) {
  // Once something has been written, a further part adds its slash even when it is empty, hence
  // the double slash.
  EXPECT_EQ(StringEx::Combine({"a", "", "b"}), "a//b");
  EXPECT_EQ(StringEx::Combine({"", "", "a"}), "a");
  EXPECT_EQ(StringEx::Combine({}), "");
}

TEST(TextFormat, ABuilderIsReusedEmptyAndNeverHeldTwice) {
  StringEx::Builder first = StringEx::GetInstance();
  // Kept for comparison alone; the string behind it goes back to the pool below.
  const std::string* address = first.get();
  *first = "left over";
  StringEx::ReleaseInstance(std::move(first));

  const StringEx::Builder again = StringEx::GetInstance();
  EXPECT_EQ(again.get(), address);
  EXPECT_EQ(*again, "");
  // The builder in again is still held, so this request must be given a different string.
  EXPECT_NE(StringEx::GetInstance().get(), address);
}

}  // namespace
}  // namespace farshore
