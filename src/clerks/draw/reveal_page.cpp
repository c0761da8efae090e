/*
 * Leads a draw from dealt cards to its end. set_GachaResultScene deals one card or ten,
 * btnClick_FastOpen turns them, and endDrawing hands the clerks to the clerk list and swaps the
 * open button for the close button. The chain of ten goes back and forth between FastOpen_Chaining
 * and the cards. Several ways lead to endDrawing, hiding the page among them, so isGachaEnd lets
 * it act once per showing.
 */
#include "clerks/draw/reveal_page.hpp"

#include "clerks/clerk_texts.hpp"
#include "clerks/draw/reveal_card.hpp"
#include "clerks/screen/clerk_screen.hpp"

namespace farshore {
namespace {

constexpr float kFlashAlpha = 0.85F;
constexpr float kFlashSeconds = 0.5F;
// The close button takes the open button's place, so a double tap must not reach it.
constexpr float kCloseDelay = 0.6F;
constexpr float kClosePopSeconds = 0.3F;

}  // namespace

void ClerkGachaResultScene::onShown() {
  isGachaEnd = false;
  isFastOpen = false;
  btn_Open->show();
  btn_Close->hide();
  Text_openBtn->setText(clerkText(ClerkText::OpenCards));
}

void ClerkGachaResultScene::onHidden() {
  endDrawing();
  hide();
}

void ClerkGachaResultScene::set_GachaResultScene(const std::vector<int>& list_ClerkIDs,
                                                 const std::vector<int>& list_BirthIDs) {
  this->list_ClerkIDs = list_ClerkIDs;
  this->list_BirthIDs = list_BirthIDs;
  // Any size but one counts as ten, and at() below then throws if there are fewer than ten birth
  // IDs.
  t_OpenIcon = list_BirthIDs.size() == 1 ? openType::one : openType::ten;
  iCon_OnlyOne->setShown(t_OpenIcon == openType::one);
  if (iCon_OnlyOne->isShown()) iCon_OnlyOne->set_FrontICon(list_BirthIDs.front());
  for (int i = 0; i < kCardCount; ++i) {
    iCon_TenTime[i]->setShown(t_OpenIcon == openType::ten);
    if (iCon_TenTime[i]->isShown()) iCon_TenTime[i]->set_FrontICon(list_BirthIDs.at(i));
  }
}

// With ten cards, the first tap starts the chain; the second turns those that are left and ends
// the drawing without waiting for them.
void ClerkGachaResultScene::btnClick_FastOpen() {
  if (t_OpenIcon == openType::one) {
    iCon_OnlyOne->set_OnlyOneOpen();
    endDrawing();
  } else if (std::exchange(isFastOpen, true)) {
    for (ClerkGachaIcon* card : iCon_TenTime) card->set_OnlyOneOpen();
    endDrawing();
  } else {
    Text_openBtn->setText(clerkText(ClerkText::OpenAllCards));
    FastOpen_Chaining(0);
  }
  playEffect(tSoundEffect::btnUiSelect);
}

// The last card, at 9, is given 10, which is not below kCardCount and so ends the drawing.
void ClerkGachaResultScene::FastOpen_Chaining(int chainNum) {
  if (chainNum < kCardCount) return iCon_TenTime.at(chainNum)->set_ChainOpen(chainNum + 1);
  endDrawing();
}

void ClerkGachaResultScene::endDrawing() {
  if (std::exchange(isGachaEnd, true)) return;
  Make_GachaClerk_InClerkScrollView();
  btn_Open->hide();
  btn_Close->show();
  popIn(*btn_Close, kClosePopSeconds).delay(kCloseDelay);
}

void ClerkGachaResultScene::Make_GachaClerk_InClerkScrollView() const {
  UI_ClerkCategoryManager::Instance().Make_NewGachaClerk(list_ClerkIDs, list_BirthIDs);
}

void ClerkGachaResultScene::flash() {
  // A second epic card may flash before the first fade is over, and two fades would pull at the
  // same alpha.
  killTweens(*whiteOut);
  whiteOut->alpha = kFlashAlpha;
  atUiSpeed(tweenAlpha(*whiteOut, 0, kFlashSeconds)).ignoringPauseAll();
}

void ClerkGachaResultScene::btnClick_endGacha_CloseGachaResultScene() {
  if (isGachaEnd) hide();
  playEffect(tSoundEffect::btnBack);
}

}  // namespace farshore
