/*
 * Converts text and reals to JSON, and reads basic values back after checking what kind of value
 * is there. A mismatch ends in fail, which names the place by walking the chain of parent readers.
 * The chain is raw pointers to readers whose reads are still under way, so a reader must not
 * outlive its parent.
 */
#include "platform/storage/save_codec.hpp"

#include <algorithm>
#include <cmath>

#include "platform/support/utf8.hpp"

namespace platform::detail {

Json textToJson(std::string_view text) {
  // A stray byte would make the whole file unreadable.
  return boost::json::string(encodeUtf8(decodeUtf8(text)));
}

Json realToJson(double value) {
  // JSON has no form for a NaN or an infinity.
  if (!std::isfinite(value)) throw std::invalid_argument(fmt::format("cannot save {}", value));
  return value;
}

// Widened as it is, 0.8f would be written as 0.800000011920929.
Json realToJson(float value) {
  const std::string shortest = fmt::format("{}", value);
  double widened = 0;
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
  // 0.8f prints as "0.8", which parses to the double 0.8 and narrows to 0.8f again, so 0.8 is
  // stored.
  return realToJson(static_cast<float>(widened) == value ? widened : double{value});
}

void JsonReader::read(bool& out) const {
  if (!json_.is_bool()) fail("is not true or false");
  out = json_.get_bool();
}

void JsonReader::read(double& out) const {
  if (!json_.is_number()) fail("is not a number");
  out = json_.to_number<double>();
}

void JsonReader::read(float& out) const {
  double wide = 0;
  read(wide);
  out = static_cast<float>(wide);
  // 1e39 fits a double but becomes an infinity as a float.
  if (!std::isfinite(out)) fail("is out of range");
}

void JsonReader::read(std::string& out) const { out = text(); }

void JsonReader::read(BigInt& out) const {
  auto value = tryParseBigInt(text());
  if (!value) fail("is not a whole number");
  out = std::move(*value);
}

void JsonReader::read(DateTime& out) const {
  const auto value = DateTime::tryParse(text());
  if (!value) fail("is not a date and time");
  out = *value;
}

std::string_view JsonReader::text() const {
  if (!json_.is_string()) fail("is not a text");
  return json_.get_string();
}

const boost::json::array& JsonReader::list() const {
  if (!json_.is_array()) fail("is not a list");
  return json_.get_array();
}

const boost::json::object& JsonReader::object() const {
  if (!json_.is_object()) fail("is not an object");
  return json_.get_object();
}

const Json* JsonReader::findField(std::string_view name) const {
  const Json* field = object().if_contains(name);
  // Under Fields::Some the null goes back to the record's reader, which then leaves the default in
  // place.
  if (field == nullptr && fields_ == Fields::All) fail(fmt::format("lacks the field {}", name));
  return field;
}

void JsonReader::refuseFieldsOtherThan(const std::vector<std::string_view>& names) const {
  for (const auto& entry : object()) {
    const std::string_view name = entry.key();
    if (std::ranges::count(names, name) == 0) fail(fmt::format("has no field called {}", name));
  }
}

void JsonReader::fail(const std::string& problem) const {
  std::string path;
  // The root has no name, so the walk stops before it. Going outwards, each name is put in front:
  // "/2" becomes "/levels/2".
  for (const JsonReader* place = this; place->parent_ != nullptr; place = place->parent_) {
    path = fmt::format("/{}{}", place->name_, path);
  }
  throw JsonError(fmt::format("the value{}{} {}", path.empty() ? "" : " at ", path, problem));
}

}  // namespace platform::detail
