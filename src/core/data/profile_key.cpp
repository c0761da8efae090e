#include "core/data/profile_key.hpp"

#include "core/data/player_prefs.hpp"
#include "platform/host.hpp"
#include "platform/storage/save_file.hpp"

namespace farshore {
namespace {

std::string profileKey() {
  return playerPrefsManager::Instance().get_PlayerPrefs_String(tPlayerPrefs::s_LoadKey);
}

bool carriesProfileKey(const SaveFile& file) {
  return file.has(fKey_LoadKey) && file.get<std::string>(fKey_LoadKey) == profileKey();
}

}  // namespace

SaveFile& openOwnSave(const std::string& name) {
  SaveFile& file = host().saves.open(name);
  if (file.exists() && !carriesProfileKey(file)) {
    logInfo(name + " is another player's, and is set aside");
    host().saves.setAside(name);
  }
  return file;
}

void stampProfileKey(SaveFile& file) { file.set(fKey_LoadKey, profileKey()); }

}  // namespace farshore
