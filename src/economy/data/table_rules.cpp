#include "economy/data/table_rules.hpp"

#include "tables/rules.hpp"

namespace farshore {

void checkEconomyTables() {}

}  // namespace farshore
