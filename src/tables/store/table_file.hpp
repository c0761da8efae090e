// A table's file is tab-separated UTF-8: column names, then column kinds, then one row a line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tables/store/table.hpp"

namespace farshore::tables {

inline constexpr int kNamesLine = 1;
inline constexpr int kKindsLine = 2;

// Reads the table `name` from the text of `file`. What a spreadsheet adds on saving is accepted:
// a byte-order mark, CRLF, quoted cells, TRUE and FALSE, blank rows. Throws TableError.
Table parseTable(std::string_view name, std::string file, std::string_view text);

// Reads `directory`/`name`.tsv. Throws TableError.
Table readTable(const std::filesystem::path& directory, std::string_view name);

}  // namespace farshore::tables
