/*
 * Shows what a guest says for a set time, either as a line of text or as a picture with an amount.
 * Each way in fills one of the two parts and hides the other, since the same balloon can serve for
 * both, and stayFor() then times the end. The versions that pop in do the same first and add
 * popUp() on top.
 */
#include "kingdom/balloons/speech_balloon.hpp"

#include "core/data/read_only_data.hpp"
#include "core/data/tuning.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "kingdom/view/world_time.hpp"

namespace farshore {
namespace {

constexpr float kInOutSeconds = Singletone::f_timer_objectInOutTiming;

int countTexts(tUiCategory category) {
  return static_cast<int>(hub().readOnlyData->dic_dic_UiLocalizeData.at(category).size());
}

}  // namespace

void prefab_dialogueBalloon::onCreated() {
  // The numbers of lines are taken once here and bound the random choice later, so the texts must
  // be loaded before a balloon is created.
  noItemLineCount = countTexts(tUiCategory::Dialogue_guest_noItem_line);
  noClerkLineCount = countTexts(tUiCategory::Dialogue_guest_noClerk_line);
}

void prefab_dialogueBalloon::set_dialogueBalloon_noClerk_orNoItem(bool isClerk, bool isItem,
                                                                  float balloonContinueTime) {
  On_DialogueBalloon_changeDistrict_noClerk_orNoItem(isClerk, isItem, balloonContinueTime);
  // Has to come after the call above: stayFor() kills the node's tweens and sets the scale to 1,
  // which would undo the pop-in.
  popUp();
}

void prefab_dialogueBalloon::set_dialogueBalloon_buyingItemReaction(float balloonContinueTime,
                                                                    int _Amount, int itemID) {
  On_DialogueBalloon_changeDistrict_buyingItemReaction(balloonContinueTime, _Amount, itemID);
  popUp();
}

void prefab_dialogueBalloon::On_DialogueBalloon_changeDistrict_noClerk_orNoItem(
    bool isClerk, bool /*isItem*/, float balloonContinueTime) {
  pannel_itemBuyReaction->hide();
  text_balloon->show();
  text_balloon->setText(
      isClerk
          ? uiText(tUiCategory::Dialogue_guest_noItem_line, chance().range(0, noItemLineCount))
          : uiText(tUiCategory::Dialogue_guest_noClerk_line, chance().range(0, noClerkLineCount)));
  stayFor(balloonContinueTime);
}

void prefab_dialogueBalloon::On_DialogueBalloon_changeDistrict_buyingItemReaction(
    float balloonContinueTime, int _Amount, int itemID) {
  text_balloon->hide();
  pannel_itemBuyReaction->show();
  image_Item->setSprite(itemPicture(itemID));
  text_itemAmount->setText(StringEx::Format("X{0}", _Amount));
  stayFor(balloonContinueTime);
}

void prefab_dialogueBalloon::Off_DialogueBalloon_changeDistrict() {
  killTweens(node());
  hide();
}

// The shrinking at the end is part of its time.
void prefab_dialogueBalloon::stayFor(float seconds) {
  killTweens(node());
  node().scale = {1, 1};
  // With 2 seconds asked for and 0.25 for the shrink, the shrink starts after 1.75. The time has
  // to be at least kInOutSeconds, or the delay would be negative.
  inWorldTime(delayedCall(node(), seconds - kInOutSeconds, [this] { endBalloon(); }));
}

void prefab_dialogueBalloon::popUp() {
  node().scale = {};
  inWorldTime(tweenScale(node(), 1, kInOutSeconds).ease(Ease::OutBack));
}

void prefab_dialogueBalloon::endBalloon() {
  tweenScale(node(), 0, kInOutSeconds).ease(Ease::InBack).onComplete([this] { hide(); });
}

}  // namespace farshore
