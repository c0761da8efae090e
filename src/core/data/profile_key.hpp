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

// Gives the profile its key. Where the preferences have been lost and the saves have not, it is the
// saves' own key and not `newKey`, or they would be taken for another player's.
void establishProfileKey(const std::string& newKey);

}  // namespace farshore
