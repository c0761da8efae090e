#include "kingdom/data/table_rules.hpp"

#include "tables/rules.hpp"

namespace farshore {

void checkKingdomTables() {}

}  // namespace farshore
