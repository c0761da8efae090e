/*
 * Builds the widget tree of the day-end page and hands the page pointers to the labels, toggle and
 * lists that its other methods fill later. build() makes the content from two parts, the day's
 * figures and the two lists, and then wraps it in a popup. Most labels are bound here without a
 * text, so the page must set them before they show anything.
 */
#include "core/theme/popup.hpp"
#include "economy/trading_day/day_end_page.hpp"
#include "economy/trading_day/day_end_texts.hpp"

namespace farshore {
namespace {

// Three rows and a sliver of the fourth, which shows that the list scrolls.
constexpr float kTallestList = 146;

// The label made here is stored through caption, so the caller can set its text later. Growing
// lets two tiles in a row share the width.
Element tile(Label** caption, Element value) {
  return inset(column({}, text(caption, font::kCaption.sized(22).centered()), std::move(value)))
      .grow();
}

// The limit is a maximum, so a short list takes only the height it needs. Rows are 42 high: three
// take 126 and leave 20 of the 146 for the fourth.
Element section(Element heading, Element list) {
  return column({.gap = 4}, heading.margin({6, 0}),
                well(stack({.padding = {18, 10, 10, 10}},
                           scrollView(list.padding({0, 0, 14, 0})).maxHeight(kTallestList))));
}

}  // namespace

Element EndDayPageCompoent::build() {
  Scripted<EndDayPageCompoent> self("DayEnd");
  // The button and the back key share this action, so both ways out run btnClick_StartNewDay.
  const Action startNextDay = self.call(&EndDayPageCompoent::btnClick_StartNewDay);
  Element content = column(
      {.gap = 12}, image(screenArt("dayEnd")).height(154), self->buildTakings(), self->buildLists(),
      column({}, text(&self->text_Saving, font::kBody.wrapping().centered()).named("Status"),
             text(&self->text_SaveInfo, font::kCaption.centered())),
      checkBox("AutoStart", text(&self->text_ToggleInfo, font::kBody.sized(22)),
               [&page = *self](bool) { page.getToggle(); })
          .aligned(Align::Center)
          .bind(&self->checkBox_autoStartDayendPage)
          .bind(&self->GO_Toggle),
      textButton({.name = "NextDay",
                  .label = &self->text_BtnStartNewDay,
                  .onClick = startNextDay,
                  .textSize = 30})
          .height(80));
  // The day ends under a busy finger, so a tap beside the page must not close it; the back key may.
  Element page =
      popup(std::move(self), {.titleLabel = &self->text_EndSale, .color = color::kFarshore},
            std::move(content));
  // Set once popup() has made the page, because the BackTarget is looked up on the finished page's
  // node.
  page.node().get<BackTarget>().onClose = startNextDay;
  return page;
}

Element EndDayPageCompoent::buildTakings() {
  const TextStyle figure = font::kTitle.centered();
  return row(
      {.gap = 12, .align = Align::Stretch},
      tile(&text_TodayMoney, row({.gap = 6, .justify = Align::Center}, image(icon("coinSmall")),
                                 text(&text_TodayMoneyIndex, figure).named("Takings"))),
      tile(&text_CompareMoneyPer, text(&text_CompareMoneyPerIndex, figure).named("Change")));
}

// The two lists show emptiness differently. The fully staffed row is a fixed row above the pooled
// ones, reached through fullyStaffed_, while the goods list uses a pooled row filled with
// kNoEntry.
Element EndDayPageCompoent::buildLists() {
  const TextStyle heading = font::kBody.sized(22);
  return column(
      {.gap = 8},
      row({.gap = 12}, rule().grow(),
          text(&text_FarshoreNews, font::kHeading.sized(26).colored(color::kFarshore)),
          rule().grow()),
      section(label(heading, uiText(DayEndText::HelpWanted)),
              column({},
                     row({.gap = 10}, image(icon("store")).size(36),
                         label(font::kLight.sized(22), uiText(DayEndText::FullyStaffed)))
                         .height(42)
                         .bind(&fullyStaffed_),
                     list_pf_needClerkStore.attach(column({}), prefab_NeedClerkStore::build))),
      section(text(&text_ExpirationDate, heading),
              list_ExpirationSlot.attach(column({}), ExpirationDateSlot::build)));
}

}  // namespace farshore
