/*
 * Gives the office tests their way through the bottom bar to the office and its tabs, and a look
 * at what was saved as opposed to what the wallet holds.
 */
#pragma once

#include <chrono>

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "office/data/office_data_component.hpp"
#include "support/game_fixture.hpp"
#include "support/game_state.hpp"

namespace farshore {

class OfficeTest : public GameTest {
 protected:
  static constexpr const char* kOfficeFile = OfficeDataComponent::FileName_OfficeSaveData;

  static OfficeDataComponent& office() { return *hub().officeData; }

  void goTo(int mainScreen) { game->tap("BottomBar/Tab" + std::to_string(mainScreen)); }

  void openOffice(std::string_view tab = "QuestTab") {
    goTo(screen::kOffice);
    game->tap(tab);
  }

  // Changes made since the last save do not show here.
  double savedDiamonds() const { return readSave("UserData.es3").at("RedDia").to_number<double>(); }
};

}  // namespace farshore
