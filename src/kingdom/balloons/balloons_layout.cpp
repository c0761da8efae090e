// The widgets over a store all hang above its clerks' faces and keep within the width of its plot.

#include "core/theme/palette.hpp"
#include "kingdom/balloons/goods_balloon.hpp"
#include "kingdom/balloons/interaction_controller.hpp"
#include "kingdom/balloons/persuasion_bar.hpp"
#include "kingdom/balloons/speech_balloon.hpp"

namespace farshore {
namespace {

constexpr TextStyle kBarText = font::kBody.sized(17).shrinkingTo(14);
constexpr TextStyle kSpeech = font::kBody.sized(18).centered().wrapping();
constexpr TextStyle kAmount = font::kBody.sized(22);
constexpr TextStyle kEarned = font::kOutlined.sized(20).outlined(2, color::kInk);

// Offsets count from the widget's point, with y growing downwards. The bar hangs by the middle of
// its bottom edge, so at 116 wide it spans x from -82 to 34.
constexpr Vec2 kBarOffset{-24, -54};
// Hung by its bottom right corner, the balloon reaches from x = 60 back to -90 at its full width
// of 150. Its bottom is level with the bar's, so the two would overlap.
constexpr Vec2 kSpeechOffset{60, -54};
constexpr Vec2 kGoldOffset{-28, -90};
// The tip starts 8 lower than the gold and half a second later. By then the gold, rising 80 in 2
// seconds, is 20 higher: its bottom is at -110 and the top of the tip, 26 tall, at -108, so they
// just clear each other unless the rise is cut short.
constexpr Vec2 kTipOffset{-28, -82};

// Makes `anchor` a hidden point, and hangs `widget` by its `pivot` at `offset` from there. Scaled,
// the widget then grows out of that point.
Element hang(Element& anchor, Element widget, Vec2 offset, Vec2 pivot = {0.5F, 1}) {
  return anchor.size(0).pinned().hidden().with(widget.pinned(pivot, offset));
}

// Drawn twice in the bar, as the track and as the fill over it.
Sprite gauge() { return loadSprite("Sprite/Street/gauge").sliced({4, 2}); }

}  // namespace

Element persuadingBarSlot::build() {
  Scripted<persuadingBarSlot> self("PersuasionBar");
  // The component keeps the plate's offset too, and it has to equal the one given to hang below.
  self->plateRest_ = kBarOffset;
  Element plate =
      column(
          {.gap = 1, .padding = {9, 3, 9, 8}},
          row({.gap = 4}, label(kBarText).named("State").bind(&self->text_persuading).grow(),
              label(kBarText).named("Seconds").bind(&self->text_WaitSec)),
          stack({}, image(gauge()).colored(color::kRule),
                image(gauge()).named("Fill").colored(color::kAct).bind(&self->image_persuadingBar))
              .height(8))
          .width(116)
          .backed(loadSprite("Sprite/Street/plate").sliced(12))
          .bind(&self->plate_);
  return hang(self, std::move(plate), kBarOffset);
}

Element prefab_dialogueBalloon::build() {
  Scripted<prefab_dialogueBalloon> self("SpeechBalloon");
  Element balloon = stack({.padding = {9, 5}, .align = Align::Center},
                          label(kSpeech).named("Complaint").bind(&self->text_balloon),
                          row({.gap = 3}, image().size(30).bind(&self->image_Item),
                              label(kAmount).named("Amount").bind(&self->text_itemAmount))
                              .bind(&self->pannel_itemBuyReaction),
                          image(loadSprite("Sprite/Street/tail"))
                              .size(24, 32)
                              .floating(Align::End, Align::End, {-12, 28}))
                        .maxWidth(150)
                        .backed(loadSprite("Sprite/Street/balloon").sliced(14));
  return hang(self, std::move(balloon), kSpeechOffset, {1, 1});
}

Element prefab_makeGoods::build(Vec2 offset) {
  Scripted<prefab_makeGoods> self("GoodsBalloon");
  self->offset_ = offset;
  // No offset here, unlike the other two widgets: setGoodsBalloon adds it to the node's own
  // position, so the balloon grows out of its bottom edge and not out of a point further down.
  return hang(self,
              row({.gap = 3, .padding = {2, 0, 8, 0}}, image().size(24).bind(&self->Image_Goods),
                  label(kEarned).named("Value").bind(&self->Text_GoodsValue))
                  .height(26)
                  .backed(loadSprite("Sprite/Street/shade").sliced({13, 12}))
                  .bind(&self->plate_),
              {});
}

Element interactionControler::build() {
  Scripted<interactionControler> self("Balloons");
  self->prefab_persuadingBar = &persuadingBarSlot::build;
  self->prefab_DialogueBalloon = &prefab_dialogueBalloon::build;
  self->prefab_MakeGoods = &prefab_makeGoods::build;
  return self.floating();
}

void interactionControler::addWidgetSet() {
  // Numbered by the sets made so far, so the first is Line0. The four lists below grow together,
  // which makes a line number a valid index into each.
  Node& set = mount(node(), Element(fmt::format("Line{}", List_PersuadingBarSlot.size())));
  List_PersuadingBarSlot.push_back(&mount<persuadingBarSlot>(set, prefab_persuadingBar()));
  List_dialogueBalloon.push_back(&mount<prefab_dialogueBalloon>(set, prefab_DialogueBalloon()));
  list_GoodsBalloon_Money.push_back(
      &mount<prefab_makeGoods>(set, prefab_MakeGoods(kGoldOffset).named("GoldBalloon")));
  list_GoodsBalloon_Dia.push_back(
      &mount<prefab_makeGoods>(set, prefab_MakeGoods(kTipOffset).named("TipBalloon")));
}

}  // namespace farshore
