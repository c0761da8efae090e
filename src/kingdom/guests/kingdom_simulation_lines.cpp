/*
 * Moves guests through their round: out of the sleeping pool, towards a store's line, forward row
 * by row, off the street and back into the pool. onUpdate() sets the pace, and after that each
 * step is started by the arrival callback of the walk before it. A guest's ID moves between the
 * sleeping, walking, in-line and leaving lists as this happens. Districts out of view go through
 * the same steps, and just the calls to com_peopleControler depend on the view. walk() and wait()
 * share one tween per guest, so a guest does one thing at a time.
 */
#include <utility>

#include "core/data/tuning.hpp"
#include "kingdom/guests/guest_crowd.hpp"
#include "kingdom/guests/kingdom_simulation.hpp"
#include "kingdom/view/draws.hpp"
#include "kingdom/view/world_time.hpp"

namespace farshore {

void kingdomComponent::onUpdate(float frameTime) {
  // The count is kept while either flag is off, so the wait for the next guests resumes where it
  // stopped.
  if (!isKingdomOpen || !isStoreOpen) return;
  f_makeGuestTimingCount += frameTime * worldPace();
  if (f_makeGuestTimingCount < Singletone::f_timer_makeGuest) return;
  // The overshoot is dropped, so even a very long frame sends one round of guests at most.
  f_makeGuestTimingCount = 0;
  makeGuest();
}

void kingdomComponent::makeGuest() {
  for (int district = 0; district < openDistrictCount; ++district) {
    for (int line = 0; line < lineCount(district); ++line) sendGuest(district, line);
  }
}

void kingdomComponent::sendGuest(int district, int line) {
  const int row = return_WaitLineDestination(district, line);
  std::vector<int>& pool = list_District_SleepClerkID[district];
  // Both checks come before the guest is taken out of the pool. Otherwise a guest with no row to
  // go to would be in no list at all.
  if (row == kLineFull || pool.empty()) return;

  const int SelectedCharacterId = pool.front();
  pool.erase(pool.begin());
  list_Distirct_WalkingToWaitLine_CharacterID[district][line].push_back(SelectedCharacterId);
  const int birthSide = drawIndexOf(Array_BirthDeath_Coordinate);
  // walk() starts from the saved position, so the side of the street has to be stored before the
  // guest is sent off.
  list_District_TweenV3_Save[district][SelectedCharacterId] = return_BirthDeathPosition(birthSide);
  set_CharacterTween_GoLine(district, SelectedCharacterId, line, row);
}

// Guests who are still on their way hold no row.
int kingdomComponent::return_WaitLineDestination(int district, int line) const {
  // Rows fill from 0, so the number of guests in line is also the next free row. If the limit were
  // 5, counts 0 to 4 would give rows 0 to 4, and 5 would give kLineFull.
  const int storeRowGuestCount = list_District_StoreWaitLine_Check[district][line].rowGuestCount;
  return storeRowGuestCount < Singletone::i_line_GuestCountMax ? storeRowGuestCount : kLineFull;
}

void kingdomComponent::set_CharacterTween_GoLine(int district, int guest, int line, int row) {
  walk(district, guest, list_StoreWaitLine_Position.at(line).at(row),
       [=, this] { CallBack_EnterGoal_InLine(district, guest, line, row); });
}

// The row was fixed when the walk began, yet it is still the next free one on arrival. Whenever
// the count of a line changes, Reset_CharacterTween_GoLine() sends its walkers off again with the
// new row.
void kingdomComponent::CallBack_EnterGoal_InLine(int district, int guest, int line, int row) {
  // The guest has to leave the walkers before the reset at the end, which would otherwise send
  // them on to the next row.
  std::erase(list_Distirct_WalkingToWaitLine_CharacterID[district][line], guest);
  list_Distirct_InStoreLine_CharacterID[district][line].push_back(guest);
  if (row == 0) set_CharacterBuyItem(district, guest, line);
  list_District_StoreWaitLine_Check[district][line].add_Guest(row, guest);
  if (isInView(district)) com_peopleControler->set_EnterGoal_InLine(guest);
  Reset_CharacterTween_GoLine(district, line);
}

// Walkers all head for the next free row; whoever arrives first sends the rest one row back.
void kingdomComponent::Reset_CharacterTween_GoLine(int district, int line) {
  std::vector<int>& walkers = list_Distirct_WalkingToWaitLine_CharacterID[district][line];
  const int row = return_WaitLineDestination(district, line);
  if (row == kLineFull) {
    // Sending a guest away does not touch the list of walkers, so it can be looped over here and
    // emptied afterwards.
    for (const int guest : walkers) set_ChatacterTween_GoDeath(district, guest, false, 0);
    walkers.clear();
  } else {
    for (const int guest : walkers) set_CharacterTween_GoLine(district, guest, line, row);
  }
}

void kingdomComponent::set_LineWatingCharacter_GoFrontCompartMent(int district, int line,
                                                                  int leaver) {
  list_District_store_IsCoolTrade[district][line] = false;
  std::erase(list_Distirct_InStoreLine_CharacterID[district][line], leaver);
  class_waitLineCheck& rows = list_District_StoreWaitLine_Check[district][line];
  // The rows must close up before anything below reads them. If guests 7, 4 and 9 stand in line
  // and 7 leaves, the walkers are sent to row 2, then 4 walks to row 0 and 9 to row 1.
  rows.abs_Guest_EndShopping();
  Reset_CharacterTween_GoLine(district, line);
  const int rowMax = rows.rowGuestCount;
  for (int row = 0; row < rowMax; ++row) {
    const int inLineChatacterID = rows.list_class_rowCheck[row].i_GuestID;
    set_CharacterTween_GoFrontCompartMent(district, line, row, inLineChatacterID);
  }
}

void kingdomComponent::set_CharacterTween_GoFrontCompartMent(int district, int line, int row,
                                                             int guest) {
  // A guest who is told to move up again before arriving gets a new walk in place of the old one,
  // and so arrives with the latest row.
  walk(district, guest, list_StoreWaitLine_Position[line][row],
       [=, this] { CallBack_Enter_GoFrontCompartMent(district, guest, line, row); });
}

void kingdomComponent::CallBack_Enter_GoFrontCompartMent(int district, int guest, int line,
                                                         int row) {
  // Guests who joined behind somebody start buying here, once they have reached the counter and
  // not when the row becomes theirs.
  if (row == 0) set_CharacterBuyItem(district, guest, line);
  if (isInView(district)) com_peopleControler->set_EnterGoal_InLine(guest);
}

void kingdomComponent::set_ChatacterTween_GoDeath(int district, int guest, bool isItemInHand,
                                                  int ItemInHand_ID) {
  // The entry has to exist before walk() is called, because showWalk() looks in it for the item to
  // put in the guest's hand.
  list_Distirct_GoToDeath_CharacterID[district].add(guest, {}).set_Info(isItemInHand,
                                                                        ItemInHand_ID);
  const int deathSide = drawIndexOf(Array_BirthDeath_Coordinate);
  walk(district, guest, return_BirthDeathPosition(deathSide),
       [=, this] { CallBack_Enter_DeathPosition(district, guest); });
}

void kingdomComponent::CallBack_Enter_DeathPosition(int district, int guest) {
  if (isInView(district)) com_peopleControler->set_ActiveFalse_CharacterPrefab(guest);
  list_Distirct_GoToDeath_CharacterID[district].erase(guest);
  // Guests rejoin at the back and are taken from the front, so the one who has been away longest
  // comes next.
  list_District_SleepClerkID[district].push_back(guest);
}

void kingdomComponent::walk(int district, int guest, Vec2 destination, Action onArrival) {
  Vec2& position = list_District_TweenV3_Save[district][guest];
  // showWalk() reads the saved position and destination, so the new destination is stored before
  // the body is sent off.
  list_District_TweenV3_Destination[district][guest] = destination;
  if (isInView(district)) showWalk(guest);

  Tween& doing = list_District_CharacterTween[district][guest];
  // Whatever the guest was doing gives way to this walk, so two tweens do not pull at the same
  // saved position.
  doing.kill();
  doing = tweenPoint(node(), position, destination, walkSeconds(position, destination))
              .ease(Ease::Linear)
              .onComplete(std::move(onArrival));
}

void kingdomComponent::wait(int district, int guest, float seconds, Action afterwards) {
  // This is the tween that walk() uses too, so a guest who waits is not walking, and the next walk
  // replaces the wait.
  Tween& doing = list_District_CharacterTween[district][guest];
  doing.kill();
  doing = delayedCall(node(), seconds, std::move(afterwards));
}

}  // namespace farshore
