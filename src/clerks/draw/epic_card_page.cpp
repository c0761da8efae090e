/*
 * Shows a row of cards, one for each entry of list_EpicCard, with the amount held, the amount
 * needed and a button that asks for a draw. build binds the widgets into the entries, and
 * set_Update then writes the current amounts to them through initializeCard. That happens when the
 * page is shown and again after a draw, so the amounts are read afresh and not kept here.
 */
#include "clerks/draw/epic_card_page.hpp"

#include "clerks/clerk_texts.hpp"
#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/widgets.hpp"
#include "office/data/office_data_component.hpp"

namespace farshore {

Element epicGachaComponent::class_EpicCard::build(const Action& draw) {
  const bool common = tribe == tKingdomTribe::commun;
  return inset(
             column({.gap = 6, .padding = 8},
                    label(font::kBody.sized(22).centered().colored(common ? color::kFarshore
                                                                          : color::of(tribe)),
                          common ? clerkText(ClerkText::AnyTribe) : tribeName(tribe)),
                    image().bind(&image_EpicCard).grow(),
                    text(&Text_tGoodsInex, font::kBody.sized(22).centered()).named("Count"),
                    progressBar(&image_Progress, color::kGold, 16),
                    textButton(
                        {.name = "Recruit", .text = clerkText(ClerkText::DrawTab), .onClick = draw})
                        .bind(&btn_EpicCard)))
      .named(enumName(tribe));
}

Element epicGachaComponent::build() {
  Scripted<epicGachaComponent> self("EpicCards");
  Element cards = grid(static_cast<int>(self->list_EpicCard.size()), {.gap = 8});
  // By reference, because build stores the addresses of the entry's own members; with a copy, the
  // entry's pointers would stay null.
  for (class_EpicCard& card : self->list_EpicCard) {
    cards.with(card.build(self.call(&epicGachaComponent::btnClick_EpicClerkGacha,
                                    static_cast<int>(card.t_Card)))
                   .height(296));
  }
  return self.hidden().with(headedCard(
      color::kFarshore, text(&self->Text_Head, font::kOutlined.sized(26).centered()),
      column({.gap = 8},
             label(font::kCaption.centered(), clerkText(ClerkText::EpicCardsHint)).grow(),
             std::move(cards))));
}

void epicGachaComponent::class_EpicCard::initializeCard() const {
  image_EpicCard->setSprite(sprites().gr_icons->dic_bigGoods.at(t_Card));
  const auto& bank = hub().officeData->dic_AutoRewardData.at(t_Card);
  // A float, so that the division below keeps its fraction: 3 of 10 fills 0.3 of the bar.
  const auto needed = static_cast<float>(bank.i_usingUnit);
  Text_tGoodsInex->setText(
      StringEx::Format("{0} / {1}", bank.AccumulateAutoRewardIndex, bank.i_usingUnit));
  // Also keeps the bar from overfilling, 25 of 10 giving 1, and a need of 0 from being divided by.
  const bool enough = bank.AccumulateAutoRewardIndex >= needed;
  image_Progress->setFillAmount(enough ? 1 : bank.AccumulateAutoRewardIndex / needed);
  setTone(*btn_EpicCard, enough ? Tone::Act : Tone::Plain);
}

void epicGachaComponent::onCreated() { Text_Head->setText(clerkText(ClerkText::EpicCards)); }

void epicGachaComponent::set_Update() {
  for (const class_EpicCard& card : list_EpicCard) card.initializeCard();
}

void epicGachaComponent::btnClick_EpicClerkGacha(int tGoodsNum) {
  playEffect(tSoundEffect::btnUiSelect);
  hub().clerkData->Add_and_Make_GachaData_OnlyEpic(tGoodsNum);
  // Must come after the draw, so that the cards show the amounts as the draw left them.
  set_Update();
}

}  // namespace farshore
