#pragma once

#include "clerks/data/clerk_data.hpp"
#include "clerks/list/clerk_icon.hpp"
#include "clerks/list/clerk_list.hpp"
#include "clerks/screen/clerk_screen.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "kingdom/data/store_data.hpp"
#include "office/data/office_data_component.hpp"
#include "support/game_fixture.hpp"
#include "tables/core_and_simulation/clerk_tables.hpp"

namespace farshore {

// A game that stands on the clerk screen.
class ClerkTest : public GameTest {
 protected:
  static constexpr int kPip = 101;  // Humans born normal.
  static constexpr int kMolly = 102;
  static constexpr int kEdwin = 105;   // A human born rare.
  static constexpr int kMarina = 109;  // Humans born epic.
  static constexpr int kAldric = 110;
  static constexpr int kFern = 201;  // An elf born normal.
  static constexpr int kFirstStore = 100;

  using Roster = std::vector<std::pair<int, tClerkGrade>>;

  // Clerk i gets key i, and the first works in the first store.
  void startWith(const Roster& roster = {{kPip, tClerkGrade::normal},
                                         {kMolly, tClerkGrade::normal}}) {
    std::string table =
        "name\tbirthID\ttClerkGrade\tbIsWorking\tiWorkingStoreID\nstring\tint\ttClerkGrade\tbool\ti"
        "nt\n";
    for (std::size_t key = 0; key < roster.size(); ++key) {
      table += "clerk\t" + std::to_string(roster[key].first) + '\t' + enumName(roster[key].second) +
               (key == 0 ? "\ttrue\t100\n" : "\tfalse\t0\n");
    }
    tables.overlay("ClerkSaveList", table);
    start();
    openClerkScreen();
  }

  void openClerkScreen() {
    game->tap("BottomBar/Tab0");
    game->wait(0.1F);
    game->skipIntroductions();
  }

  // Every diamond draw of the next launch gives this identity.
  static void onlyDraw(int birthID) {
    for (const auto& row : D_ClerkIdentity::rows())
      row.f_probability(row.f_ID() == birthID ? 1 : 0);
  }

  static ClerkDataComponent& clerks() { return *hub().clerkData; }
  static float& diamonds() { return hub().startingVariableIndexData->Goods_RedDia; }
  static float& cards(tGoods card) {
    return hub().officeData->dic_AutoRewardData.at(card).AccumulateAutoRewardIndex;
  }
  static void setCapacity(float places) {
    hub().officeData->dic_Class_ResearchEntryData.at(tGoods::dormitory).fStartIndex = places;
  }
  static class_StoreDataForm& firstStore() {
    return hub().storeDataComponent->dic_myStoreData.at(kFirstStore);
  }

  // The keys of the icons that the my-clerk list shows, from the top.
  static std::vector<int> listedKeys() {
    std::vector<int> keys;
    UI_ClerkCategoryManager::Instance().Component_myClerkScrollView->node().forEachShown(
        [&](Node& node) {
          if (const auto* icon = node.find<Prefab_ClerkIcon>()) keys.push_back(icon->i_saveListNum);
        });
    return keys;
  }

  void tapClerk(int key) { game->tap("MyClerks/Clerk" + std::to_string(key) + "/Icon"); }
  bool hasMark(int key, const std::string& mark) {
    return game->isShown("MyClerks/Clerk" + std::to_string(key) + '/' + mark);
  }
  bool isEnabled(std::string_view button) { return game->find(button).get<Button>().isEnabled(); }
  std::string alertText() { return game->textOf("Alert"); }
};

}  // namespace farshore
