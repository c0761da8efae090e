#pragma once

#include <SDL.h>

#include <filesystem>

namespace platform {

// Opens a large file for a reader that comes back to the same few places in many small reads, as
// a font's does for every letter: the pages it has read lately are kept. Null if it cannot be
// opened.
SDL_RWops* openPagedFile(const std::filesystem::path& file);

}  // namespace platform
