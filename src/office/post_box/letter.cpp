/*
 * Fills a letter from a purchase or a notice and hands it over when the button is clicked. Both
 * setters store what identifies the mail and then share write() for the texts and goods. The
 * stored kind later decides whether the notice data or the purchase data marks it as read.
 */
#include "office/post_box/letter.hpp"

#include "core/data/wallet.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/text/string_ex.hpp"
#include "office/post_box/notice_data.hpp"
#include "office/post_box/post_box_texts.hpp"

namespace farshore {
namespace {

const std::string& nickname() { return hub().startingVariableIndexData->NickName; }

}  // namespace

void mailComponent::onCreated() {
  Text_ItemList->setText(postBoxText(PostBoxText::Enclosed));
  Text_btnRecieve->setText(postBoxText(PostBoxText::Receive));
}

void mailComponent::set_Initialize(tMail kind, tInAppCategory t_InApp, int listNum) {
  t_Mail = kind;
  t_IapCategory = t_InApp;
  mailListNum = listNum;

  // Parted before it is filled in, since the nickname may hold an "@" too.
  const std::string& wording = mailWording(kind);
  const std::size_t at = wording.find('@');
  if (at == std::string::npos) throw std::runtime_error("the purchase mail's text names no sender");
  // "Thanks@Guild@x" has its first "@" at 6, so this takes 5 characters from 7, "Guild". Without a
  // second "@" the count wraps to a huge number and substr stops at the end of the text.
  const std::string sender = wording.substr(at + 1, wording.find('@', at + 1) - (at + 1));
  const auto& pack = hub().inAppdata->slot(t_InApp, listNum);
  write(StringEx::Format(wording.substr(0, at), pack.name(), nickname()), sender,
        pack.list_Class_DetailInAppProduct);
}

void mailComponent::set_Notice(tMail kind, int noticeNum) {
  t_Mail = kind;
  mailListNum = noticeNum;
  const class_NoticeContext& notice = hub().noticeData->dic_NoticeContext.at(noticeNum);
  write(notice.sMailContext, notice.sSendTo, NoticeDataComponent::rewardOf(noticeNum));
}

void mailComponent::write(std::string message, const std::string& sender,
                          const inAppDataComponent::Pack& goods) {
  Text_To->setText("To. " + nickname());
  Text_Message->setText(std::move(message));
  Text_From->setText("From. " + sender);
  // A mail without goods hides the whole enclosure, heading included.
  enclosure_->setShown(!goods.empty());
  showGoods(list_ItemSlot, goods);
}

void mailComponent::btnClick_ReceiveItem_RemoveMail() {
  playEffect(tSoundEffect::btnBack);
  if (t_Mail == tMail::GODSAID) {
    hub().noticeData->read_Notice(mailListNum);
  } else {
    hub().inAppdata->read_Mail(t_Mail, t_IapCategory, mailListNum);
  }
  // Comes after the mail is marked as read, so the post box updates from the new state.
  UI_FixedManager::Instance().update_PostBoxCom_AfterItemRecieve();
}

}  // namespace farshore
