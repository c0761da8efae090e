#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "core/shortcuts.hpp"
#include "platform/storage/save_codec.hpp"
#include "platform/support/asset_directory.hpp"
#include "playtest/audit.hpp"
#include "playtest/headless_game.hpp"
#include "playtest/temp_dir.hpp"
#include "support/log_watch.hpp"

namespace farshore {

// The real game on a driven clock and a profile of its own. Change `setup` (seed, language, date,
// settings, screen size) and `tables` (overlay, or single cells) first, then `start()`.
class GameTest : public testing::Test {
 protected:
  GameTest() {
    setup.game.disk.beforeStep = [this] {
      if (diskIsFull) throw std::system_error(ENOSPC, std::generic_category());
    };
  }

  // Opens the title scene, closing the game first if it runs. The date goes on from where it was,
  // plus `away`.
  void launch(std::chrono::seconds away = {}) {
    close();
    setup.now += away;
    game.emplace(setup);
  }

  // Launches and taps through to the free sales screen.
  void start(std::chrono::seconds away = {}) {
    launch(away);
    game->start();
  }

  // As the player would, so nothing is saved.
  void close() {
    if (game) setup.now = game->clock.localNow();
    game.reset();
  }

  boost::json::object readSave(const std::string& file) const {
    return parseJson(profile.read(file)).as_object();
  }

  // For use while the game is closed.
  void editSave(const std::string& file, const std::function<void(boost::json::object&)>& edit) {
    auto values = readSave(file);
    edit(values);
    profile.write(file, printJson(values));
  }

  // While set, every write to the profile fails as on a full disk.
  bool diskIsFull = false;

  LogWatch log;
  TempDir profile;
  tables::TableStore tables{assetDirectory() / "tables"};
  playtest::Setup setup = playtest::shippedSetup(profile.path());
  std::optional<playtest::HeadlessGame> game;
};

}  // namespace farshore
