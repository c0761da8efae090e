/*
 * Ties save files to a player by comparing a key in each file with the one in the preferences.
 * `openOwnSave` sets aside a file whose key is missing or different, and `stampProfileKey` writes
 * the current key into a file.
 */
#include "core/data/profile_key.hpp"

#include "core/data/player_prefs.hpp"
#include "core/data/wallet.hpp"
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

void establishProfileKey(const std::string& newKey) {
  // A key already in the wallet wins over `newKey`, so existing progress keeps its owner.
  const SaveFile& wallet = host().saves.open(StartingVariableDataComponent::FileName_UserSaveData);
  playerPrefsManager::Instance().set_PlayerPrefs_String(
      tPlayerPrefs::s_LoadKey,
      wallet.has(fKey_LoadKey) ? wallet.get<std::string>(fKey_LoadKey) : newKey);
}

SaveFile& openOwnSave(const std::string& name) {
  SaveFile& file = host().saves.open(name);
  if (file.exists() && profileKey().empty()) establishProfileKey({});
  if (file.exists() && !carriesProfileKey(file)) {
    logInfo(name + " is another player's, and is set aside");
    host().saves.setAside(name);
  }
  return file;
}

void stampProfileKey(SaveFile& file) { file.set(fKey_LoadKey, profileKey()); }

}  // namespace farshore
