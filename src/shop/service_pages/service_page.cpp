#include "shop/service_pages/service_page.hpp"

#include "core/data/tuning.hpp"
#include "economy/trading_day/sales_manager.hpp"

namespace farshore {

void ServicePage::holdDay() {
  if (!Singletone::Instance().isNotPause) return;
  UI_SalesCategoryManager::Instance().set_Pause();
  holdsDay_ = true;
}

void ServicePage::close(bool answer) {
  hide();
  node().destroy();
  if (holdsDay_) UI_SalesCategoryManager::Instance().set_notPause();
  if (onClosed) onClosed(answer);
}

}  // namespace farshore
