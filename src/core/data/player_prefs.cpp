/*
 * Reads and writes the stored preferences by their enum name, after filling in the missing ones
 * from a table of defaults. Each getter and setter goes through `readyKey`, which applies the
 * defaults once per run, so callers need no set-up. A default is parsed and checked by `defaultOf`
 * and then stored under its own type. `checkPreferenceDefaults` runs the same checks over the
 * whole table without storing.
 */
#include "core/data/player_prefs.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <variant>

#include "platform/host.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/support/split.hpp"
#include "tables/core_and_simulation/settings_tables.hpp"
#include "tables/rules.hpp"

namespace farshore {
namespace {

Preferences& stored() { return host().preferences; }

// The decimal point is "." whatever the device's own number format.
template <class Number>
std::optional<Number> defaultNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The text has to be a number to its very end: "12" passes, while "12x", an empty text and a
  // number too large for the type do not.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

// Ignores case, so "TRUE" and "True" both count. Only the text is lowered, so the words compared
// with must be in small letters. The letter is taken as unsigned because `tolower` is undefined
// for negative values.
std::optional<bool> defaultFlag(std::string_view text) {
  const auto spells = [&](std::string_view word) {
    return std::ranges::equal(text, word, {},
                              [](unsigned char letter) { return std::tolower(letter); });
  };
  if (spells("true")) return true;
  if (spells("false")) return false;
  return std::nullopt;
}

using Default = std::variant<bool, int, float, std::string>;

// The type by which the game reads and writes a preference, which its name begins with.
tOfIndex kindOf(tPlayerPrefs preference) {
  // For example, `s_LoadKey` starts with none of the three letters and so is a string.
  switch (enumName(preference).front()) {
    case 'b': return tOfIndex::t_Bool;
    case 'i': return tOfIndex::t_Int;
    case 'f': return tOfIndex::t_Float;
    default: return tOfIndex::t_String;
  }
}

// The default that a row gives, as its preference is stored. Each fault is thrown as soon as the
// column at fault has been read.
Default defaultOf(const D_playerPrefsList& row) {
  const tPlayerPrefs preference = row.f_tPlayerPrefs();
  const std::string key = enumName(preference);
  const tOfIndex kind = row.f_tOfIndex();
  // Checked before the text is parsed, since the getters rely on the type in the name and not on
  // the column.
  if (kind != kindOf(preference)) {
    throw tables::CellError(fmt::format("{} is stored as {}, not as {}", key,
                                        enumName(kindOf(preference)), enumName(kind)));
  }
  const std::string& text = row.f_BaseIndex();
  // Unwraps a parsed value, or throws an error that names the text, the type and the preference.
  const auto readable = [&](auto value) {
    if (value) return *value;
    throw tables::CellError(
        fmt::format("\"{}\" is no {}, which {} must be", text, enumName(kind), key));
  };
  switch (kind) {
    // Taken as it stands, while the other types are trimmed first.
    case tOfIndex::t_String: return text;
    case tOfIndex::t_Int: return readable(defaultNumber<int>(trimmed(text)));
    case tOfIndex::t_Float: {
      // The only numbers with a fraction are the volumes.
      const float volume = readable(defaultNumber<float>(trimmed(text)));
      return tables::within(volume, 0.F, 1.F);
    }
    case tOfIndex::t_Bool: return readable(defaultFlag(trimmed(text)));
  }
  // Not reached, because `kindOf` gives only the four kinds above and a row of another kind has
  // been refused.
  return text;
}

void storeDefault(const std::string& key, const Default& value) {
  Preferences& preferences = stored();
  if (const auto* flag = std::get_if<bool>(&value)) return preferences.setBool(key, *flag);
  if (const auto* whole = std::get_if<int>(&value)) return preferences.setInt(key, *whole);
  if (const auto* number = std::get_if<float>(&value)) return preferences.setFloat(key, *number);
  preferences.setString(key, std::get<std::string>(value));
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
    // A stored value is never overwritten, so a changed default reaches only players who lack the
    // key.
    if (!stored().has(key)) storeDefault(key, defaultOf(row));
  });
}

void checkPreferenceDefaults() {
  // The result is dropped; the call is made for the errors it throws.
  D_playerPrefsList::readRows([](const D_playerPrefsList& row) { defaultOf(row); });
}

std::string playerPrefsManager::readyKey(tPlayerPrefs preference) {
  check_Initialized();
  return enumName(preference);
}

bool playerPrefsManager::check_HasKey(tPlayerPrefs t_PlayerPrefs) {
  // With the defaults applied first, a preference that has a row in the table is found even if the
  // game never set it.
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
