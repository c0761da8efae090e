#pragma once

#include "core/alerts/alert_numbers.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "office/data/office_data_component.hpp"
#include "office/quests/quest_ids.hpp"
#include "support/game_fixture.hpp"
#include "support/game_state.hpp"

namespace farshore {

// For the rules of spending on stores, districts and relics.
class TownTest : public GameTest {
 protected:
  static constexpr tKingdomTribe kHuman = tKingdomTribe::human;

  static BigInt& gold() { return wallet().Goods_GoldCoin; }
  static class_StoreDataForm& store(int id) {
    return hub().storeDataComponent->dic_myStoreData.at(id);
  }
  static BigInt progressOf(int quest) {
    return hub().officeData->dic_LongQuest.at(quest).AccumulateQuestIndex;
  }

  // A purchase may complete a quest, whose alarm would be in the way of the next tap.
  void tap(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      game->tap(name);
      game->skipIntroductions();
    }
  }

  // Also waits for the alert to go, since no other is raised while it shows.
  void expectAlert(int number) {
    EXPECT_EQ(game->textOf("Alert/Message"), uiText(tUiCategory::alertMessage, number));
    game->waitUntil([&] { return !game->isShown("Alert"); }, 5);
  }
};

}  // namespace farshore
