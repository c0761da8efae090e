#include "shop/service_pages/service_page.hpp"

#include "core/data/tuning.hpp"
#include "economy/trading_day/sales_manager.hpp"

namespace farshore {

void ServicePage::holdDay() {
  UI_SalesCategoryManager& sales = UI_SalesCategoryManager::Instance();
  // Behind the other main screens the day stands still already.
  if (!sales.isShownInTree() || !Singletone::Instance().isNotPause) return;
  sales.set_Pause();
  holdsDay_ = true;
}

void ServicePage::close(bool answer) {
  hide();
  node().destroy();
  if (holdsDay_) UI_SalesCategoryManager::Instance().set_notPause();
  if (onClosed) onClosed(answer);
}

}  // namespace farshore
