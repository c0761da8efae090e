/*
 * Runs the post box as two pages in one panel, the list of mails and a single letter, of which one
 * is shown at a time. Opening the box shows the list and fills its rows from the unread notices
 * and the purchase mails. A row's Read button calls back into Active_NoticePanel or
 * Active_MailPanel, which turn to the letter and fill it.
 */
#include "office/post_box/post_box.hpp"

#include "core/hud/hud_manager.hpp"
#include "core/theme/popup.hpp"
#include "office/post_box/letter.hpp"
#include "office/post_box/mail_row.hpp"
#include "office/post_box/notice_data.hpp"
#include "office/post_box/post_box_texts.hpp"

namespace farshore {

Element PostBoxComponent::build() {
  Scripted<PostBoxComponent> self("PostBox");
  Element list =
      stack({},
            scrollView(self->list_MailSlot.attach(column({.gap = 10, .padding = {10, 4}}),
                                                  mailSlot::build)),
            emptyNotice(postBoxText(PostBoxText::Empty)).named("Empty").bind(&self->emptyNote_));
  return panelPage(std::move(self),
                   {.titleLabel = &self->Text_PostBox,
                    .color = color::kHuman,
                    .onClose = self.call(&PostBoxComponent::btnClick_SetActiveFalse)},
                   stack({}, list.named("List").bind(&self->GO_MailListPannel),
                         mailComponent::build().bind(&self->Com_MailPanel)));
}

void PostBoxComponent::onShown() {
  // build() lays the list and the letter over each other in one stack, so one has to be hidden
  // before the box is seen.
  showList();
  Initialize_MailBox();
}

void PostBoxComponent::showList() {
  Text_PostBox->setText(postBoxText(PostBoxText::Title));
  Com_MailPanel->hide();
  GO_MailListPannel->show();
}

void PostBoxComponent::showLetter() {
  Text_PostBox->setText(postBoxText(PostBoxText::Letter));
  GO_MailListPannel->hide();
  Com_MailPanel->show();
}

void PostBoxComponent::Initialize_MailBox() {
  const inAppDataComponent& shop = *hub().inAppdata;
  const std::vector<int> notices = hub().noticeData->shownNotices();
  // All rows are made before any is filled. Two notices and three purchase mails give five rows: 0
  // and 1 for the notices, 2 to 4 for the purchases. The shop's count must therefore equal the sum
  // of the counts looped over below.
  list_MailSlot.resize(notices.size() + shop.return_MailCount());
  emptyNote_->setShown(list_MailSlot.size() == 0);

  std::size_t row = 0;
  for (const int notice : notices) list_MailSlot[row++].Initialize_Notice(tMail::GODSAID, notice);
  for (const auto& [category, mails] : shop.dic_MailList) {
    // Each entry is the number of mails waiting for that slot: {0, 2} gives no row for slot 0 and
    // two rows for slot 1.
    for (int slot = 0; slot < std::ssize(mails); ++slot) {
      for (int mail = 0; mail < mails[slot]; ++mail)
        list_MailSlot[row++].set_Initialize(tMail::IAP, category, slot);
    }
  }
}

void PostBoxComponent::Active_MailPanel(tMail t_Mail, tInAppCategory t_InApp, int listNum) {
  showLetter();
  Com_MailPanel->set_Initialize(t_Mail, t_InApp, listNum);
}

void PostBoxComponent::Active_NoticePanel(tMail t_Mail, int noticeID) {
  showLetter();
  Com_MailPanel->set_Notice(t_Mail, noticeID);
}

void PostBoxComponent::btnClick_SetActiveFalse() {
  playEffect(tSoundEffect::btnBack);
  // The list comes back as it was last filled; this step doesn't rebuild its rows.
  if (Com_MailPanel->isShown()) return showList();
  UI_FixedManager::Instance().btnClick_SwitchPostBox();
}

void PostBoxComponent::update_PostBoxCom_AfterItemRecieve() {
  // Without an open letter there is nothing to turn back from, and onShown refills the list at the
  // next opening.
  if (!Com_MailPanel->isShown()) return;
  showList();
  Initialize_MailBox();
}

}  // namespace farshore
