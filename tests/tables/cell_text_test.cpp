/*
 * Checks how the text of a table cell becomes a cost, a price step or a language. Costs may hold
 * commas and grow past 64 bits; steps take no commas and must fit 32 bits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tables/cost.hpp"
#include "tables/language.hpp"
#include "tables/store/table.hpp"

namespace farshore {
namespace {

TEST(Cost, IgnoresCommasAndSurroundingBlanks) {
  EXPECT_EQ(parseCost("1,250,000"), 1250000);
  EXPECT_EQ(parseCost(" 980 "), 980);
  // A leading zero does not mean octal, which would give 8.
  EXPECT_EQ(parseCost("010"), 10);
  EXPECT_EQ(parseCost("-5"), -5);
  EXPECT_EQ(parseCost("1,000,000,000,000,000,000,000"), platform::pow(10, 21));
}

// Blanks are dropped at the ends but not inside, and a lone comma leaves no digits.
TEST(Cost, AnythingButAWholeNumberIsAnError) {
  for (const char* text : {"", " ", ",", "1.5", "12a", "1 000", "0x10"}) {
    EXPECT_THROW(parseCost(text), tables::TableError) << text;
  }
}

TEST(PriceStep, IsAWholeNumberWithBlanksAroundAndASignBefore) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"-3", -3},
      {" +1600", 1600},
      {"+0", 0},
      {"  42  ", 42},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()}};
  for (const auto& [text, step] : cases) EXPECT_EQ(parseStep(text), step) << text;
}

TEST(PriceStep, AnythingElseIsAnError) {
  // The last three lie outside the 32-bit range, the first two of them by one.
  for (const char* text : {"", " ", "+", "-", "1,000", "1.5", "12a", "1 000", "+-3", "--3", "+ 3",
                           "0x10", "2147483648", "-2147483649", "99999999999"}) {
    EXPECT_THROW(parseStep(text), tables::TableError) << text;
  }
}

TEST(LanguagePick, UnknownPreferenceReadsAsEnglish) {
  const std::pair<int, std::string> cases[] = {
      {0, "ko"}, {1, "en"}, {2, "jp"}, {3, "en"}, {-1, "en"}};
  for (const auto& [preference, text] : cases) {
    EXPECT_EQ(pickText(languageFromPreference(preference), "ko", "en", "jp"), text);
  }
}

}  // namespace
}  // namespace farshore
