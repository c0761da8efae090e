#include "economy/trading_day/day_hold.hpp"

#include <utility>

#include "core/data/tuning.hpp"
#include "economy/trading_day/sales_manager.hpp"

namespace farshore {

void DayHold::onUpdate(float /*frameTime*/) {
  UI_SalesCategoryManager& sales = UI_SalesCategoryManager::Instance();
  // Behind the other main screens the day stands still already.
  if (!sales.isShownInTree() || !Singletone::Instance().isNotPause) return;
  sales.set_Pause();
  holdsDay_ = true;
}

void DayHold::onHidden() {
  if (std::exchange(holdsDay_, false)) UI_SalesCategoryManager::Instance().set_notPause();
}

}  // namespace farshore
