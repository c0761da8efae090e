/*
 * Drives the widgets over the stores of a district: a persuasion bar, a speech balloon, and a gold
 * and a tip balloon for each line. The sets have to be created first and then placed with the
 * stores' positions, since the other calls look them up by line number. A widget is shown before
 * it is handed its data. A change of district has calls of its own, which switch bars and speech
 * balloons off or bring them back, and drop the gold and tips.
 */
#include "kingdom/balloons/interaction_controller.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "kingdom/balloons/goods_balloon.hpp"
#include "kingdom/balloons/persuasion_bar.hpp"
#include "kingdom/balloons/speech_balloon.hpp"
#include "kingdom/data/stat_text.hpp"
#include "kingdom/data/store_data.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"

namespace farshore {
namespace {

// Applies to the bar and the speech balloon; the gold and tips start from the plot's own point,
// with a different shift.
constexpr Vec2 kGuestAtCounter{0.25F, 0.25F};  // From the plot, in scene units.
constexpr float kTipDelay = 0.5F;

template <class Widget>
Widget& shown(const std::vector<Widget*>& widgets, int line) {
  // A line without a set throws here.
  Widget& widget = *widgets.at(line);
  widget.show();
  return widget;
}

}  // namespace

// One set for each plot, since a district may have fewer stores than another.
void interactionControler::initialize_InteractionComponent(tKingdomTribe /*t_kingdomTribe*/) {
  for (int plot = 0; plot < kStoresPerDistrict; ++plot) addWidgetSet();
}

void interactionControler::set_InteractionElementPosition(
    const std::vector<Vec2>& v2_storePosition) {
  // Fewer stores than sets leaves the spare sets where they are; more stores than sets makes at()
  // throw.
  for (int line = 0; line < std::ssize(v2_storePosition); ++line) {
    const Vec2 guest = camera().worldToScreen(v2_storePosition[line] + kGuestAtCounter);
    moveToScreenPoint(List_PersuadingBarSlot.at(line)->node(), guest);
    moveToScreenPoint(List_dialogueBalloon.at(line)->node(), guest);
    // Kept as a screen point worked out now, so after a camera move this method has to run again.
    v2_DicStorePositions.set(line, camera().worldToScreen(v2_storePosition[line]));
  }
}

void interactionControler::set_ActivePersuadingSlot(int lineNum, bool b_CoolTrade,
                                                    float persuadingSec) {
  shown(List_PersuadingBarSlot, lineNum).set_ActivePersuadingBar(b_CoolTrade, persuadingSec);
}

void interactionControler::Off_PersuadingBar_changeDistrict(int lineNum) {
  List_PersuadingBarSlot.at(lineNum)->Off_PersuadingBar_changeDistrict();
}

void interactionControler::On_PersuadingBar_changeDistrict(int lineNum, bool b_CoolTrade,
                                                           float MaxSec,
                                                           float remainPersuadingSec) {
  // Passes the whole time as well as what is left, since a bar brought back starts partway.
  shown(List_PersuadingBarSlot, lineNum)
      .On_PersuadingBar_changeDistrict(b_CoolTrade, MaxSec, remainPersuadingSec);
}

void interactionControler::set_dialogueBalloon_noClerk_orNoItem(int lineNum, bool isClerk,
                                                                bool isItem,
                                                                float balloonContinueTime) {
  makeWayForBalloon(lineNum);
  shown(List_dialogueBalloon, lineNum)
      .set_dialogueBalloon_noClerk_orNoItem(isClerk, isItem, balloonContinueTime);
}

void interactionControler::set_dialogueBalloon_buyingItemReaction(int lineNum,
                                                                  float balloonContinueTime,
                                                                  int _Amount, int itemID) {
  makeWayForBalloon(lineNum);
  shown(List_dialogueBalloon, lineNum)
      .set_dialogueBalloon_buyingItemReaction(balloonContinueTime, _Amount, itemID);
}

// A balloon pops up as the trade before it ends, where that trade's bar is still shrinking away.
// There is no room beside the bar or above it that is clear of faces, of the neighbours and of the
// rising gold, so the bar goes at once.
void interactionControler::makeWayForBalloon(int lineNum) {
  persuadingBarSlot& bar = *List_PersuadingBarSlot.at(lineNum);
  if (bar.isShown()) bar.giveWay();
}

void interactionControler::Off_DialogueBalloon_changeDistrict(int lineNum) {
  List_dialogueBalloon.at(lineNum)->Off_DialogueBalloon_changeDistrict();
}

void interactionControler::On_DialogueBalloon_changeDistrict_noClerk_orNoItem(
    int lineNum, bool isClerk, bool isItem, float balloonContinueTime) {
  // Does not clear the bar away as a new balloon does, so a bar still shown on this line stays.
  shown(List_dialogueBalloon, lineNum)
      .On_DialogueBalloon_changeDistrict_noClerk_orNoItem(isClerk, isItem, balloonContinueTime);
}

void interactionControler::On_DialogueBalloon_changeDistrict_buyingItemReaction(
    int lineNum, float balloonContinueTime, int _Amount, int itemID) {
  shown(List_dialogueBalloon, lineNum)
      .On_DialogueBalloon_changeDistrict_buyingItemReaction(balloonContinueTime, _Amount, itemID);
}

void interactionControler::Set_MakeGoodsBalloon(
    int lineNum, const class_Return_BuyItemResult& retrun_BuyItemResult) {
  // The stored positions are in screen pixels, so the shift is scaled before it is added: 0.5 at
  // 100 pixels per unit moves the start by 50. This node must have a canvas above it.
  const float screenPixelsPerUnit = node().findInParents<Canvas>()->screenPixelsPerUnit();
  const Vec2 start =
      v2_DicStorePositions.at(lineNum) + v2_goodsBalloonP_Revise * screenPixelsPerUnit;
  // They rise towards the top of this kingdom's strip, and stop short of the border there.
  const float stripTop = screenRect(node()).y;
  // Set before the balloons start, as the limit is read when a rise begins. A balloon whose top is
  // 50 units below the strip's top rises 46, keeping 4 clear, and not its full 80.
  for (prefab_makeGoods* balloon :
       {list_GoodsBalloon_Money.at(lineNum), list_GoodsBalloon_Dia.at(lineNum)})
    balloon->keepBelow(stripTop);
  shown(list_GoodsBalloon_Money, lineNum)
      .setGoodsBalloon(start, tGoods::coin, retrun_BuyItemResult.s_moneyValue, 0);
  // Shown at once but at scale zero, so it cannot be seen until its delay has passed.
  shown(list_GoodsBalloon_Dia, lineNum)
      .setGoodsBalloon(start, tGoods::dia, statText(retrun_BuyItemResult.f_diaValue), kTipDelay);
}

void interactionControler::off_GoodsBalloon_DistrictChange() {
  // Ends the balloons of every line, even halfway through a rise; unlike the bars, they have no
  // call that brings them back.
  for (prefab_makeGoods* balloon : list_GoodsBalloon_Money) balloon->dismiss();
  for (prefab_makeGoods* balloon : list_GoodsBalloon_Dia) balloon->dismiss();
}

}  // namespace farshore
