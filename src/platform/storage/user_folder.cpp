/*
 * Follows the XDG convention: an absolute XDG_DATA_HOME wins, a relative or empty one is passed
 * over for .local/share under HOME, and without a usable HOME it throws.
 */
#include "platform/storage/user_folder.hpp"

#include <cstdlib>
#include <stdexcept>

namespace platform {

std::filesystem::path userDataFolder(const std::string& application) {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
    return std::filesystem::path(data) / application;
  }
  if (const char* home = std::getenv("HOME"); home && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / application;
  }
  throw std::runtime_error("There is no home folder to keep the saves in");
}

}  // namespace platform
