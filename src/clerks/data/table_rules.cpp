#include "clerks/data/table_rules.hpp"

#include "tables/rules.hpp"

namespace farshore {

void checkClerksTables() {}

}  // namespace farshore
