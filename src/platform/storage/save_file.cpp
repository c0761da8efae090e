/*
 * Holds one save file as a JSON object: the store's latest text fills it, sync prints it whole and
 * hands it back, and a reload drops values set since the last sync.
 */
#include "platform/storage/save_file.hpp"

#include <utility>

namespace platform {

SaveFile::SaveFile(SaveStore& store, std::string name) : store_(store), name_(std::move(name)) {
  reload();
}

bool SaveFile::sync() { return store_.put(name_, printJson(values_)); }

SaveDamaged SaveFile::damaged(std::string_view key, std::string_view problem) const {
  return {name_, fmt::format("key \"{}\": {}", key, problem)};
}

SaveBeyondTheTables SaveFile::beyondTheTables(std::string_view key, std::string_view problem,
                                              SaveBeyondTheTables::Disagreement what) const {
  return {name_, fmt::format("key \"{}\": {}", key, problem), std::move(what)};
}

const Json& SaveFile::valueOf(std::string_view key) const {
  if (const Json* value = values_.if_contains(key)) return *value;
  throw damaged(key, "it is missing");
}

void SaveFile::reload() {
  const std::string* text = store_.latestText(name_);
  // With no text, as after setAside, the object starts empty and old values are gone.
  values_ = text != nullptr ? std::move(parseJson(*text).as_object()) : boost::json::object();
}

}  // namespace platform
