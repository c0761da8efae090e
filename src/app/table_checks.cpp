#include "app/table_checks.hpp"

#include "clerks/data/table_rules.hpp"
#include "core/data/table_rules.hpp"
#include "economy/data/table_rules.hpp"
#include "kingdom/data/table_rules.hpp"
#include "office/data/table_rules.hpp"
#include "shop/data/table_rules.hpp"

namespace farshore {

void checkEveryTable() {
  // ItemInfo first: its licence levels, once known to rise one at a time from 1, bound the levels
  // that the other tables name.
  checkEconomyTables();
  checkCoreTables();
  checkKingdomTables();
  checkClerksTables();
  checkOfficeTables();
  checkShopTables();
}

}  // namespace farshore
