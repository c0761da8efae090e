/*
 * Reads the settings from a JSON file and keeps a pointer to those in force. A SettingsScope swaps
 * its settings in and puts the earlier ones back when it ends, so nested scopes must end in
 * reverse order.
 */
#include "core/settings.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/storage/save_codec.hpp"

namespace farshore {
namespace {

const Settings* current = nullptr;

}  // namespace

Settings loadSettings(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("Cannot read the settings file " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  try {
    return platform::fromJson<Settings>(platform::parseJson(text.str()), platform::Fields::Some);
  } catch (const platform::JsonError& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

// Only the address is kept: the Settings object must outlive the scope, so never pass a temporary.
SettingsScope::SettingsScope(const Settings& settings)
    : outer_(std::exchange(current, &settings)) {}
SettingsScope::~SettingsScope() { current = outer_; }

const Settings& settings() {
  if (!current) throw std::logic_error("No settings are in force");
  return *current;
}

}  // namespace farshore
