/*
 * Builds the two bars that frame the main screens: counters, panel buttons and day bar at the top,
 * one tab for each main screen at the bottom. The builders store the labels and nodes they make in
 * fields of UiElement_Fixed, so that other code can reach them later. The panel buttons call back
 * into the HUD, whereas a tapped tab calls btnClick_bottomCategory on the bars themselves.
 */
#include "core/alerts/badges.hpp"
#include "core/hud/hud_bars.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/theme/widgets.hpp"
#include "economy/trading_day/day_controls.hpp"

namespace farshore {
namespace {

// The button row grows into what this and the edge leave of metrics::kTopBars, so a larger value
// here makes that row lower.
constexpr float kCounterRow = 66;
// A counter shrinks its amount this far to keep it in its own box: far enough for the most flowers
// that the wallet holds.
constexpr float kSmallestAmount = 8;
constexpr float kEdge = 4;
// How far the selected tab stands out above the bar.
constexpr float kTabRise = 8;
// Indexed by screen number, so the order must follow the constants in namespace screen: number 3
// is kOffice and gives "tabOffice". A further screen needs an icon here too, or at() throws while
// the bar is built.
constexpr std::array kTabIcons{"tabClerks", "tabWholesale", "tabSales", "tabOffice", "tabShop"};

Element counter(std::string name, std::string_view iconName, Label** value) {
  return well(row({.gap = 4, .padding = {8, 0, 14, 0}}, image(icon(iconName)).size(34),
                  text(value, font::kLight.alignedRight().shrinkingTo(kSmallestAmount))
                      .named(std::move(name))
                      .grow()))
      .height(48);
}

// Only a place for the label is passed and no text, so the caption has to be set through that
// pointer. The fixed size keeps the row steady whatever the caption's length.
Element panelButton(std::string name, Label** caption, Action onClick) {
  return textButton({.name = std::move(name),
                     .tone = Tone::Plain,
                     .label = caption,
                     .onClick = std::move(onClick),
                     .textSize = 20})
      .padding({4, 4, 4, 10})
      .size(94, metrics::kButtonHeight);
}

Element tabLook(int number, Tone tone, float iconHeight, Label** caption) {
  const Sprite plate = loadSprite(tone == Tone::Gold ? "Sprite/Ui/tabSelected" : "Sprite/Ui/tab")
                           .sliced({18, 18, 18, 4});
  const Color ink = tone == Tone::Gold ? color::kInk : color::kParchment;
  // Contents are pushed to the lower end with the same padding and caption height in both looks.
  // The taller selected plate therefore gains its extra height above the icon, and the caption
  // stays in place when the look changes.
  return column({.padding = {6, 0, 6, 6}, .justify = Align::End},
                image(icon(kTabIcons.at(number))).height(iconHeight),
                text(caption, font::kBody.sized(22).centered().colored(ink)).height(32))
      .backed(plate);
}

Element edge() { return Element().filled(color::kInk).height(kEdge); }

}  // namespace

Element UiElement_Fixed::buildCounters() {
  // The fixed widths add up to 462 and the three gaps to 18, so the stock counter gets whatever
  // the row has beyond 480 and its padding.
  return row({.gap = 6, .padding = {8, 0}},
             counter("Gold", "coinSmall", &Text_GoldCoin_Count).width(164),
             counter("Diamonds", "diaSmall", &Text_BlueDia_Count).width(174),
             counter("Flowers", "flowerSmall", &Text_Flower_Count).width(124),
             counter("Stock", "storageSmall", &Text_Storage_Count).grow())
      .named("Counters")
      .filled(color::kDarkWood);
}

Element UiElement_Fixed::buildDayBar() {
  constexpr float kHeight = 26;
  return progressBar(&Image_DayBar, color::kGold, kHeight)
      .named("DayBar")
      .width(kDayBarLength)
      .with(
          image(loadSprite("Sprite/Ui/sun")).pinned({0.5F, 0.5F}, {0, kHeight / 2}).bind(&daySun_));
}

Element UiElement_Fixed::buildTopBars(UI_FixedManager& hud) {
  // The two spacers share the spare width, which puts the day bar midway between the day controls
  // and the buttons, not in the middle of the screen. The handlers hold the HUD by reference, so
  // it must outlive these buttons.
  Element buttons =
      row({.gap = 4, .padding = {8, 0}}, DayControls::build(), spacer(), buildDayBar(), spacer(),
          panelButton("Mail", &text_btn_PostBox, [&hud] { hud.btnClick_SwitchPostBox(); })
              .with(aniExclamation::build(tExclamation::FixedUi_MailBtn)
                        .floating(Align::End, Align::Start, {2, -14})),
          panelButton("Storage", &text_btn_Storage, [&hud] { hud.btnClick_switchStorage(); }),
          panelButton("Rank", &text_btn_Rank, [&hud] { hud.btnClick_SwitchRanking(); }));
  return column({}, buildCounters().height(kCounterRow), buttons.filled(color::kWood).grow(),
                edge(),
                text(&Text_TesterName, font::kOutlined.sized(20))
                    .named("Tester")
                    .hidden()
                    .floating(Align::End, Align::End, {-10, 32}))
      .named("TopBar")
      .height(metrics::kTopBars)
      .solid();
}

Element UiElement_Fixed::buildTab(int number) {
  const auto [plain, selected] = tabCaptions(number);
  // Both looks of a tab exist from the start and are bound by number, so selecting is a matter of
  // showing one and hiding the other. The selected one floats, so its extra height does not make
  // the bar taller.
  Element tab = stack(
      {},
      tabLook(number, Tone::Wood, 58, plain).margin({2, 6, 2, 0}).bind(&Go_btn_unSeleted[number]),
      tabLook(number, Tone::Gold, 72, selected)
          .height(metrics::kBottomBar + kTabRise)
          .floating(Align::Stretch, Align::End)
          .bind(&Go_btn_Seleted[number]));
  if (number == screen::kOffice) {
    tab.with(aniExclamation::build(tExclamation::FixedUi_OfficeBtn)
                 .floating(Align::End, Align::Start, {-4, 0}));
  }
  // The tap belongs to the whole tab and not to one look, so it works the same whichever look is
  // shown.
  return tab.named("Tab" + std::to_string(number)).grow().onTap([this, number] {
    btnClick_bottomCategory(number);
  });
}

Element UiElement_Fixed::buildBottomBar() {
  Element tabs = row({.padding = {4, 0}, .align = Align::Stretch},
                     each(screen::kCount, [this](int number) { return buildTab(number); }));
  return column({}, edge(), tabs.grow())
      .named("BottomBar")
      .filled(color::kDarkWood)
      .height(metrics::kBottomBar)
      .solid();
}

}  // namespace farshore
