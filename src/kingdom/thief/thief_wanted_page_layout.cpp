/*
 * Builds the node tree of the bounty popup: the poster beside the caught culprit, then the two
 * reward buttons, then a checkbox. The builders are handed the addresses of the component's
 * pointers, so laying out the page is also what connects its fields to the nodes. Only the
 * culprit's excuse gets its text here, read from the text table at the time of building.
 */
#include "core/shortcuts.hpp"
#include "core/theme/popup.hpp"
#include "kingdom/thief/thief_wanted_page.hpp"

namespace farshore {
namespace {

constexpr int kExcuseText = 100;

// Both parameters point at pointers owned by the component, which start as null and are to be
// bound to the labels made here. Passing a label itself would leave the component without access
// to it.
Element poster(Label** caption, Label** bounty) {
  return column({.padding = {44, 46, 44, 0}, .align = Align::Center},
                image(loadSprite("Sprite/Thief/wanted")).size(240),
                text(caption, font::kHeading.colored(color::kWood).centered())
                    .size(140, 44)
                    .margin({0, 10, 0, 0}),
                row({.gap = 8}, image(icon("coinLarge")).size(46),
                    text(bounty, font::kTitle.sized(38)).named("Bounty")))
      .size(340, 420)
      .backed(loadSprite("Sprite/Street/poster"));
}

Element culprit() {
  const std::string excuse = uiText(tUiCategory::thiefArrestPage, kExcuseText);
  return column({.gap = 22}, speechBubble(label(font::kParagraph.centered(), excuse)),
                image(loadSprite("Sprite/Thief/caught")).size(200))
      .width(200);
}

}  // namespace

Element thiefWantedPageComponent::build() {
  using Page = thiefWantedPageComponent;
  // The component has to exist before the content, because the bindings and click handlers below
  // refer to its members. The checkbox handler captures the component's own address, not this
  // local handle, which is gone once build returns. It drops the new state it receives and calls
  // getToggle without it.
  Scripted<Page> self("WantedPage");
  Element content =
      column({.gap = 18},
             inset(row({.padding = 12, .align = Align::End, .justify = Align::Center},
                       poster(&self->text_rewardInfo, &self->text_costInPage), culprit())),
             row({.gap = 16, .align = Align::Stretch},
                 textButton({.name = "BountyOffer",
                             .tone = Tone::Farshore,
                             .label = &self->text_scaleRewardBtnInfo,
                             .icon = icon("bounty"),
                             .onClick = self.call(&Page::btnClick_GotoShop_ForScaleReward)})
                     .bind(&self->go_RecieveScaleRewardBtn)
                     .grow(),
                 priceButton({.name = "Collect",
                              .tone = Tone::Go,
                              .label = &self->text_rewardBtnInfo,
                              .icon = icon("coinSmall"),
                              .onClick = self.call(&Page::btnClick_recieveThiefReward)},
                             &self->text_costInBtn)
                     .grow())
                 .height(96),
             checkBox("SkipPage", text(&self->text_togleInfo),
                      [page = &*self](bool) { page->getToggle(); })
                 .bind(&self->checkBox_Toggle)
                 .aligned(Align::Center));
  return popup(std::move(self), {.titleLabel = &self->text_Head, .color = color::kStop},
               std::move(content));
}

}  // namespace farshore
