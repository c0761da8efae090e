#pragma once

#include "core/prelude.hpp"
#include "shop/screen/goods_cell.hpp"

namespace farshore {

class PostBoxComponent;

// One row of the post box: a notice, or a purchase that waits to be received.
class mailSlot final : public Component {
 public:
  static Element build();

  void set_Initialize(tMail kind, tInAppCategory category, int slotNum);
  void Initialize_Notice(tMail kind, int mailID);
  void btnClick_ReadMail();

 private:
  void onCreated() override;
  void showContents(const Sprite& picture, const inAppDataComponent::Pack& goods);

  tMail t_Mail = tMail::IAP;
  tInAppCategory t_InAppCategory = tInAppCategory::None;
  int listNum = 0;  // The pack's slot, or the notice's index.

  Image* picture_ = nullptr;
  Label* text_SlotTitle = nullptr;
  Label* text_ExtraDays = nullptr;
  Label* text_btnRead = nullptr;
  GoodsCells list_ItemSlot;
  PostBoxComponent* parent_Component_PostBox = nullptr;
};

}  // namespace farshore
