#pragma once

#include <array>

#include "economy/wholesale/wholesale_screen.hpp"

namespace farshore {

// The wholesale screen's tabs, and the two buttons that sort its list of goods.
class UiElemnet_WholeSaleStore : public Component {
 public:
  std::array<Node*, 2> buttons_productCategory{};  // Down, then up.
  std::array<Image*, UI_WholeSaleStoreManager::kPageCount> btn_SCrollCategory{};
  Label* CategoryName = nullptr;
  Label* btn_Text_ProduntScrollPage = nullptr;
  Label* btn_Text_FSrelicScrollPage = nullptr;
  Label* btn_Text_MythRelicScrollPage = nullptr;

  void btnClick_sortingDownSide();
  void btnClick_sortingUpside();
  void btnClick_ChangeWssCategory(int btnNum);

 protected:
  void onCreated() override;
  void onShown() override { selectTab(0); }

 private:
  void selectTab(int btnNum);
  void showSortOrder(bool reversed);
  void switchBtn_productCategory_ForSorting(int categoryNum);

  UI_WholeSaleStoreManager* com_WholeSaleStoreManager = nullptr;
  int scrollCategoryNum = 0;
};

}  // namespace farshore
