#pragma once

#include <boost/describe/class.hpp>
#include <filesystem>
#include <string>

#include "platform/services/service_settings.hpp"

namespace farshore {

// What the settings file holds: ids, links and developer switches. It may leave any of them out.
struct Settings {
  std::string version = "1.0.0";  // The data version. It is part of the profile key.
  bool simulationScene = false;
  bool testMode = false;
  std::string localSaveKey;  // For the encrypted local save, which play does not use.
  platform::ServiceSettings services;
};
BOOST_DESCRIBE_STRUCT(Settings, (), (version, simulationScene, testMode, localSaveKey, services))

// Throws, naming the file, if it cannot be read.
Settings loadSettings(const std::filesystem::path& file);

// Makes `settings()` give these for as long as it lives.
class SettingsScope {
 public:
  explicit SettingsScope(const Settings& settings);
  SettingsScope(const SettingsScope&) = delete;
  SettingsScope& operator=(const SettingsScope&) = delete;
  ~SettingsScope();

 private:
  const Settings* outer_;
};

const Settings& settings();

}  // namespace farshore
