/*
 * Lays out a simulator screen: a title, a card with two rows of dropdowns and an update button,
 * and a scrolling list of figure lines under fixed headings. The build methods make their Scripted
 * object first and then hand out the addresses of its pointer members, which the widgets fill as
 * they are built. testManager::build puts the parts together, calling characterSelect::build
 * itself but leaving prefab_Line::build to the list.
 */
#include "clerks/dormant_simulator/balance_simulator.hpp"
#include "clerks/dormant_simulator/choice_bar.hpp"
#include "core/shortcuts.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {
namespace {

// The values count up by one from 110, so kBest is 111 and kHint is 119. They go to uiText as text
// numbers, so a caption put in the middle would shift the texts of those after it.
enum Caption {
  kTitle = 110,
  kBest,
  kWorst,
  kUpdate,
  kLevel,
  kAmount,
  kSeconds,
  kCool,
  kTip,
  kHint
};

// The headings and the lines share these, so that each figure stands under its heading.
constexpr float kLevelWidth = 84;
constexpr float kAmountWidth = 170;
constexpr float kFigureWidth = 126;

constexpr TextStyle kBestFigure = font::kBody.sized(22).centered().colored(Color::rgb(0x2c7a57));
constexpr TextStyle kWorstFigure = kBestFigure.colored(color::kOrc);

std::string caption(Caption number) { return uiText(tUiCategory::none, number); }

// Fills in the caller's two pointers. Both rows hold dropdowns named Clerk and Grade, so the name
// on the row is what tells them apart.
Element choice(const std::string& name, Caption title, Color color, Dropdown** clerk,
               Dropdown** grade) {
  return row({.gap = 10}, tag(color, label(font::kLight.centered(), caption(title))).size(112, 48),
             dropdown("Clerk").bind(clerk).grow(3), dropdown("Grade").bind(grade).grow(2))
      .named(name);
}

Element range(const TextStyle& style, Label** from, Label** to) {
  return row({.gap = 4, .justify = Align::Center}, text(from, style), label(style, "-"),
             text(to, style));
}

Element bestOverWorst(Label** best, Label** worst) {
  return column({}, text(best, kBestFigure), text(worst, kWorstFigure)).width(kFigureWidth);
}

Element heading(std::string_view iconName, Caption number) {
  return column({.gap = 2}, image(icon(iconName)).size(36).centered(),
                label(font::kLight.sized(20).centered(), caption(number)));
}

// The columns add up to 84 + 170 + 3 * 126 = 632, the same as in prefab_Line::build. Both rows are
// centred, so a width changed in just one of them would set the figures off from their headings.
Element headings() {
  return row(
      {.padding = {0, 8}, .justify = Align::Center}, heading("store", kLevel).width(kLevelWidth),
      heading("buyAmount", kAmount).width(kAmountWidth),
      heading("tradeSpeed", kSeconds).width(kFigureWidth),
      heading("coolLuck", kCool).width(kFigureWidth), heading("diaTip", kTip).width(kFigureWidth));
}

}  // namespace

Element prefab_Line::build() {
  Scripted<prefab_Line> self("Line");
  return self.with(inset(row(
      {.padding = {0, 6}, .justify = Align::Center},
      text(&self->text_StoreLv, font::kHeading.centered()).width(kLevelWidth),
      column({}, range(kBestFigure, &self->text_SalesAmountMaxSmall, &self->text_SalesAmountMaxBig),
             range(kWorstFigure, &self->text_SalesAmountMiniSmall, &self->text_SalesAmountMiniBig))
          .width(kAmountWidth),
      bestOverWorst(&self->text_SpeedMax, &self->text_SpeedMini),
      bestOverWorst(&self->text_CoolMax, &self->text_CoolMini),
      bestOverWorst(&self->text_DiaMax, &self->text_DiaMini))));
}

Element characterSelect::build() {
  Scripted<characterSelect> self("Choices");
  return self.with(card(column(
      {.gap = 10},
      choice("Best", kBest, color::kElf, &self->DropDown_MaxChar, &self->DropDown_MaxGrade),
      choice("Worst", kWorst, color::kOrc, &self->DropDown_MiniChar, &self->DropDown_MiniGrade),
      textButton({.name = "Update",
                  .text = caption(kUpdate),
                  .onClick = self.call(&characterSelect::btnClick_Update)}))));
}

Element testManager::build() {
  Scripted<testManager> self("Simulator");
  // prefab_Line::build is passed and not called, so the layout makes no line itself. The element
  // is moved into the scroll view below and must not be used after that.
  Element lines =
      self->list_PrefabLine.attach(column({.gap = 6, .padding = {12, 0}}), prefab_Line::build);
  return self.with(
      image(screenArt("office"), Fit::Cover),
      column({.gap = 12, .padding = 16},
             ribbon(color::kFarshore, label(font::kOutlined.sized(30).centered(), caption(kTitle)))
                 .centered(),
             characterSelect::build(),
             headedCard(color::kWood, headings(),
                        stack({.padding = {4, 10}}, scrollView(std::move(lines)),
                              emptyNotice(caption(kHint)).bind(&self->hint)))
                 .grow())
          .width(metrics::kDesignSize.x)
          .aligned(Align::Center));
}

}  // namespace farshore
