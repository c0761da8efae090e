#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Where this user's data for the application belongs. It need not exist yet.
std::filesystem::path userDataFolder(const std::string& application);

}  // namespace platform
