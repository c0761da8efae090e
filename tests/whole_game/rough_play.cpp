/*
 * Gets a game back from whatever is open to a running day, and checks that its records agree with
 * each other. `finishTheDay` builds on `returnToTheDay`; both throw a `Failure` when the game is
 * stuck. The record checks report through gtest expectations and carry on, so one call can show
 * several contradictions. They read the records through `hub`, so a game has to be running.
 */
#include "whole_game/rough_play.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "clerks/data/clerk_data.hpp"
#include "core/data/tuning.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/theme/popup.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "platform/support/random.hpp"
#include "support/game_state.hpp"

namespace farshore {
namespace {

using playtest::Driver;
using playtest::Failure;

constexpr int kMostTapsToReturn = 100;

// The close button, or else any of the pop-up's controls.
std::optional<Vec2> wayOut(Node& popup, Random& dice) {
  std::vector<Vec2> controls;
  std::optional<Vec2> close;
  popup.forEachShown([&](const Node& node) {
    const auto* control = node.find<Control>();
    // A control that is disabled or cannot be reached is no way out, even if it is the close
    // button.
    const auto point =
        control && control->isEnabled() ? Driver::reachablePoint(node) : std::nullopt;
    if (point) controls.push_back(*point);
    if (point && node.name() == "Close") close = point;
  });
  if (close || controls.empty()) return close;
  return controls[dice.range(0, static_cast<int>(controls.size()))];
}

void expectSoundStores() {
  std::set<int> seated;
  std::map<int, int> placed;
  for (const auto& [id, store] : hub().storeDataComponent->dic_myStoreData) {
    for (const auto& [isWorking, clerk] : store.arrayClass_StaffData) {
      if (!isWorking) continue;
      EXPECT_TRUE(hub().clerkData->dic_MyClerk.contains(clerk)) << "no clerk " << clerk;
      EXPECT_TRUE(seated.insert(clerk).second) << "clerk " << clerk << " has two places";
    }
    for (const int relic : store.list_FSrelic) ++placed[relic];
  }
  for (const auto& [relic, holding] : hub().storageData->dic_FSrelicItem_userHave) {
    // With relic 30001 in two stores, `i_UseAmount` must be 2 and `i_HaveAmount` at least 2. A
    // relic in no store counts as 0 here. Each one checked is erased, so any left over has no
    // entry among the relics owned.
    EXPECT_EQ(holding.i_UseAmount, placed[relic]) << "relic " << relic;
    EXPECT_LE(holding.i_UseAmount, holding.i_HaveAmount) << "relic " << relic;
    placed.erase(relic);
  }
  EXPECT_TRUE(placed.empty()) << "a store holds a relic that is not owned";
}

void expectSoundStorage() {
  const StorageDataComponent& storage = *hub().storageData;
  BigInt stock;
  for (const auto& [id, entry] : storage.dic_StorageItemDatas) stock += entry.i_ProductAmount;
  EXPECT_EQ(storage.Goods_StorageCount.now_ItemAmount, stock);
  for (const auto& [tribe, kingdom] : hub().kingdomData->dic_KingdomView_and_DisplayData) {
    if (!kingdom.b_isDisplaying) continue;
    EXPECT_TRUE(kingdom.isOpen()) << "goods on a closed stand";
    EXPECT_TRUE(storage.dic_StorageItemDatas.contains(kingdom.storageID)) << "no such goods";
  }
}

}  // namespace

// Only the presence of the variable counts, so even a value of 0 gives the full size.
int sized(int share, int fullSize) { return std::getenv("FARSHORE_FULL_SIZE") ? fullSize : share; }

void returnToTheDay(Driver& game) {
  SeededRandom dice(1);
  for (int attempt = 0; attempt < kMostTapsToReturn; ++attempt) {
    // A pop-up is dealt with before the tabs and the day. If it offers no point to tap yet, the
    // attempt just waits 0.2 seconds and looks again, up to 100 times or about 20 seconds.
    if (const BackTarget* popup = topmostPopup()) {
      if (const auto point = wayOut(popup->node(), dice)) game.tap(*point);
    } else if (!game.isShown("Stands")) {
      game.tap("BottomBar/Tab2");
    } else if (!dayRuns()) {
      // An order sheet that is closed halfway leaves the day to the play button.
      game.tap("DayControls/Pause");
    } else {
      return;
    }
    game.wait(0.2F);
  }
  throw Failure(topmostPopup() ? topmostPopup()->node().path() + " cannot be left"
                               : "the day does not go on");
}

void finishTheDay(Driver& game) {
  const auto today = [] { return hub().startingVariableIndexData->MorvastelDate; };
  returnToTheDay(game);
  // Read after the return, because the date may change on the way there.
  const std::uint64_t day = today();
  if (!game.waitUntil([&] { return today() != day; }, Singletone::timer_day_Standard + 1)) {
    throw Failure("the day does not end");
  }
}

void expectConsistentRecords() {
  expectSoundStores();
  expectSoundStorage();
}

}  // namespace farshore
