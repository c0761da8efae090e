#pragma once

#include <filesystem>

namespace platform {

// The folder of built assets, which stands beside the folder of the running program.
const std::filesystem::path& assetDirectory();

}  // namespace platform
