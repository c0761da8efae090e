#pragma once

#include <set>

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "shop/data/shop_data.hpp"
#include "support/game_fixture.hpp"
#include "support/game_state.hpp"

namespace farshore {

// The game, with the taps that a customer of the shop makes.
class ShopTest : public GameTest {
 protected:
  using Files = std::map<std::string, std::string>;

  ShopTest() {
    setup.game.disk.beforeStep = [this, failIfFull = setup.game.disk.beforeStep] {
      failIfFull();
      if (profilesAtAKill_) profilesAtAKill_->insert(profile.snapshot());
    };
  }

  // Plays `action` once. Then, for every state in which a kill during it could have left the
  // profile, launches the game on those files and calls `check`.
  void afterEveryKill(const std::function<void()>& action,
                      const std::function<void(const Files&)>& check) {
    profilesAtAKill_.emplace();
    action();
    profilesAtAKill_->insert(profile.snapshot());
    const std::set<Files> profiles = *std::exchange(profilesAtAKill_, std::nullopt);
    for (const Files& files : profiles) {
      const TempDir killed;
      for (const auto& [name, text] : files) killed.write(name, text);
      setup.game.profile = killed.path();
      launch();
      game->passTitle();
      check(files);
      close();
    }
  }

  static inAppDataComponent& shop() { return *hub().inAppdata; }
  static ServiceFailures& failures() { return host().services.settings().fail; }

  // Taps, and lets the services answer.
  void tap(const std::string& name) {
    game->tap(name);
    game->wait(0.1F);
  }

  void openShop() {
    tap("BottomBar/Tab4");
    game->skipIntroductions();
  }

  void buy(const std::string& pack) {
    tap(pack + "/Buy");
    tap("StoreSheet/Confirm");
  }

  // With the post box open.
  void receive(const std::string& row) {
    tap("PostBox/" + row + "/Read");
    tap("Letter/Receive");
  }

  void watchAdToItsEnd() {
    game->wait(setup.game.settings.services.adSeconds + 0.1F);
    tap("Ad/Collect");
  }

  bool alertSays(int number) {
    return game->isShown("Alert") &&
           game->textOf("Alert") == uiText(tUiCategory::alertMessage, number);
  }

 private:
  std::optional<std::set<Files>> profilesAtAKill_;
};

}  // namespace farshore
