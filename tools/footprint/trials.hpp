#pragma once

#include <filesystem>
#include <string>

namespace footprint {

// Plays the built-out game of `profile` in a real window, with sound, and reports its figures. The
// trials are "title", "tour" and "days".
void runTrial(const std::string& trial, const std::filesystem::path& profile);

}  // namespace footprint
