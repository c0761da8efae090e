#include "core/data/table_rules.hpp"

#include "tables/rules.hpp"

namespace farshore {

void checkCoreTables() {}

}  // namespace farshore
