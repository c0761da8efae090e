#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Bytes travel in strings. Input that is malformed throws std::invalid_argument.

namespace platform {

// The size of a block, of a key and of an initialisation vector.
inline constexpr std::size_t kAesBlockSize = 16;

// AES-128 in CBC mode with PKCS#7 padding.
std::string aesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string aesDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv);

// Unpredictable bytes, fit for an initialisation vector.
std::string secureRandomBytes(std::size_t count);

std::string encodeBase64(std::string_view bytes);
std::string decodeBase64(std::string_view text);

}  // namespace platform
