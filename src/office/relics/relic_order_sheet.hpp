#pragma once

#include "core/prelude.hpp"

namespace farshore {

// Tells a relic's story, and sells it for flowers when opened from the catalogue.
class FSrelicOrderSheetManager : public Component {
 public:
  static Element build();

  void set_OrderSheet(int itemNum);
  void btnClick_OrderComfirm();
  void btnClick_CloseOrderSheet();

 protected:
  void onCreated() override { set_Localize(); }
  void onShown() override { check_oderBtnNeedActive(); }

 private:
  void set_Localize();
  void check_oderBtnNeedActive();

  int orderSheetItemID = 0;
  Image* image_ItemImage = nullptr;
  Label* text_ItemName = nullptr;
  Label* text_Explanation = nullptr;
  Label* btn_Order = nullptr;
  Label* effects_ = nullptr;
  Label* price_ = nullptr;
  Node* go_OderBtnGroup = nullptr;
};

}  // namespace farshore
