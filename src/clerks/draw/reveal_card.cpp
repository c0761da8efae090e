/*
 * Turns a drawn card from face down to face up with timed tweens. Being shown resets the card and
 * brings its back into view; set_FrontICon fills in the clerk, and set_ChainOpen or
 * set_OnlyOneOpen starts the opening, which differs by grade. When the front lies open,
 * Call_nextChain hands over to the page if the card is part of a chain. isIconOpen is set as the
 * opening begins, not as it ends, so a card opens once per showing.
 */
#include "clerks/draw/reveal_card.hpp"

#include "clerks/clerk_portrait.hpp"
#include "clerks/data/clerk_data.hpp"
#include "clerks/draw/reveal_page.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "platform/ui/particle_burst.hpp"

namespace farshore {
namespace {

constexpr float beforeDelay_backIcon_rotate = 0.4F;
constexpr float during_backIcon_frontIcon_rotate = 1;
constexpr float beforeDelay_FrontIcon_Rotate_Rare_Normal = 0.4F;
// With the turn of 1 second, an epic card lies open after 3.5 seconds and another after 1.4,
// before atUiSpeed.
constexpr float beforeDelay_FrontIcon_Rotate_Epic = 2.5F;

constexpr float kEdgeOn = 90;
constexpr float kEpicScale = 1.1F;
constexpr Shake kEpicShake{
    .strength = {12, 12}, .vibrato = 60, .randomness = 90, .fadesOut = false};
constexpr float kRaysSeconds = 12;
constexpr float kRaysDegrees = 240;
constexpr Color kEpicLight = Color::rgb(0xffe08a);
constexpr Color kRareLight = Color::rgb(0x7cc4ff);

// A card keeps its pace whatever the trading day does behind the page.
Tween paced(const Tween& tween) { return atUiSpeed(tween).ignoringPauseAll(); }

Tween turnTo(Node& side, float degrees, float delay) {
  return paced(tweenTurn(side, degrees, during_backIcon_frontIcon_rotate))
      .delay(delay)
      .ease(Ease::OutBack);
}

Sprite cardSide(const std::string& name) { return loadSprite("Sprite/Card/large/" + name); }

Sprite backFor(tKingdomTribe tribe) {
  switch (tribe) {
    case tKingdomTribe::human: return cardSide("backHuman");
    case tKingdomTribe::elf: return cardSide("backElf");
    case tKingdomTribe::orc: return cardSide("backOrc");
    default: return cardSide("backCommon");
  }
}

// Relies on the order of tClerkGrade: values up to epic get the epic face, and those after it up
// to rare get the rare one.
Sprite faceFor(tClerkGrade grade) {
  if (grade <= tClerkGrade::epic) return cardSide("faceEpic");
  return cardSide(grade <= tClerkGrade::rare ? "faceRare" : "faceNormal");
}

}  // namespace

tClerkGrade ClerkGacha_Front::set_FrontIcon(int birth_ID) {
  const auto& identity = hub().clerkData->dic_Clerk_Identity.at(birth_ID);
  Grade_BaseImage->setSprite(faceFor(identity.t_BirthGrade));
  Grade_Emblem->setSprite(emblemOf(identity.t_BirthGrade));
  Tribe_Image->setSprite(largeBadgeOf(identity.t_KingdomTribe));
  Character_Image->setSprite(largePortraitOf(birth_ID));
  text_Name->setText(identity.s_ClerkName);
  return identity.t_BirthGrade;
}

void ClerkGachaIcon::onCreated() {
  parentCom_ClerkGachaResultScene = node().findInParents<ClerkGachaResultScene>();
}

void ClerkGachaIcon::onShown() {
  isIconOpen = false;
  chainNum.reset();
  // A shake cut short by onHidden may have left the body off its place.
  body->position = {};
  Back_Icon->setSprite(cardSide("back"));
  Back_Icon->node().turn = kEdgeOn;
  turnTo(Back_Icon->node(), 0, beforeDelay_backIcon_rotate);
  // An epic card ends at a scale of 1.1, which the next draw must not inherit.
  Front_Icon->node().scale = {1, 1};
  Front_Icon->node().turn = kEdgeOn;
  particle_Epic->hide();
}

// A card that was put away must not go on to sound, or to move the next draw's chain.
void ClerkGachaIcon::onHidden() {
  // These nodes carry the card's tweens, the delayed call included. A tween put on another node
  // would run on after hiding unless that node is added here.
  for (const Node* part : {body, &Back_Icon->node(), &Front_Icon->node(), &glow->node(), rays})
    killTweens(*part);
  glow->hide();
  rays->hide();
}

void ClerkGachaIcon::set_FrontICon(int birthID) {
  t_ClerkGrade = Front_Icon->set_FrontIcon(birthID);
  tribe = hub().clerkData->dic_Clerk_Identity.at(birthID).t_KingdomTribe;
}

// A card already open or turning passes the chain on at once. One still turning passes the stored
// number on again when it is done, and isGachaEnd makes the second arrival at the chain's end do
// nothing.
void ClerkGachaIcon::set_ChainOpen(int chainNum) {
  this->chainNum = chainNum;
  if (isIconOpen) return parentCom_ClerkGachaResultScene->FastOpen_Chaining(chainNum);
  set_OnlyOneOpen();
}

void ClerkGachaIcon::set_OnlyOneOpen() {
  if (!std::exchange(isIconOpen, true)) IconOpenMotion_byGrade();
}

// The epic turn waits 2.5 seconds, as long as the trembling lasts, so the burst and the turn fall
// together.
void ClerkGachaIcon::IconOpenMotion_byGrade() {
  if (isEpic()) {
    tremble();
    turnOver(beforeDelay_FrontIcon_Rotate_Epic);
    paced(tweenScale(Front_Icon->node(), kEpicScale, during_backIcon_frontIcon_rotate))
        .delay(beforeDelay_FrontIcon_Rotate_Epic)
        .ease(Ease::OutBounce);
    return;
  }
  turnOver(beforeDelay_FrontIcon_Rotate_Rare_Normal);
  if (t_ClerkGrade > tClerkGrade::rare) return;
  light(kRareLight, during_backIcon_frontIcon_rotate)
      .delay(beforeDelay_FrontIcon_Rotate_Rare_Normal);
}

// Both sides turn at the same time; the front's arrival alone moves the chain on.
void ClerkGachaIcon::turnOver(float delay) {
  turnTo(Back_Icon->node(), kEdgeOn, delay);
  turnTo(Front_Icon->node(), 0, delay).onComplete([this] { Call_nextChain(); });
}

// The glow is shown at once but with an alpha of 0, so it stays unseen through a delay. The tween
// is returned for the caller to add that delay or an ease.
Tween ClerkGachaIcon::light(Color color, float seconds) {
  glow->color = color;
  glow->node().alpha = 0;
  glow->show();
  return paced(tweenAlpha(glow->node(), 1, seconds));
}

void ClerkGachaIcon::tremble() {
  node().bringToFront();
  Back_Icon->setSprite(cardSide("backEpic"));
  // Halfway through, the back gives the clerk's tribe away.
  paced(delayedCall(*body, beforeDelay_FrontIcon_Rotate_Epic / 2,
                    [this] { Back_Icon->setSprite(backFor(tribe)); }));
  light(kEpicLight, beforeDelay_FrontIcon_Rotate_Epic).ease(Ease::InQuad);
  paced(tweenShake(*body, beforeDelay_FrontIcon_Rotate_Epic, kEpicShake)).onComplete([this] {
    Do_ParticleReaction();
  });
}

void ClerkGachaIcon::Do_ParticleReaction() {
  particle_Epic->show();
  particle_Epic->play();
  parentCom_ClerkGachaResultScene->flash();
  rays->show();
  rays->rotation = 0;
  popIn(*rays, during_backIcon_frontIcon_rotate);
  paced(tweenRotation(*rays, kRaysDegrees, kRaysSeconds));
}

void ClerkGachaIcon::Call_nextChain() {
  if (chainNum) parentCom_ClerkGachaResultScene->FastOpen_Chaining(*chainNum);
  if (isEpic()) playEffect(tSoundEffect::promotion);
}

}  // namespace farshore
