#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Each byte that begins no well-formed sequence becomes kReplacementCharacter.
std::u32string decodeUtf8(std::string_view text);

// A surrogate, or a value beyond Unicode, becomes kReplacementCharacter.
std::string encodeUtf8(std::u32string_view text);
std::string encodeUtf8(char32_t codePoint);

std::size_t codePointCount(std::string_view text);

}  // namespace platform
