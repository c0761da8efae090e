/*
 * Lays out the tutorials in three levels: the manager holds a pop-up for each screen in kScreens,
 * a pop-up holds a page for each table row, and a page holds picture, speech, dots and buttons.
 * Next is wired to the pop-up and Skip to the manager, both handed down through Plan. Title and
 * speech come later, from set_Slot.
 */
#include "core/shortcuts.hpp"
#include "core/theme/popup.hpp"
#include "economy/trading_day/day_hold.hpp"
#include "office/tutorials/tutorial_manager.hpp"
#include "office/tutorials/tutorial_page.hpp"
#include "office/tutorials/tutorial_popup.hpp"
#include "tables/progression/message_tables.hpp"

namespace farshore {
namespace {

constexpr int kNextText = 100;
constexpr int kLastPageText = 101;
constexpr int kSkipAllText = 102;

// Room for the longest speech, so that the buttons stay put from page to page.
constexpr float kSpeechHeight = 236;

Element pageDots(const tutorialSlot::Plan& plan) {
  const auto dot = [&](int page) {
    return image(chrome("dot")).colored(page == plan.number ? color::kAct : color::kRule).size(18);
  };
  // A tutorial of one page gets no dots; one of three gets three, with the current page's in kAct.
  return row({.gap = 6, .justify = Align::Center},
             each(plan.pageTotal > 1 ? plan.pageTotal : 0, dot));
}

Element pageButtons(const tutorialSlot::Plan& plan) {
  // Numbers run from 0, so of three pages number 2 is the last (2 + 1 == 3) and its button gets
  // kLastPageText.
  const bool last = plan.number + 1 == plan.pageTotal;
  return row({},
             textButton({.name = "Skip",
                         .tone = Tone::Plain,
                         .text = uiText(tUiCategory::none, kSkipAllText),
                         .onClick = plan.skipAll,
                         .textSize = 20})
                 .width(190),
             pageDots(plan).grow(),
             textButton({.name = "Next",
                         .text = uiText(tUiCategory::none, last ? kLastPageText : kNextText),
                         .onClick = plan.next,
                         .textSize = 28})
                 .size(190, 76));
}

}  // namespace

Element tutorialSlot::build(const Plan& plan) {
  Scripted<tutorialSlot> self("Page" + std::to_string(plan.number));
  // Bound by reference, because text() is given the addresses of the array's elements; with
  // copies, list_TutorialText would stay null. The order, title then speech, is the one in which
  // set_Slot fills them.
  auto& [title, speech] = self->list_TutorialText;

  Element speaker =
      row({.gap = 6}, image(screenArt("guide")).size(160, 192),
          inset(stack({.padding = {20, 14}}, text(&speech, font::kBody.wrapping()).named("Speech")))
              .minSize(0, kSpeechHeight)
              .grow());
  Element heading =
      ribbon(color::kFarshore, text(&title, font::kOutlined.sized(30).centered()).named("Title"));

  return self.hidden().width(680).centered().with(
      framed(column({.gap = 16, .padding = {32, 62, 32, 32}}, image(plan.picture).height(308),
                    std::move(speaker), pageButtons(plan))),
      heading.maxWidth(640).floating(Align::Center, Align::Start, {0, -26}));
}

Element tutorialCom::build(tUiCategory screen, const Action& skipAll) {
  Scripted<tutorialCom> self("Tutorial");
  self.carrying<DayHold>();
  // The pictures come from these rows and the texts from list_TutroalContent at the same index, so
  // both must hold a screen's rows in the same order.
  const auto rows = D_tutorialCehck::FindEntities(
      [screen](const D_tutorialCehck& row) { return row.f_tUiCategory() == screen; });
  const auto pageTotal = static_cast<int>(rows.size());
  // Sized before any page is built, as bind is given the address of an element and a later resize
  // could move it.
  self->lsit_tutorialSlot.resize(rows.size());

  // A row's name is the topic of its picture.
  const auto page = [&](int number) {
    return tutorialSlot::build(
               {.picture = findSprite("Sprite/Screen/tutorial" + rows[number].f_name()),
                .number = number,
                .pageTotal = pageTotal,
                .next = self.call(&tutorialCom::btnClick_NextPage),
                .skipAll = skipAll})
        .bind(&self->lsit_tutorialSlot[number]);
  };
  Element pages = stack({}, each(pageTotal, page));
  return fullPage(std::move(self), Layer::Tutorial, {}, std::move(pages));
}

Element TutorialManager::build() {
  Scripted<TutorialManager> self("Tutorials");
  const Action skipAll = self.call(&TutorialManager::btnClick_AllTutorialEndCheck);
  // Pop-up i belongs to kScreens[i]; chekc_Tutorial relies on that when it looks one up.
  return self.with(each(kScreens.size(), [&](int i) {
    return tutorialCom::build(kScreens.at(i), skipAll).bind(&self->array_Tutorialcom.at(i));
  }));
}

}  // namespace farshore
