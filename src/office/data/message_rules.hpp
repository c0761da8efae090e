#pragma once

namespace farshore {

// Refuses notices, information pages and tutorials that the office's pages cannot show; one part
// of checkOfficeTables.
void checkMessageTables();

}  // namespace farshore
