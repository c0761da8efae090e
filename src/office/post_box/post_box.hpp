#pragma once

#include "core/prelude.hpp"
#include "platform/ui/row_pool.hpp"

namespace farshore {

class mailComponent;
class mailSlot;

// The HUD's post box: a list of notices and purchase mails, and the letter opened from it.
class PostBoxComponent final : public Component {
 public:
  static Element build();

  void Active_MailPanel(tMail t_Mail, tInAppCategory t_InApp, int listNum);
  void Active_NoticePanel(tMail t_Mail, int noticeID);
  // Goes back one step: from a letter to the list, from the list out of the post box.
  void btnClick_SetActiveFalse();
  void update_PostBoxCom_AfterItemRecieve();

 protected:
  void onShown() override;

 private:
  void Initialize_MailBox();
  void showList();
  void showLetter();

  Label* Text_PostBox = nullptr;
  Node* GO_MailListPannel = nullptr;
  Node* emptyNote_ = nullptr;
  mailComponent* Com_MailPanel = nullptr;
  RowPool<mailSlot> list_MailSlot;
};

}  // namespace farshore
