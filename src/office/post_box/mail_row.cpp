/*
 * Builds and fills one row of the post box, for a notice or for a purchase mail. The post box
 * fills each row through Initialize_Notice or set_Initialize, and both end in showContents for the
 * picture and the goods. Both also store the kind and number that the Read button later passes
 * back to the post box to open the letter.
 */
#include "office/post_box/mail_row.hpp"

#include "core/text/string_ex.hpp"
#include "core/theme/widgets.hpp"
#include "office/post_box/notice_data.hpp"
#include "office/post_box/post_box.hpp"
#include "office/post_box/post_box_texts.hpp"

namespace farshore {

Element mailSlot::build() {
  Scripted<mailSlot> self("Mail");
  Element summary =
      column({.gap = 2}, text(&self->text_SlotTitle, font::kBody.sized(26)).named("Title"),
             text(&self->text_ExtraDays, font::kCaption));
  Element read = textButton({.name = "Read",
                             .label = &self->text_btnRead,
                             .onClick = self.call(&mailSlot::btnClick_ReadMail)});
  Element goods = inset(row({.gap = 20, .padding = {14, 6}, .justify = Align::Center}));
  return self.with(card(
      column({.gap = 8},
             row({.gap = 14}, picture(&self->picture_, 60), summary.grow(), read.size(112, 64)),
             self->list_ItemSlot.attach(std::move(goods), prefab_InAppItemSlot::buildInline))));
}

void mailSlot::onCreated() {
  text_btnRead->setText(postBoxText(PostBoxText::Read));
  // The search goes up the tree, so the row must be created beneath a PostBoxComponent; the Read
  // button depends on the result.
  parent_Component_PostBox = node().findInParents<PostBoxComponent>();
}

void mailSlot::set_Initialize(tMail kind, tInAppCategory category, int slotNum) {
  t_Mail = kind;
  t_InAppCategory = category;
  listNum = slotNum;
  const auto& pack = hub().inAppdata->slot(category, slotNum);
  node().setName("Mail" + pack.productId());
  text_SlotTitle->setText(pack.name());
  // Undoes the hide() of Initialize_Notice, in case this row showed a notice before.
  text_ExtraDays->show();
  text_ExtraDays->setText(StringEx::Format(postBoxText(PostBoxText::KeptFor), 0));
  showContents(icon("gift"), pack.list_Class_DetailInAppProduct);
}

void mailSlot::Initialize_Notice(tMail kind, int mailID) {
  t_Mail = kind;
  listNum = mailID;
  node().setName(StringEx::Concat("Notice", mailID));
  // The notice needs its entry in dic_NoticeContext, which is filled when the notice data is
  // initialized.
  text_SlotTitle->setText(
      StringEx::Format(mailWording(kind), hub().noticeData->dic_NoticeContext.at(mailID).sSendTo));
  text_ExtraDays->hide();
  showContents(icon("mail"), NoticeDataComponent::rewardOf(mailID));
}

void mailSlot::showContents(const Sprite& picture, const inAppDataComponent::Pack& goods) {
  picture_->setSprite(picture);
  // A notice without a reward comes with an empty pack, and its strip of goods is hidden.
  list_ItemSlot.list().setShown(!goods.empty());
  showGoods(list_ItemSlot, goods);
}

void mailSlot::btnClick_ReadMail() {
  playEffect(tSoundEffect::btnMiniCategory);
  // For a notice listNum is its index in the table; for a purchase it is a slot, which means
  // something only together with its category.
  if (t_Mail == tMail::GODSAID)
    return parent_Component_PostBox->Active_NoticePanel(t_Mail, listNum);
  parent_Component_PostBox->Active_MailPanel(t_Mail, t_InAppCategory, listNum);
}

}  // namespace farshore
