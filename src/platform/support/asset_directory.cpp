/*
 * Finds the program's own path once: /opt/game/bin/run gives /opt/game/assets.
 */
#include "platform/support/asset_directory.hpp"

namespace platform {

const std::filesystem::path& assetDirectory() {
  static const auto directory =
      std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
  return directory;
}

}  // namespace platform
