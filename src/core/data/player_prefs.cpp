#include "core/data/player_prefs.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "platform/host.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/support/split.hpp"
#include "tables/core_and_simulation/settings_tables.hpp"

namespace farshore {
namespace {

Preferences& stored() { return host().preferences; }

// The decimal point is "." whatever the device's own number format.
template <class Number>
std::optional<Number> defaultNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

std::optional<bool> defaultFlag(std::string_view text) {
  const auto spells = [&](std::string_view word) {
    return std::ranges::equal(text, word, {},
                              [](unsigned char letter) { return std::tolower(letter); });
  };
  if (spells("true")) return true;
  if (spells("false")) return false;
  return std::nullopt;
}

void storeDefault(const std::string& key, const D_playerPrefsList& row) {
  const tOfIndex kind = row.f_tOfIndex();
  const std::string& text = row.f_BaseIndex();
  const auto readable = [&](auto value) {
    if (value) return *value;
    throw tables::CellError(
        fmt::format("\"{}\" is no {}, which {} must be", text, enumName(kind), key));
  };
  switch (kind) {
    case tOfIndex::t_String: return stored().setString(key, text);
    case tOfIndex::t_Int: return stored().setInt(key, readable(defaultNumber<int>(trimmed(text))));
    case tOfIndex::t_Float:
      return stored().setFloat(key, readable(defaultNumber<float>(trimmed(text))));
    case tOfIndex::t_Bool: return stored().setBool(key, readable(defaultFlag(trimmed(text))));
  }
}

}  // namespace

void playerPrefsManager::onCreated() {
  stage().keepAcrossScenes(node());
  check_Initialized();
}

void playerPrefsManager::check_Initialized() {
  if (isInitialize) return;
  isInitialize = true;
  D_playerPrefsList::readRows([&](const D_playerPrefsList& row) {
    const std::string key = enumName(row.f_tPlayerPrefs());
    if (!stored().has(key)) storeDefault(key, row);
  });
}

std::string playerPrefsManager::readyKey(tPlayerPrefs preference) {
  check_Initialized();
  return enumName(preference);
}

bool playerPrefsManager::check_HasKey(tPlayerPrefs t_PlayerPrefs) {
  return stored().has(readyKey(t_PlayerPrefs));
}

bool playerPrefsManager::get_PlayerPrefs_Bool(tPlayerPrefs t_PlayerPrefs) {
  return stored().getBool(readyKey(t_PlayerPrefs));
}

int playerPrefsManager::get_PlayerPrefs_Int(tPlayerPrefs t_PlayerPrefs) {
  return stored().getInt(readyKey(t_PlayerPrefs));
}

float playerPrefsManager::get_PlayerPrefs_Float(tPlayerPrefs t_PlayerPrefs) {
  return stored().getFloat(readyKey(t_PlayerPrefs));
}

std::string playerPrefsManager::get_PlayerPrefs_String(tPlayerPrefs t_PlayerPrefs) {
  return stored().getString(readyKey(t_PlayerPrefs));
}

void playerPrefsManager::set_PlayerPrefs_Bool(tPlayerPrefs t_PlayerPrefs, bool Index) {
  stored().setBool(readyKey(t_PlayerPrefs), Index);
}

void playerPrefsManager::set_PlayerPrefs_Int(tPlayerPrefs t_PlayerPrefs, int Index) {
  stored().setInt(readyKey(t_PlayerPrefs), Index);
}

void playerPrefsManager::set_PlayerPrefs_Float(tPlayerPrefs t_PlayerPrefs, float Index) {
  stored().setFloat(readyKey(t_PlayerPrefs), Index);
}

void playerPrefsManager::set_PlayerPrefs_String(tPlayerPrefs t_PlayerPrefs,
                                                const std::string& Index) {
  stored().setString(readyKey(t_PlayerPrefs), Index);
}

}  // namespace farshore
