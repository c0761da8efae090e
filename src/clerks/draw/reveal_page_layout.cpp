/*
 * Builds the cards and the page that reveals them. Places on a card are given for a zoom of 1 and
 * multiplied by the card's own zoom, 2 for the single card and 0.88 for the ten. The page holds
 * all eleven cards from the start, and set_GachaResultScene shows those that a draw needs.
 * Buttons, cards and the white flash are bound to the page's members, through which its methods
 * switch them.
 */
#include "clerks/clerk_texts.hpp"
#include "clerks/draw/reveal_card.hpp"
#include "clerks/draw/reveal_page.hpp"
#include "core/theme/popup.hpp"
#include "platform/ui/particle_burst.hpp"

namespace farshore {
namespace {

// A card's art at a zoom of 1.
constexpr Vec2 kCardSize{180, 250};
constexpr Vec2 kPortraitCentre{90, 96};
constexpr Vec2 kNameCentre{90, 206};

constexpr Vec2 kGlowSize{420, 540};
constexpr Vec2 kRaysSize{520, 520};
constexpr float kLargestRaysZoom =
    1.5F;  // Turning a larger picture is slow without a graphics card.

constexpr float kSingleZoom = 2;
constexpr float kTenZoom = 0.88F;
constexpr Vec2 kTableSize{720, 800};
// A card at 0.88 is 158.4 by 220, which leaves gaps of 13.6 across and 26 down. The middle line
// runs from 22.8 to 697.2 on the table's 720.
constexpr Vec2 kCardPitch{172, 246};
constexpr Color kNight = Color::rgb(0x1f1535);

// Ten cards lie in lines of three, four and three.
constexpr std::array<Vec2, ClerkGachaResultScene::kCardCount> kSpread{{{-1, -1},
                                                                       {0, -1},
                                                                       {1, -1},
                                                                       {-1.5F, 0},
                                                                       {-0.5F, 0},
                                                                       {0.5F, 0},
                                                                       {1.5F, 0},
                                                                       {-1, 1},
                                                                       {0, 1},
                                                                       {1, 1}}};

Sprite cardArt(const std::string& name) { return loadSprite("Sprite/Card/" + name); }

// Puts the middle of the element, not its corner, at the given point.
Element at(Vec2 centre, Vec2 size, Element element) {
  return element.size(size.x, size.y).pinned({0.5F, 0.5F}, centre);
}

BurstStyle epicBurst(float zoom) {
  return {.sprites = {cardArt("spark"), cardArt("spark"), cardArt("confetti")},
          .colors = {color::kGold, Color::white(), Color::rgb(0xff8fc7), Color::rgb(0xb994ff),
                     Color::rgb(0x8fe3ff)},
          .count = static_cast<int>(90 * zoom),
          .speed = 1000 + 350 * zoom,
          .gravity = 420,
          .seconds = 2.2F};
}

Element largeButton(ButtonSpec spec) {
  spec.textSize = 32;
  return textButton(std::move(spec)).size(360, 92).centered();
}

}  // namespace

// The name's font does not shrink with the card: it is 20 at a zoom of 0.88 and 40 at 2.
Element ClerkGacha_Front::build(float zoom) {
  Scripted<ClerkGacha_Front> self("Face");
  const Vec2 badge = Vec2{36, 36} * zoom;
  return self.backed({})
      .bind(&self->Grade_BaseImage)
      .with(at(kPortraitCentre * zoom, Vec2{140, 140} * zoom, image().bind(&self->Character_Image)),
            at(Vec2{26, 28} * zoom, badge, image().bind(&self->Tribe_Image)),
            at(Vec2{154, 28} * zoom, badge, image().bind(&self->Grade_Emblem)),
            at(kNameCentre * zoom, Vec2{146, 54} * zoom,
               text(&self->text_Name, font::kBody.sized(20 * std::max(1.F, zoom)).centered())
                   .named("Name")));
}

// The burst hangs beside the body, so the body's shake does not move it.
Element ClerkGachaIcon::build(float zoom) {
  Scripted<ClerkGachaIcon> self("Card");
  return self.hidden().with(
      stack({}, image().bind(&self->Back_Icon),
            ClerkGacha_Front::build(zoom).bind(&self->Front_Icon))
          .bind(&self->body),
      Element().carrying<ParticleBurst>(epicBurst(zoom)).bind(&self->particle_Epic));
}

// Binds the glow and rays of the card it is called on. The rays stop growing at 1.5, so the single
// card's are 780 wide, not 1040.
Element ClerkGachaIcon::buildLight(float zoom) {
  return stack({},
               at({}, kGlowSize * zoom, image(cardArt("glow"), Fit::Stretch).hidden().bind(&glow)),
               at({}, kRaysSize * std::min(zoom, kLargestRaysZoom),
                  image(cardArt("rays")).hidden().bind(&rays)));
}

Element ClerkGachaResultScene::build() {
  Scripted<ClerkGachaResultScene> self("Reveal");
  const Action close = self.call(&ClerkGachaResultScene::btnClick_endGacha_CloseGachaResultScene);

  Element lights;
  Element cards;
  // The card must be built first, since buildLight is called through the pointer that bind fills
  // in. A place counts in pitches from the table's middle: -1.5 across gives 360 - 1.5 * 172 =
  // 102.
  const auto deal = [&](ClerkGachaIcon** card, float zoom, Vec2 place) {
    const Vec2 centre = kTableSize / 2 + place * kCardPitch;
    cards.with(at(centre, kCardSize * zoom, ClerkGachaIcon::build(zoom).bind(card)));
    lights.with(at(centre, {}, (*card)->buildLight(zoom)));
  };
  deal(&self->iCon_OnlyOne, kSingleZoom, {});
  for (int i = 0; i < kCardCount; ++i) deal(&self->iCon_TenTime[i], kTenZoom, kSpread[i]);
  // The lights go in first, so that no card's light covers another card.
  Element table = stack({}, std::move(lights), std::move(cards)).size(kTableSize.x, kTableSize.y);

  Element buttons = stack(
      {},
      largeButton({.name = "Open",
                   .label = &self->Text_openBtn,
                   .onClick = self.call(&ClerkGachaResultScene::btnClick_FastOpen)})
          .bind(&self->btn_Open),
      largeButton(
          {.name = "Close", .tone = Tone::Go, .text = clerkText(ClerkText::Done), .onClick = close})
          .bind(&self->btn_Close));
  Element content = stack(
      {}, image(cardArt("stage")).size(960, 1600).floating(Align::Center, Align::Center),
      column(
          {.gap = 24, .padding = {0, 70, 0, 0}, .align = Align::Center, .justify = Align::Center},
          ribbon(color::kAct,
                 label(font::kOutlined.sized(32).centered(), clerkText(ClerkText::RevealTitle))),
          std::move(table), buttons.margin({0, 36, 0, 0})));

  // Added last, so that it lies over the page's content; it stays unseen until flash raises its
  // alpha.
  Element whiteOut = Element().filled(color::kParchment).bind(&self->whiteOut);
  self->whiteOut->alpha = 0;
  return fullPage(std::move(self), Layer::Popup, close, std::move(content), kNight)
      .with(std::move(whiteOut));
}

}  // namespace farshore
