/*
 * Converts between UTF-8 bytes and code points. takeCodePoint() is the one reader: it removes at
 * least one byte per call, so the loops over the shrinking view end, and decoding and counting
 * agree on malformed text.
 */
#include "platform/support/utf8.hpp"

#include <array>
#include <bit>

namespace platform {
namespace {

bool isScalar(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

std::size_t encodedLength(char32_t value) {
  if (value < 0x80) return 1;
  if (value < 0x800) return 2;
  return value < 0x10000 ? 3 : 4;
}

char32_t takeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  // Only the lead byte is gone by now, so a failure costs one byte and reading resumes at the
  // next.
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacementCharacter;

  // For E2 82 AC the length is 3 and the lead gives 2; the two bytes after it make that 0x82, then
  // 0x20AC.
  char32_t value = lead & (0x7FU >> length);
  for (const unsigned char byte : text.substr(0, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    value = (value << 6) | (byte & 0x3FU);
  }
  // Refuses overlong forms: C0 80 gives 0, which needs one byte, not two.
  if (!isScalar(value) || encodedLength(value) != length) return kReplacementCharacter;
  text.remove_prefix(length - 1);
  return value;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += takeCodePoint(text);
  return codePoints;
}

std::string encodeUtf8(char32_t codePoint) {
  constexpr std::array<char32_t, 4> kLeadMarks = {0x00, 0xC0, 0xE0, 0xF0};
  if (!isScalar(codePoint)) codePoint = kReplacementCharacter;
  std::string bytes(encodedLength(codePoint), '\0');
  // Goes from the back, so that the bits left over fit beside the lead mark.
  for (std::size_t i = bytes.size() - 1; i > 0; --i) {
    bytes[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
    codePoint >>= 6;
  }
  bytes[0] = static_cast<char>(kLeadMarks[bytes.size() - 1] | codePoint);
  return bytes;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t codePoint : text) bytes += encodeUtf8(codePoint);
  return bytes;
}

std::size_t codePointCount(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) takeCodePoint(text);
  return count;
}

}  // namespace platform
