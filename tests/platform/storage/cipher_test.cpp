/*
 * Checks AES encryption in CBC mode and Base64 against known results, and that malformed input is
 * refused with an exception. Each known text is taken both ways, so an error made equally in both
 * directions would still show against the fixed result.
 */
#include "platform/storage/cipher.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

// Key and vector have 16 characters each, the key and block size of AES-128.
constexpr std::string_view kKey = "0123456789abcdef";
constexpr std::string_view kIv = "fedcba9876543210";

TEST(Cipher, AgreesWithTheOpensslCommand) {
  // From `openssl enc -aes-128-cbc -a`, with the key and vector above.
  for (const auto& [plain, encrypted] :
       {std::pair{"", "PEks7dlUzDg/PT7pPnKEhA=="},
        {"sixteen bytes ok", "Uaz5ifVfBF7sFsTYV+NsUxW2DMZokSFBZW9BRtLWL7U="},
        {"먼 바닷가의 가게", "TTPxAlmSqSY25eUCwyABey6Ksc53RNVaEqzBzX5to0k="}}) {
    EXPECT_EQ(encodeBase64(aesEncrypt(plain, kKey, kIv)), encrypted);
    EXPECT_EQ(aesDecrypt(decodeBase64(encrypted), kKey, kIv), plain);
  }
}

TEST(Cipher, RefusesMalformedInput) {
  // In turn: a lone character, too much padding, padding in the middle, a foreign character, and
  // spaces, which are not skipped.
  for (const char* text : {"A", "A===", "AA=A", "AA*A", "    AAAA"}) {
    EXPECT_THROW(decodeBase64(text), std::invalid_argument) << text;
  }
  const std::string encrypted = aesEncrypt("gold", kKey, kIv);
  EXPECT_THROW(aesDecrypt(encrypted.substr(1), kKey, kIv), std::invalid_argument);
  // This key has the right length, so the wrong padding after decryption is what gives it away.
  EXPECT_THROW(aesDecrypt(encrypted, "another key here", kIv), std::invalid_argument);
  EXPECT_THROW(aesEncrypt("gold", "short", kIv), std::invalid_argument);
}

}  // namespace
}  // namespace platform
