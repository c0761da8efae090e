/*
 * Lays out a kingdom's strip: a wooden card with a title, a body and a pager, next to the layers
 * for bars, news and the visa offer. The body stacks a lock panel, an empty-crate prompt and a
 * display panel in the same place, and each starts hidden, so later code must show the one that
 * fits. Labels and nodes that change at run time are bound to members here. Button clicks lead
 * back to the component's handlers.
 */
#include "core/shortcuts.hpp"
#include "core/theme/widgets.hpp"
#include "economy/stands/display_stand.hpp"
#include "kingdom/view/kingdom_manager.hpp"
#include "office/dormant_news/news_ticker.hpp"
#include "office/licences/visa_panel.hpp"

namespace farshore {
namespace {

// Numbers of texts in ui3_ItemDisplayStandSlot.
constexpr int kTown = 100;
constexpr int kBuyVisa = 101;

// Shared by the card's buttons and the pager arrows, so the pager row keeps one height.
constexpr float kButtonHeight = 54;
constexpr float kTallestCard = 390;
constexpr TextStyle kValue = font::kBody.sized(22);

// Read while the strip is being built, so the visa and town captions are set at that point,
// whereas labels bound to members are filled later.
std::string caption(int number) { return uiText(tUiCategory::ui3_ItemDisplayStandSlot, number); }

// Overwrites whatever text size the caller put in the spec, so that these buttons match one
// another.
Element cardButton(ButtonSpec spec) {
  spec.textSize = 22;
  return textButton(std::move(spec)).padding({4, 2, 4, 8}).height(kButtonHeight);
}

// Takes the addresses of the label pointers rather than the labels, because the labels don't exist
// until this row creates them.
Element figure(Label** name, std::string valueName, Label** value) {
  return statRow(text(name, font::kCaption.sized(19)),
                 text(value, font::kSmall.alignedRight()).named(std::move(valueName)))
      .padding({2, 0})
      .grow();
}

// The badges float in one corner of the lock picture, so two shown together would lie on top of
// each other.
Element tribeBadge(std::string_view name) {
  return image(icon(name)).size(46).floating(Align::End, Align::End, {10, 4});
}

}  // namespace

Element DisplayItemSlot::build() {
  Scripted<DisplayItemSlot> self("Stand");
  Element title = stack(
      {}, text(&self->Text_KingdomName, font::kBody.sized(20).centered().colored(Color::white()))
              .named("Title")
              .bind(&self->go_tribeDistrict_textBox));
  // Keep this reference before the title goes into the card. The title is built as a plain stack
  // with a label, so its Image is looked up further down, once headedCard has worked on it.
  Node& header = title.node();
  Element standCard = headedCard(
      color::kWood, title.padding({6, 6}),
      column(
          {.gap = 4, .padding = {8, 8, 8, 12}},
          stack({}, self->buildLockPanel(), self->buildPrompt(), self->buildDisplayPanel()).grow(),
          self->buildPager()));
  self->header_ = &header.get<Image>();
  // The first child is an empty floating node that serves as a measure of the strip. The card
  // keeps a fixed width and at most kTallestCard in height.
  return self.with(Element().floating().bind(&self->kindomViewSize_rectTransform),
                   standCard.named("Card")
                       .width(metrics::kStandCardWidth)
                       .maxHeight(kTallestCard)
                       .margin({8, 6, 0, 6})
                       .aligned(Align::Start),
                   interactionControler::build().bind(&self->interactionCon),
                   farshoreNews::build().bind(&self->com_FarshoreNews),
                   visaBuyPannel::build().bind(&self->com_VisaBuy));
}

// The message label is bound for later text, since it can differ by kingdom, while the button's
// caption is fixed here. The badges are not hidden on their own, so they appear with the panel
// unless switched off.
Element DisplayItemSlot::buildLockPanel() {
  return column({.gap = 4},
                image(icon("lock"))
                    .size(104)
                    .centered()
                    .grow()
                    .with(tribeBadge("elfBadgeMiddle").bind(&Pannel_LockIcon_Elf),
                          tribeBadge("orcBadgeMiddle").bind(&Pannel_LockIcon_Orck)),
                text(&Text_LockPannel_BuyVisa, font::kSmall.sized(18).wrapping().centered())
                    .height(78),
                cardButton({.name = "BuyVisa",
                            .text = caption(kBuyVisa),
                            .onClick = [this] { btnClick_LockArlert(); }}))
      .hidden()
      .bind(&pannel_Lock);
}

// The crate takes the spare height and the button keeps 88, which makes it taller than the card's
// other buttons.
Element DisplayItemSlot::buildPrompt() {
  return column({.gap = 6}, inset(stack({.padding = 6}, image(screenArt("emptyCrate")))).grow(),
                textButton({.name = "Display",
                            .label = &Text_btnLetsDisplay,
                            .onClick = [this] { BtnClick_Panel_Button_LetsDisplay(); }})
                    .height(88))
      .hidden()
      .bind(&Pannel_btn_LetsDisplay);
}

Element DisplayItemSlot::buildDisplayPanel() {
  // The picture, price and margin form one row, so a tap anywhere on it opens the item's details.
  Element goods = row({.gap = 6}, slot(&Image_Item, 84),
                      column({}, text(&Text_UI_ItemCost, font::kCaption.sized(18)),
                             row({.gap = 3}, image(icon("coinSmall")).size(24),
                                 text(&Text_ItemCost).named("Price").grow())
                                 .height(30),
                             text(&Text_ItemCostPercentage, kValue).named("Margin").height(28))
                          .grow());
  // The goods row has a growth weight of 3 so that it takes more of the spare height than the two
  // figure rows. The Stop and Swap buttons are bound apart from their labels, so either can be
  // shown or hidden while the panel stays.
  return column({},
                goods.named("Goods").onTap([this] { BtnClick_Panel_Button_ItemInfo(); }).grow(3),
                figure(&Text_UI_ItemAmount, "Stock", &Text_ItemAmount),
                figure(&Text_ExpirationDate, "DaysLeft", &Text_ExpirationDateValue),
                cardButton({.name = "Stop",
                            .tone = Tone::Stop,
                            .label = &Text_btnStopDisplaying,
                            .onClick = [this] { BtnClick_StopDisplaying(); }})
                    .margin({0, 2, 0, 0})
                    .bind(&Button_StopDisplaying),
                cardButton({.name = "Swap",
                            .tone = Tone::Go,
                            .label = &Text_btnChangeDisplay,
                            .onClick = [this] { BtnClick_ChangeDisplaying(); }})
                    .margin({0, 2, 0, 0})
                    .bind(&Button_ChangeDisplaying))
      .hidden()
      .bind(&Pannel_DispalyStand_unlock);
}

// The town button covers the district's badge and number, which show while a stand is being chosen.
Element DisplayItemSlot::buildPager() {
  // The click handler copies side, because it runs long after this lambda has returned. A
  // reference to the parameter would dangle by then.
  const auto arrow = [this](std::string name, std::string_view glyphName, int side) {
    return glyphButton(
        std::move(name), Tone::Plain, glyphName, [this, side] { btnClick_ChangeDistrict(side); },
        kButtonHeight);
  };
  // The town button comes after the badge and number in the stack, so it lies over them, and
  // hiding it through btn_KingdomInfo uncovers them.
  return row({.gap = 4}, arrow("Previous", "left", KingdomManager::kPageBack),
             stack({},
                   row({.gap = 4, .justify = Align::Center}, picture(&Image_KindomInfoMArk, 32),
                       text(&text_DistrictNum).named("District")),
                   cardButton({.name = "Town",
                               .text = caption(kTown),
                               .onClick = [this] { btnClick_kingdomInfoOn(); }})
                       .bind(&btn_KingdomInfo))
                 .height(kButtonHeight)
                 .grow(),
             arrow("Next", "right", KingdomManager::kPageForward))
      .bind(&pager_);
}

}  // namespace farshore
