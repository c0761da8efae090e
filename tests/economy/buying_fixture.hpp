#pragma once

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/main_screens.hpp"
#include "core/hud/refresh_book.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "support/game_fixture.hpp"
#include "support/game_state.hpp"

namespace farshore {

// The game, with the moves that the tests of buying and storing have in common.
class BuyingTest : public GameTest {
 protected:
  static constexpr int kFirstLicence = 10100;
  static constexpr int kPotion = 10101;
  static constexpr int kSword = 10102;

  // As if the market had moved through these prices while no list was shown.
  static void setPrices(tKingdomTribe market, int itemID, const std::vector<BigInt>& history) {
    auto& prices = hub().itemData->dic_dic_ItemCostDatas.at(market).at(itemID);
    prices.list_CostData = history;
    prices.nowCost = history.back();
    ActiveFalseCategory_UpdateManager::Instance().Update_WholeSaleStore_Price();
    ActiveFalseCategory_UpdateManager::Instance().update_StorageSlot_PriceAndAmount();
  }

  void tap(std::string_view name) { game->tap(name); }
  bool shown(std::string_view name) { return game->isShown(name); }
  std::string text(std::string_view name) { return game->textOf(name); }
  bool enabled(std::string_view name) { return game->find(name).get<Control>().isEnabled(); }

  // Taps something that may bring up a tutorial or a quest alarm, and puts those away.
  void enter(std::string_view name) {
    tap(name);
    game->skipIntroductions();
  }
  void goTo(int mainScreen) { enter(fmt::format("BottomBar/Tab{}", mainScreen)); }
  void openStorage() { enter("TopBar/Storage"); }

  void openMarketPage(int itemID) {
    tap(fmt::format("Item{}/Order", itemID));
    tap("OrderSheet/Trend/Order");
  }
  // Buys a licence, and brings goods to the calculator.
  void goOnWithOrder(int itemID) {
    openMarketPage(itemID);
    tap("Markets/human");
    tap("Markets/Next");
  }
  void buyLicence(int itemID) {
    goOnWithOrder(itemID);
    enter("PurchaseReward/Receive");
  }
  void dragSliderToEnd() {
    const Rect track = playtest::Driver::rectOf(game->find("Calculator/Slider"));
    game->drag(track.center(), {track.right(), track.center().y});
  }

  // Waits the alert out, so that the next one is not dropped.
  void expectAlert(int number) {
    ASSERT_TRUE(shown("Alert/Message"));
    EXPECT_EQ(text("Alert/Message"), uiText(tUiCategory::alertMessage, number));
    ASSERT_TRUE(game->waitUntil([this] { return !shown("Alert/Message"); }, 10));
  }
};

}  // namespace farshore
