/*
 * Keeps a Boost cpp_int in the byte storage of each BigInt: constructors build it there, the
 * destructor ends it, and number() reaches it in between. Division goes through divisor, which
 * refuses zero. Conversion to built-in integers goes through saturate, which clamps, or narrow,
 * which throws when clamping would change the value. Text is decimal both ways, with a limit on
 * the digits read.
 */
#include "platform/support/big_int.hpp"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <ostream>
#include <stdexcept>

namespace platform {

using Number = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                             boost::multiprecision::et_off>;

// The only code that knows what a BigInt's bytes hold.
struct BigIntAccess {
  // Were Boost's type larger than the storage, building one would overwrite whatever lies behind
  // it.
  static_assert(sizeof(Number) <= sizeof(BigInt));
  static_assert(alignof(Number) <= alignof(BigInt));

  static Number* place(BigInt& value) { return reinterpret_cast<Number*>(value.storage_.data()); }
  static const Number* place(const BigInt& value) {
    return reinterpret_cast<const Number*>(value.storage_.data());
  }
};

namespace {

// Printing takes time by the square of the length, so a wilder number would stall every frame.
constexpr std::size_t kMostDigits = 1000;

// The storage is declared as bytes, so launder is needed to reach the Number living in them. It
// must have been constructed already.
Number& number(BigInt& value) { return *std::launder(BigIntAccess::place(value)); }
const Number& number(const BigInt& value) { return *std::launder(BigIntAccess::place(value)); }

BigInt wrap(Number value) {
  BigInt result;
  number(result) = std::move(value);
  return result;
}

const Number& divisor(const BigInt& value) {
  if (number(value).is_zero()) throw std::domain_error("division by zero");
  return number(value);
}

// Compares as big integers before converting, so nothing wraps: 3000000000 becomes 2147483647 as
// an int32, and -5 becomes 0 as a uint64.
template <class T>
T saturate(const BigInt& value) {
  if (number(value) < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
  if (number(value) > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
  return number(value).convert_to<T>();
}

template <class T>
T narrow(const BigInt& value) {
  const T nearest = saturate<T>(value);
  if (number(value) == nearest) return nearest;
  throw std::overflow_error(fmt::format("{} does not fit in {} bits", value, sizeof(T) * 8));
}

}  // namespace

BigInt::BigInt(std::int64_t value) { std::construct_at(BigIntAccess::place(*this), value); }

BigInt::BigInt(std::uint64_t value) { std::construct_at(BigIntAccess::place(*this), value); }

BigInt::BigInt(const BigInt& other) {
  std::construct_at(BigIntAccess::place(*this), number(other));
}

BigInt::BigInt(BigInt&& other) noexcept {
  // The source still holds a Number afterwards, which its own destructor ends.
  std::construct_at(BigIntAccess::place(*this), std::move(number(other)));
}

BigInt::~BigInt() { std::destroy_at(&number(*this)); }

BigInt BigInt::truncate(double value) {
  if (!std::isfinite(value)) throw std::domain_error(fmt::format("{} has no whole part", value));
  // Rounds towards zero: -2.7 gives -2.
  return wrap(Number(std::trunc(value)));
}

BigInt& BigInt::operator=(const BigInt& other) {
  number(*this) = number(other);
  return *this;
}

BigInt& BigInt::operator=(BigInt&& other) noexcept {
  // Swapping allocates nothing, which suits noexcept, and leaves the old value in other. Moving a
  // value onto itself does no harm.
  number(*this).swap(number(other));
  return *this;
}

BigInt& BigInt::operator+=(const BigInt& other) {
  number(*this) += number(other);
  return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
  number(*this) -= number(other);
  return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
  number(*this) *= number(other);
  return *this;
}

BigInt& BigInt::operator/=(const BigInt& other) {
  // A zero divisor throws before the value is touched. The quotient is cut towards zero, so -7 / 2
  // gives -3 and -7 % 2 gives -1.
  number(*this) /= divisor(other);
  return *this;
}

BigInt& BigInt::operator%=(const BigInt& other) {
  number(*this) %= divisor(other);
  return *this;
}

int BigInt::compare(const BigInt& other) const { return number(*this).compare(number(other)); }

std::optional<BigInt> tryParseBigInt(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  // A lone "-" is empty by now and is refused, as are a plus sign and blanks. Leading zeros count
  // towards the limit.
  if (text.empty() || text.size() > kMostDigits ||
      text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  // Boost would read a leading zero as the mark of an octal number.
  text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
  const Number magnitude{std::string(text)};
  return wrap(negative ? -magnitude : magnitude);
}

BigInt parseBigInt(std::string_view text) {
  if (auto value = tryParseBigInt(text)) return std::move(*value);
  throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
}

std::string toString(const BigInt& value) { return number(value).str(); }

std::ostream& operator<<(std::ostream& out, const BigInt& value) { return out << toString(value); }

BigInt pow(const BigInt& base, int exponent) {
  if (exponent < 0) throw std::domain_error(fmt::format("negative exponent {}", exponent));
  return wrap(boost::multiprecision::pow(number(base), static_cast<unsigned>(exponent)));
}

BigInt abs(const BigInt& value) { return value < 0 ? -value : value; }

std::int32_t toInt32(const BigInt& value) { return narrow<std::int32_t>(value); }
std::int64_t toInt64(const BigInt& value) { return narrow<std::int64_t>(value); }
std::uint64_t toUint64(const BigInt& value) { return narrow<std::uint64_t>(value); }

std::int32_t saturateToInt32(const BigInt& value) { return saturate<std::int32_t>(value); }
std::int64_t saturateToInt64(const BigInt& value) { return saturate<std::int64_t>(value); }

double toDouble(const BigInt& value) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  // Beyond about 1.8e308 the conversion gives an infinity, which the clamp turns into the largest
  // finite double of the same sign.
  return std::clamp(number(value).convert_to<double>(), -kLargest, kLargest);
}

}  // namespace platform
