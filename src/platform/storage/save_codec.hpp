#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <concepts>
#include <limits>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/support/big_int.hpp"
#include "platform/support/date_time.hpp"
#include "platform/support/enum_names.hpp"
#include "platform/support/ordered_map.hpp"

// Values to JSON and back: records by field name, enums by member name, maps as objects, big
// integers as decimal text, date-times as ISO 8601, an empty optional as null.

namespace platform {

using Json = boost::json::value;

// Text that is no JSON, or JSON that is not what was asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads every number exactly. Throws JsonError.
Json parseJson(std::string_view text);
// Laid out for people to read, with each number in the shortest form that reads back the same.
std::string printJson(const Json& json);

// What a record's JSON must hold.
enum class Fields {
  // Every field; other names are passed over. For saves.
  All,
  // Any of its fields, the rest keeping their defaults, and no other name. For settings.
  Some,
};

// A struct described with BOOST_DESCRIBE_STRUCT.
template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsA<Template<Arguments...>, Template> = true;

template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public |
                                                          boost::describe::mod_inherited>;

Json textToJson(std::string_view text);
Json realToJson(float value);
Json realToJson(double value);

// A place in a document. It knows the way to itself, so that an error can say where it is.
class JsonReader {
 public:
  JsonReader(const Json& json, Fields fields) : json_(json), fields_(fields) {}
  JsonReader(const Json& json, const JsonReader& parent, std::string_view name)
      : json_(json), fields_(parent.fields_), parent_(&parent), name_(name) {}

  void read(bool& out) const;
  void read(float& out) const;
  void read(double& out) const;
  void read(std::string& out) const;
  void read(BigInt& out) const;
  void read(DateTime& out) const;

  template <std::integral T>
  void read(T& out) const {
    boost::json::error_code error;
    if (json_.is_double()) fail("is not a whole number in range");
    out = json_.to_number<T>(error);
    if (error) fail("is not a whole number in range");
  }

  template <DescribedEnum E>
  void read(E& out) const {
    out = named<E>(text());
  }

  template <class T>
  void read(std::optional<T>& out) const {
    out.reset();
    if (!json_.is_null()) read(out.emplace());
  }

  template <class T>
  void read(std::vector<T>& out) const {
    out.clear();
    for (const Json& element : list()) out.push_back(child<T>(element, std::to_string(out.size())));
  }

  template <class T, std::size_t N>
  void read(std::array<T, N>& out) const {
    if (list().size() != N) fail("is not a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) out[i] = child<T>(list()[i], std::to_string(i));
  }

  template <class K, class V>
  void read(OrderedMap<K, V>& out) const {
    out.clear();
    for (const auto& entry : object()) {
      const K key = named<K>(entry.key());
      if (out.contains(key)) fail("has the key " + keyText(key) + " twice");
      out.add(key, child<V>(entry.value(), entry.key()));
    }
  }

  template <DescribedRecord T>
  void read(T& out) const {
    std::vector<std::string_view> names;
    boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
      if (fields_ == Fields::Some) names.emplace_back(field.name);
      if (const Json* json = findField(field.name)) {
        JsonReader(*json, *this, field.name).read(out.*field.pointer);
      }
    });
    if (fields_ == Fields::Some) refuseFieldsOtherThan(names);
  }

 private:
  template <class T>
  T child(const Json& json, std::string_view name) const {
    T value{};
    JsonReader(json, *this, name).read(value);
    return value;
  }

  template <class K>
  K named(std::string_view name) const {
    if constexpr (DescribedEnum<K>) {
      if (const auto member = tryParseEnum<K>(name)) return *member;
    } else if constexpr (std::integral<K>) {
      K number{};
      const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
      if (error == std::errc() && end == name.data() + name.size()) return number;
    } else {
      return K(name);
    }
    fail("cannot hold \"" + std::string(name) + "\"");
  }

  std::string_view text() const;
  const boost::json::array& list() const;
  const boost::json::object& object() const;
  const Json* findField(std::string_view name) const;
  void refuseFieldsOtherThan(const std::vector<std::string_view>& names) const;
  [[noreturn]] void fail(const std::string& problem) const;

  const Json& json_;
  Fields fields_;
  const JsonReader* parent_ = nullptr;
  std::string_view name_;
};

template <class K>
std::string savedName(const K& key) {
  std::string name = keyText(key);
  if constexpr (DescribedEnum<K>) parseEnum<K>(name);
  return name;
}

}  // namespace detail

// Throws std::invalid_argument for what could not be read back: a NaN, an infinity, or an enum
// value that is no member.
template <class T>
Json toJson(const T& value) {
  if constexpr (std::integral<T>) {
    return Json(value);
  } else if constexpr (std::floating_point<T>) {
    return detail::realToJson(value);
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    return detail::textToJson(value);
  } else if constexpr (DescribedEnum<T>) {
    return toJson(detail::savedName(value));
  } else if constexpr (std::same_as<T, BigInt>) {
    return toJson(toString(value));
  } else if constexpr (std::same_as<T, DateTime>) {
    return toJson(value.toString());
  } else if constexpr (detail::kIsA<T, std::optional>) {
    return value ? toJson(*value) : Json();
  } else if constexpr (detail::kIsA<T, OrderedMap>) {
    boost::json::object map(value.size());
    for (const auto& [key, entry] : value) map.emplace(detail::savedName(key), toJson(entry));
    return map;
  } else if constexpr (std::ranges::range<T>) {
    boost::json::array list;
    for (const auto& element : value) list.push_back(toJson(element));
    return list;
  } else {
    static_assert(DescribedRecord<T>, "describe this type with Boost.Describe to save it");
    boost::json::object record;
    boost::mp11::mp_for_each<detail::FieldsOf<T>>(
        [&](auto field) { record.emplace(field.name, toJson(value.*field.pointer)); });
    return record;
  }
}

// Throws JsonError, naming the place, on a wrong type, a number out of range or a missing field.
template <class T>
T fromJson(const Json& json, Fields fields = Fields::All) {
  T value{};
  detail::JsonReader(json, fields).read(value);
  return value;
}

}  // namespace platform
