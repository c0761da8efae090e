#include "office/data/table_rules.hpp"

#include "tables/rules.hpp"

namespace farshore {

void checkOfficeTables() {}

}  // namespace farshore
