#pragma once

#include <fmt/format.h>

#include <array>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A signed integer of any size. Division truncates towards zero, and throws std::domain_error for
// a divisor of zero. The number lives in place, behind opaque bytes, so that the many files that
// count gold need not compile Boost.Multiprecision.
class BigInt {
 public:
  BigInt() : BigInt(std::int64_t{0}) {}
  // Whole numbers widen silently, as the built-in ones do.
  BigInt(std::int64_t value);
  BigInt(std::uint64_t value);
  template <std::signed_integral T>
  BigInt(T value) : BigInt(static_cast<std::int64_t>(value)) {}
  template <std::unsigned_integral T>
  BigInt(T value) : BigInt(static_cast<std::uint64_t>(value)) {}

  // Drops the fraction. Throws std::domain_error for an infinity or a NaN.
  static BigInt truncate(double value);

  BigInt(const BigInt& other);
  BigInt(BigInt&& other) noexcept;
  BigInt& operator=(const BigInt& other);
  BigInt& operator=(BigInt&& other) noexcept;
  ~BigInt();

  BigInt& operator+=(const BigInt& other);
  BigInt& operator-=(const BigInt& other);
  BigInt& operator*=(const BigInt& other);
  BigInt& operator/=(const BigInt& other);
  BigInt& operator%=(const BigInt& other);

  BigInt operator-() const { return 0 - *this; }
  friend BigInt operator+(BigInt a, const BigInt& b) { return std::move(a += b); }
  friend BigInt operator-(BigInt a, const BigInt& b) { return std::move(a -= b); }
  friend BigInt operator*(BigInt a, const BigInt& b) { return std::move(a *= b); }
  friend BigInt operator/(BigInt a, const BigInt& b) { return std::move(a /= b); }
  friend BigInt operator%(BigInt a, const BigInt& b) { return std::move(a %= b); }
  friend bool operator==(const BigInt& a, const BigInt& b) { return a.compare(b) == 0; }
  friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    return a.compare(b) <=> 0;
  }

 private:
  friend struct BigIntAccess;

  int compare(const BigInt& other) const;

  alignas(16) std::array<std::byte, 32> storage_;
};

// Reads decimal digits after an optional minus sign, and nothing else. "010" is ten.
std::optional<BigInt> tryParseBigInt(std::string_view text);
// As tryParseBigInt, but throws std::invalid_argument.
BigInt parseBigInt(std::string_view text);

std::string toString(const BigInt& value);
std::ostream& operator<<(std::ostream& out, const BigInt& value);

// Throws std::domain_error for a negative exponent.
BigInt pow(const BigInt& base, int exponent);
BigInt abs(const BigInt& value);

// These throw std::overflow_error when the value does not fit.
std::int32_t toInt32(const BigInt& value);
std::int64_t toInt64(const BigInt& value);
std::uint64_t toUint64(const BigInt& value);

// These give the nearest value that fits.
std::int32_t saturateToInt32(const BigInt& value);
std::int64_t saturateToInt64(const BigInt& value);
double toDouble(const BigInt& value);

}  // namespace platform

template <>
struct fmt::formatter<platform::BigInt> : fmt::formatter<std::string_view> {
  auto format(const platform::BigInt& value, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(toString(value), context);
  }
};
