/*
 * Holds typed values in memory and rewrites them all as JSON whenever one changes. The constructor
 * loads the main file or, failing that, the spare, and repairs the main file in one commit. The
 * setters meet in set, which saves through Profile::writeUntilDone.
 */
#include "platform/storage/preferences.hpp"

#include "platform/storage/save_codec.hpp"
#include "platform/support/log.hpp"

namespace platform {
namespace {

constexpr const char* kFile = "preferences.json";
constexpr const char* kSpareFile = "preferences-spare.json";

}  // namespace

Preferences::Preferences(Profile& profile) : profile_(profile) {
  const auto text = profile_.read(kFile);
  if (text && load(*text)) return;

  ProfileChange repair;
  if (text) {
    logInfo(fmt::format("{} is damaged, and is set aside", kFile));
    repair.setAside[kFile] = *text;
    repair.files[kFile] = std::nullopt;
  }
  // A usable spare overrides the removal entered above, so the damaged file is set aside and its
  // successor written in the same commit.
  if (load(profile_.read(kSpareFile).value_or(""))) repair.files[kFile] = print();
  profile_.commit(repair);
}

template <class T>
T Preferences::get(const std::string& key) const {
  // get_if gives null for a null pointer as well as for another type, so one test covers a missing
  // key and a mismatch.
  const T* value = std::get_if<T>(values_.find(key));
  return value != nullptr ? *value : T();
}

bool Preferences::getBool(const std::string& key) const { return get<bool>(key); }

int Preferences::getInt(const std::string& key) const { return get<int>(key); }

float Preferences::getFloat(const std::string& key) const {
  // Someone editing the file may well write 1 for 1.0.
  if (const int whole = getInt(key)) return static_cast<float>(whole);
  return get<float>(key);
}

std::string Preferences::getString(const std::string& key) const { return get<std::string>(key); }

void Preferences::set(const std::string& key, const Value& value) {
  const Value* present = values_.find(key);
  if (present != nullptr && *present == value) return;
  // A dragged slider changes its float every frame, which is too often to wait for the disk.
  const bool sliding = present != nullptr && std::holds_alternative<float>(value);
  values_.set(key, value);
  const std::string text = print();
  profile_.writeUntilDone(kFile, text, /*flush=*/!sliding);
  // The spare skips sliding floats and catches up at the next other change, since the text holds
  // all the values.
  if (!sliding) profile_.writeUntilDone(kSpareFile, text);
}

bool Preferences::load(const std::string& text) {
  const auto valueOf = [](const Json& json) -> Value {
    if (json.is_bool()) return json.get_bool();
    // is_number is true for doubles too, so this test must come first: 1.5 becomes a float and 1
    // an int.
    if (json.is_double()) return fromJson<float>(json);
    if (json.is_number()) return fromJson<int>(json);
    return fromJson<std::string>(json);
  };
  try {
    const Json json = parseJson(text);
    if (!json.is_object()) return false;
    for (const auto& entry : json.get_object()) values_.set(entry.key(), valueOf(entry.value()));
    return true;
  } catch (const JsonError&) {
    // Entries read before the bad one must go, or they would mix with those of the spare.
    values_.clear();
    return false;
  }
}

std::string Preferences::print() const {
  boost::json::object json;
  for (const auto& [key, value] : values_) {
    json[key] = std::visit([](const auto& held) { return toJson(held); }, value);
  }
  return printJson(json);
}

}  // namespace platform
