/*
 * Checks conversion between UTF-8 and code points, with one replacement mark for each bad byte.
 */
#include "platform/support/utf8.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Utf8, ConvertsSequencesOfEveryLength) {
  EXPECT_EQ(decodeUtf8("aé가𠮷"), U"aé가𠮷");
  EXPECT_EQ(encodeUtf8(U"aé가𠮷"), "aé가𠮷");
  EXPECT_EQ(codePointCount("aé가𠮷"), 4);
}

TEST(Utf8, BadBytesAreReplacedAndSwallowNothing) {
  // The first byte announces three, but x cannot continue it, so that byte alone is replaced.
  EXPECT_EQ(decodeUtf8("\xEAxy"), U"\uFFFDxy");
  EXPECT_EQ(decodeUtf8("x\xEA\xB0"), U"x\uFFFD\uFFFD");
  EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD") << "overlong";
  EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "surrogate";
  EXPECT_EQ(encodeUtf8(char32_t{0x110000}), "\uFFFD");
}

}  // namespace
}  // namespace platform
