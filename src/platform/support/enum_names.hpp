#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// An enum declared with BOOST_DEFINE_ENUM_CLASS or described with BOOST_DESCRIBE_ENUM.
template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

namespace detail {

template <class E, template <class...> class List, class... Member>
constexpr std::array<E, sizeof...(Member)> valuesOf(List<Member...> /*members*/) {
  return {Member::value...};
}

template <template <class...> class List, class... Member>
constexpr std::array<std::string_view, sizeof...(Member)> namesOf(List<Member...> /*members*/) {
  return {Member::name...};
}

}  // namespace detail

// The members of E in the order of their declaration, and their names in the same order.
template <DescribedEnum E>
inline constexpr auto kEnumValues = detail::valuesOf<E>(boost::describe::describe_enumerators<E>());
template <DescribedEnum E>
inline constexpr auto kEnumNames = detail::namesOf(boost::describe::describe_enumerators<E>());

// The member's name; for a value that is no member, its number.
template <DescribedEnum E>
std::string enumName(E value) {
  for (std::size_t i = 0; i < kEnumValues<E>.size(); ++i) {
    if (kEnumValues<E>[i] == value) return std::string(kEnumNames<E>[i]);
  }
  return std::to_string(static_cast<long long>(value));
}

template <DescribedEnum E>
constexpr std::optional<E> tryParseEnum(std::string_view name) {
  for (std::size_t i = 0; i < kEnumNames<E>.size(); ++i) {
    if (kEnumNames<E>[i] == name) return kEnumValues<E>[i];
  }
  return std::nullopt;
}

// Throws std::invalid_argument, listing the members, when `name` is none of them.
template <DescribedEnum E>
E parseEnum(std::string_view name) {
  if (const auto value = tryParseEnum<E>(name)) return *value;
  std::string message = "\"" + std::string(name) + "\" is not one of:";
  for (const std::string_view member : kEnumNames<E>) message.append(" ").append(member);
  throw std::invalid_argument(message);
}

}  // namespace platform
