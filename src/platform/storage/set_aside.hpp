#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Files that cannot be used are kept in folders of the profile, which are numbered from 1.
inline std::string setAsideFolderName(int number) { return "set-aside-" + std::to_string(number); }

/// Grows whenever something is set aside.
inline int countSetAsideFolders(const std::filesystem::path& profile) {
  int count = 0;
  while (std::filesystem::exists(profile / setAsideFolderName(count + 1))) ++count;
  return count;
}

}  // namespace platform
