// The enums that a table's second line may name as a column's kind.
#pragma once

#include <optional>
#include <string_view>

namespace farshore::tables {

bool isEnumKind(std::string_view kindName);

// The number of `member` in the enum called `kindName`, if there is such a member.
std::optional<int> enumMemberNumber(std::string_view kindName, std::string_view member);

}  // namespace farshore::tables
