#pragma once

#include <string>
#include <variant>

#include "platform/storage/profile.hpp"
#include "platform/support/ordered_map.hpp"

namespace platform {

// Small typed values kept across runs in preferences.json, which is written at each change. A key
// that is missing, or holds another type, reads as false, 0 or the empty text.
//
// They can hold what the saves are recognised by, so a spare copy stands in for a damaged file.
class Preferences {
 public:
  explicit Preferences(Profile& profile);

  bool has(const std::string& key) const { return values_.contains(key); }

  bool getBool(const std::string& key) const;
  int getInt(const std::string& key) const;
  float getFloat(const std::string& key) const;
  std::string getString(const std::string& key) const;

  void setBool(const std::string& key, bool value) { set(key, value); }
  void setInt(const std::string& key, int value) { set(key, value); }
  void setFloat(const std::string& key, float value) { set(key, value); }
  void setString(const std::string& key, const std::string& value) { set(key, value); }

 private:
  using Value = std::variant<bool, int, float, std::string>;

  template <class T>
  T get(const std::string& key) const;
  void set(const std::string& key, const Value& value);
  bool load(const std::string& text);
  std::string print() const;

  Profile& profile_;
  OrderedMap<std::string, Value> values_;
};

}  // namespace platform
