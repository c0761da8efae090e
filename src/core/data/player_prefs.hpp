#pragma once

#include <string>

#include "core/hub/object_singleton.hpp"

namespace farshore {

// The stored preferences. Whatever is missing is created from the table of defaults at first use.
class playerPrefsManager : public ObjectSingleton<playerPrefsManager> {
 public:
  bool get_PlayerPrefs_Bool(tPlayerPrefs t_PlayerPrefs);
  int get_PlayerPrefs_Int(tPlayerPrefs t_PlayerPrefs);
  float get_PlayerPrefs_Float(tPlayerPrefs t_PlayerPrefs);
  std::string get_PlayerPrefs_String(tPlayerPrefs t_PlayerPrefs);

  void set_PlayerPrefs_Bool(tPlayerPrefs t_PlayerPrefs, bool Index);
  void set_PlayerPrefs_Int(tPlayerPrefs t_PlayerPrefs, int Index);
  void set_PlayerPrefs_Float(tPlayerPrefs t_PlayerPrefs, float Index);
  void set_PlayerPrefs_String(tPlayerPrefs t_PlayerPrefs, const std::string& Index);

  bool check_HasKey(tPlayerPrefs t_PlayerPrefs);
  void check_Initialized();

 private:
  void onCreated() override;
  // The stored key of a preference, with the defaults applied.
  std::string readyKey(tPlayerPrefs preference);

  bool isInitialize = false;
};

// Refuses a playerPrefsList.tsv whose defaults the preferences could not store as the game reads
// them.
void checkPreferenceDefaults();

}  // namespace farshore
