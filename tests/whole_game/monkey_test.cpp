/*
 * Lets a random player loose on three kinds of game and checks that no contradiction or dead end
 * results. Each sitting launches the game, gets past the title by random actions alone, plays
 * several stretches that each end with a finished day, and then relaunches to compare the save.
 * The sittings of a run share one profile, so each goes on from what the last one left.
 */
#include "playtest/monkey.hpp"

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "playtest/built_out_game.hpp"
#include "support/game_fixture.hpp"
#include "whole_game/rough_play.hpp"

namespace farshore {
namespace {

constexpr int kActionsInAStretch = 250;
constexpr int kStretchesInASitting = 4;

// A rich beginner can buy everything that a late game already has.
enum class Player { New, Rich, Late };
BOOST_DESCRIBE_ENUM(Player, New, Rich, Late)

class Monkey : public GameTest, public testing::WithParamInterface<std::tuple<Player, int>> {
 protected:
  void SetUp() override {
    const auto [player, seed] = GetParam();
    setup.seed = seed;
    // Seeds 1 to 4 give en, ja, ko and en; the even ones also set the screen size.
    setup.deviceLanguage = std::array{"ko", "en", "ja"}[seed % 3];
    if (seed % 2 == 0) setup.game.screenSize = {1080, 2340};
    if (player == Player::Late) playtest::saveBuiltOutGame(setup);
    if (player == Player::Rich) saveRichBeginner();
  }

  void saveRichBeginner() {
    start();
    StartingVariableDataComponent& wallet = *hub().startingVariableIndexData;
    wallet.Goods_GoldCoin = pow(BigInt(10), 24);
    wallet.Goods_RedDia = 1e6;
    wallet.Goods_Flower = 100'000;
    ASSERT_TRUE(saveProgress());
  }

  // The prices move at every launch, and the shop restocks.
  std::map<std::string, std::string> saveLastingProgress() {
    EXPECT_TRUE(saveProgress());
    auto files = profile.snapshot();
    std::erase_if(files, [](const auto& file) {
      return !file.first.ends_with(".es3") || file.first == "ProductCostData.es3" ||
             file.first == "IAP.es3";
    });
    return files;
  }

  void expectTheSaveToComeBack() {
    const auto saved = saveLastingProgress();
    launch();
    game->passTitle();
    EXPECT_FALSE(game->isShown("Recovery"));
    for (const auto& [file, text] : saveLastingProgress()) EXPECT_EQ(text, saved.at(file)) << file;
  }
};

TEST_P(Monkey, CausesNoErrorAndNeverGetsStuck) {
  const int sittings = sized(3, 17);
  for (int sitting = 0; sitting < sittings && !HasFailure(); ++sitting) {
    SCOPED_TRACE(fmt::format("sitting {}", sitting));
    launch(std::chrono::hours(7));
    // The seed moves on with each sitting: from 1 it gives 1000, then 2001, then 3002.
    playtest::Monkey monkey(*game, setup.seed++ * 1000 + sitting);
    for (int actions = 0; stage().isLaunching(); ++actions) {
      ASSERT_LT(actions, 10'000) << "the title cannot be passed";
      monkey.act();
    }
    for (int stretch = 0; stretch < kStretchesInASitting; ++stretch) {
      // Just the second stretch has a full disk. The last one must not, for the save has to
      // succeed afterwards.
      diskIsFull = stretch == 1;
      monkey.act(kActionsInAStretch);
      game->draw();
      expectConsistentRecords();
      finishTheDay(*game);
    }
    expectTheSaveToComeBack();
  }
}

// `Range` leaves out its end, so three players times seeds 1 to 4 make 12 runs, with names like
// Rich3.
INSTANTIATE_TEST_SUITE_P(
    , Monkey, testing::Combine(testing::ValuesIn(kEnumValues<Player>), testing::Range(1, 5)),
    [](const auto& run) {
      return enumName(std::get<Player>(run.param)) + std::to_string(std::get<int>(run.param));
    });

}  // namespace
}  // namespace farshore
