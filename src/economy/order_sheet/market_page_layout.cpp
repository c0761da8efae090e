/*
 * Builds the market page from three like buttons, each with a shop front, a price and a tick. A
 * click goes to the sheet through a member function, a different one for each market. The page's
 * own fields receive the labels, faces and ticks that ChoiceKingdomComponent later fills, tints
 * and shows.
 */
#include "economy/goods_widgets.hpp"
#include "economy/order_sheet/market_page.hpp"
#include "economy/order_sheet/order_sheet.hpp"
#include "economy/order_sheet/order_texts.hpp"
#include "economy/order_sheet/page_frame.hpp"

namespace farshore {
namespace {

Element shopFront(tKingdomTribe market) {
  // The human shop loads Sprite/Store/human3Back and Sprite/Store/human3Front, so the sprites must
  // follow the enumerators' names.
  const std::string store = "Sprite/Store/" + enumName(market) + "3";
  return stack({}, image(loadSprite(store + "Back")), image(loadSprite(store + "Front")),
               marketBadge(market, 40).floating(Align::Center, Align::End, {0, -42}))
      .size(150, 175)
      .centered();
}

Element tick() {
  return stack({.padding = 9}, image(glyph("check")).colored(color::kInk))
      .backed(chrome("dot"), color::kGold)
      .size(44)
      .floating(Align::End, Align::Start, {4, -12});
}

}  // namespace

Element ChoiceKingdomComponent::build(ItemOrderSheetManager& sheet) {
  Scripted<ChoiceKingdomComponent> self("Markets");
  // The click handler copies pick, because the parameter is gone once marketButton returns, but it
  // only refers to the sheet, which must outlive the button.
  const auto marketButton = [&](tKingdomTribe market, Label** name, Label** price, auto pick) {
    const Tone tone = toneOf(market);
    Element content = column(
        {.gap = 4, .justify = Align::Center}, text(name, buttonText(tone, 22)), shopFront(market),
        tag(color::kParchment, amount(icon("coinSmall"), price, font::kBody.centered()))
            .named("Price"));
    // add makes the market's entry in pickedMarks and the tick is bound to it; the page looks up a
    // mark for each market it resets.
    return button(
               enumName(market), tone, [&sheet, pick] { (sheet.*pick)(); }, std::move(content))
        .with(tick().bind(&self->pickedMarks.add(market, nullptr)))
        .grow();
  };

  Element markets = row(
      {.gap = 10, .align = Align::Stretch},
      marketButton(tKingdomTribe::human, &self->Text_btnHumanKingdom,
                   &self->Text_btnHumanMarketValue, &ItemOrderSheetManager::btnClick_return_tHuman)
          .bind(&self->Image_Button_Human),
      marketButton(tKingdomTribe::elf, &self->text_btnElfKingdom, &self->text_btnElfMarketValue,
                   &ItemOrderSheetManager::btnClick_return_tElf)
          .bind(&self->Image_Button_Elf),
      marketButton(tKingdomTribe::orc, &self->text_btnOrcKingdom, &self->text_btnOrcMarketValue,
                   &ItemOrderSheetManager::btnClick_return_tOrc)
          .bind(&self->Image_Button_Orc));
  // The one button is bound twice, as a Button for onShown to switch off and as an Image for it to
  // change the face.
  Element onward =
      textButton({.name = "Next",
                  .label = &self->text_btnRight,
                  .onClick = [&sheet] { sheet.BtnClick_Switch_ChoseKingdomToCalculator(); },
                  .textSize = 28})
          .bind(&self->RightButton)
          .bind(&self->Image_rightBtn);

  return self.hidden().with(orderStep(
      &self->Text_categoryName,
      column({.gap = 12}, markets.grow(),
             label(font::kCaption.wrapping().centered(), orderText(OrderText::PickMarket))),
      backButton(&self->text_btnLeft, [&sheet] { sheet.BtnClick_Switch_TrendToChoseKingdom(); }),
      std::move(onward)));
}

}  // namespace farshore
