#pragma once

#include <string>

#include "core/prelude.hpp"
#include "shop/screen/goods_cell.hpp"

namespace farshore {

// An opened notice or purchase mail, with the button that receives what it holds.
class mailComponent final : public Component {
 public:
  static Element build();

  void set_Initialize(tMail kind, tInAppCategory t_InApp, int listNum);
  void set_Notice(tMail kind, int noticeNum);
  void btnClick_ReceiveItem_RemoveMail();

 private:
  void onCreated() override;
  void write(std::string message, const std::string& sender, const inAppDataComponent::Pack& goods);

  tMail t_Mail = tMail::IAP;
  tInAppCategory t_IapCategory = tInAppCategory::None;
  int mailListNum = 0;  // The pack's slot, or the notice's index.

  Label* Text_To = nullptr;
  Label* Text_Message = nullptr;
  Label* Text_From = nullptr;
  Label* Text_ItemList = nullptr;
  Label* Text_btnRecieve = nullptr;
  Node* enclosure_ = nullptr;
  GoodsCells list_ItemSlot;
};

}  // namespace farshore
