#pragma once

#include <string>

#include "core/prelude.hpp"
#include "platform/storage/save_store.hpp"

namespace farshore {

inline constexpr const char* fKey_LoadKey = "LoadKey";

// Opens a save file that belongs to one player. A file that lacks the present profile key is set
// aside first, so that it is kept, and comes back as one that does not exist.
SaveFile& openOwnSave(const std::string& name);

// Marks a new file as the present player's.
void stampProfileKey(SaveFile& file);

}  // namespace farshore
