/*
 * Sets up the guests of one kingdom, lets it grow by districts and stores, and answers who is
 * where. Setup measures the view and the plots, sizes the tables from them and from the number of
 * guests, and then opens the saved stores through addLine, as a new store does later. The tables
 * are indexed by district first and then by line or guest id, so line numbers have to stay in step
 * across all of them.
 */
#include "kingdom/guests/kingdom_simulation.hpp"

#include <numeric>

#include "core/data/tuning.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/stands/display_stand.hpp"
#include "economy/stands/display_stands.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "kingdom/data/store_data.hpp"
#include "kingdom/guests/guest_crowd.hpp"
#include "kingdom/lost_articles/lost_articles.hpp"
#include "kingdom/scenery/scenery.hpp"
#include "kingdom/scenery/store_plots.hpp"
#include "platform/ui/canvas.hpp"

namespace farshore {
namespace {

// Where the head of a line stands, from its plot: left of the counter's middle, so that the four
// rows, a step apart, stand along the store's own front and stop short of the next store's counter.
constexpr Vec2 kHeadOfLine{-0.4F, Singletone::v3_line_GuestDistance.y};

// Replaces each table by `rows` rows of `columns` default values. With 0 columns the rows start
// empty and grow later.
template <class... Tables>
void makeTables(int rows, int columns, Tables&... tables) {
  (tables.assign(rows, typename Tables::value_type(columns)), ...);
}

}  // namespace

void kingdomComponent::set_tKingdomTribe(bool isKingdomOpen, tKingdomTribe t_kingdomTribe,
                                         int openDistrictCount, int districtMaxCount) {
  this->isKingdomOpen = isKingdomOpen;
  this->openDistrictCount = openDistrictCount;
  t_KingdomTribe = t_kingdomTribe;
  // Ids run from 0 to guestCount - 1, so this count is also the width of the tables by guest.
  const int guestCount = com_peopleControler->Initialize_makePeople(t_KingdomTribe);

  auto& sales = UI_SalesCategoryManager::Instance();
  displayStandCom = sales.Component_DisplayStand;
  Node& strip =
      *displayStandCom->dic_DisplayStandSlot.at(t_KingdomTribe)->kindomViewSize_rectTransform;
  // The strip serves as a measure: its rectangle on the screen is taken, and then it is hidden.
  fitToStrip(screenRect(strip));
  strip.hide();

  const std::vector<Vec2> plots = com_storeControler->initialize_StorePosition(t_KingdomTribe);
  layOutRows(plots);
  Array_BirthDeath_Coordinate = com_peopleControler->Initialize_birthArea();
  // Has to come before openSavedStores, because addLine writes into rows that must already exist.
  makeDistricts(districtMaxCount, guestCount, static_cast<int>(plots.size()));
  openSavedStores();

  // Counted after the saved stores are open, since lineCount reads the lists that they fill.
  std::vector<int> storeCounts(districtMaxCount);
  for (int district = 0; district < districtMaxCount; ++district) {
    storeCounts[district] = lineCount(district);
  }
  sales.set_InteractionElementPosition(t_KingdomTribe, plots);
  com_LostArticle->set_Initialize(districtMaxCount, openDistrictCount, plots, storeCounts);
  com_bgControler->initialize_kingdomBG(t_KingdomTribe, 0);
  // District 0 is the one in view at the start, as in nowViewDistrictNum.
  com_storeControler->Initilaize_Store(t_KingdomTribe, list_District_OpenStoreID.at(0));
  dimWhileClosed();
}

// kHeadOfLine already holds one step in y, so row 0 stands one step from the plot and row 3 four
// steps. For a plot at x 2, row 0 is at x 1.6.
void kingdomComponent::layOutRows(const std::vector<Vec2>& plots) {
  for (const Vec2 plot : plots) {
    auto& rows = list_StoreWaitLine_Position.emplace_back();
    for (int row = 0; row < Singletone::i_line_GuestCountMax; ++row) {
      rows.push_back(plot + kHeadOfLine +
                     Singletone::v3_line_GuestDistance * static_cast<float>(row));
    }
  }
}

// Makes tables of three widths. With 3 districts, 40 guests and 8 plots, the lists of lines are 3
// by 0 and grow with each store, those by guest are 3 by 40, and those of bars and balloons are 3
// by 8. The last have room for a store on each plot from the start.
void kingdomComponent::makeDistricts(int districtCount, int guestCount, int plotCount) {
  Dic_District_OpenStoreID.resize(districtCount);
  list_Distirct_GoToDeath_CharacterID.resize(districtCount);
  makeTables(districtCount, 0, list_District_OpenStoreID, list_District_StoreWaitLine_Check,
             list_Distirct_WalkingToWaitLine_CharacterID, list_Distirct_InStoreLine_CharacterID);
  makeTables(districtCount, guestCount, list_District_SleepClerkID, list_District_CharacterTween,
             list_District_TweenV3_Save, list_District_TweenV3_Destination);
  makeTables(
      districtCount, plotCount, list_District_store_IsCoolTrade, list_District_isPersuadingBarRun,
      list_District_PersuadingBarTween, list_District_PersuadingBar_MaxTime,
      list_District_TweenFloatSave_PersuadingBar_RemainTime, list_District_isDialogueBalloonRun,
      list_District_tDialogueBalloon, list_District_DialogueBalloonTween,
      list_District_TweenFloatSave_DialogueBalloon_RemainTime,
      list_District_DialogueBalloonBuyItem_ID, list_District_DialogueBalloonBuyItem_Amount);
  // Each district has its own full set of ids, all idle at first. The same id can thus be busy in
  // several districts at once, although it has a single body.
  for (auto& pool : list_District_SleepClerkID) std::iota(pool.begin(), pool.end(), 0);
}

void kingdomComponent::openSavedStores() {
  const auto& stores = hub().storeDataComponent->dic_myStoreData;
  std::vector<int> storeIDs = stores.keys();
  std::ranges::sort(storeIDs);
  for (const int storeID : storeIDs) {
    const class_StoreDataForm& store = stores.at(storeID);
    if (store.t_KingdomTribe == t_KingdomTribe && store.isOpen())
      addLine(store.districtNum, storeID);
  }
}

void kingdomComponent::addLine(int district, int storeID) {
  isStoreOpen = true;
  Dic_District_OpenStoreID.at(district).add(storeID, lineCount(district));
  list_District_OpenStoreID[district].push_back(storeID);
  list_District_StoreWaitLine_Check[district].emplace_back();
  list_Distirct_WalkingToWaitLine_CharacterID[district].emplace_back();
  list_Distirct_InStoreLine_CharacterID[district].emplace_back();
}

void kingdomComponent::set_OpenNewDistrict() {
  isKingdomOpen = true;
  dimWhileClosed();
  // Tested before the count goes up, so the scenery and stores are set up here for the first
  // district alone. The tables already have rows for all districts and need no change.
  if (openDistrictCount == 0) {
    update_KingdomBG(nowViewDistrictNum);
    com_storeControler->Initilaize_Store(t_KingdomTribe,
                                         list_District_OpenStoreID.at(nowViewDistrictNum));
  }
  ++openDistrictCount;
  com_LostArticle->add_NewDistrict();
}

void kingdomComponent::set_openNewStore(int districtNum, int storeID) {
  // Read before addLine, while the count still equals the number that the new line will get.
  const int line = lineCount(districtNum);
  addLine(districtNum, storeID);
  // The data grows for any district, but the buildings change only for the one in view.
  if (isInView(districtNum)) com_storeControler->set_openNewStore(line, storeID);
  com_LostArticle->add_NewStore(districtNum);
}

// Picks a random place along the edge and puts it on the right axis. With pX0 at 5 and a draw of
// 0.3, the upright edge gives (5, 0.3) and the flat one (0.3, 5).
Vec2 kingdomComponent::return_BirthDeathPosition(int colliderNum) const {
  const class_ColliderCoordinate& edge = Array_BirthDeath_Coordinate.at(colliderNum);
  const float along = chance().range(edge.pY1, edge.pY0);
  return colliderNum == kUprightEdge ? Vec2{edge.pX0, along} : Vec2{along, edge.pX0};
}

int kingdomComponent::lineCount(int district) const {
  return static_cast<int>(list_District_OpenStoreID.at(district).size());
}

// Goes line by line, walkers before standers, and adds those who leave at the end. The result is a
// copy, so it stays valid while guests change from one list to another.
std::vector<int> kingdomComponent::guestsInStreet(int district) const {
  std::vector<int> guests;
  const auto append = [&](const std::vector<int>& more) {
    guests.insert(guests.end(), more.begin(), more.end());
  };
  for (int line = 0; line < lineCount(district); ++line) {
    append(walkingGuests(district, line));
    append(standingGuests(district, line));
  }
  append(list_Distirct_GoToDeath_CharacterID[district].keys());
  return guests;
}

// This and the next two return the live lists, which change as guests move on; copy one before a
// loop that sends its guests elsewhere.
const std::vector<int>& kingdomComponent::idleGuests(int district) const {
  return list_District_SleepClerkID.at(district);
}

const std::vector<int>& kingdomComponent::walkingGuests(int district, int line) const {
  return list_Distirct_WalkingToWaitLine_CharacterID.at(district).at(line);
}

const std::vector<int>& kingdomComponent::standingGuests(int district, int line) const {
  return list_Distirct_InStoreLine_CharacterID.at(district).at(line);
}

// Reads the simulation's table and not the body, so it also answers for districts out of view.
Vec2 kingdomComponent::positionOf(int district, int guest) const {
  return list_District_TweenV3_Save.at(district).at(guest);
}

}  // namespace farshore
