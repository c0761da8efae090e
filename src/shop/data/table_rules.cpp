#include "shop/data/table_rules.hpp"

#include "tables/rules.hpp"

namespace farshore {

void checkShopTables() {}

}  // namespace farshore
