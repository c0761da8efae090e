/*
 * Passes sign-in, score reports, board views and score loads to the leaderboard service, with one
 * board for all of them. A score that has been loaded is only written to the log.
 */
#include "shop/services/leaderboard_manager.hpp"

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "platform/host.hpp"
#include "platform/services/services.hpp"

namespace farshore {
namespace {

// Reports, views and loads must use this same id, spelling included, to reach the same board.
constexpr const char* kLicenceBoard = "TradeLivenseLv";

Leaderboard& boards() { return host().services.leaderboard(); }

}  // namespace

void GameServiceManager::onCreated() { stage().keepAcrossScenes(node()); }

void GameServiceManager::onStarted() {
  if (!boards().isSignedIn()) boards().signIn();
}

void GameServiceManager::SubmitScoreToLeaderBoard_TradeLicenseLv() const {
  // The score is one less than the licence level, so level 1 reports 0 and level 8 reports 7.
  boards().report(kLicenceBoard, hub().startingVariableIndexData->tradeLicenseLv - 1);
}

void GameServiceManager::ShowLeaderBoard_TradeLicenseLV() const {
  // Reported first, so that the current level is sent before the board opens.
  SubmitScoreToLeaderBoard_TradeLicenseLv();
  boards().show(kLicenceBoard);
}

void GameServiceManager::LoadLocalUserLeaderBoard_TradeLicenseLV() const {
  boards().loadOwnScore(kLicenceBoard,
                        [](auto score) { OnLocalUserScoreLoaded(kLicenceBoard, score); });
}

void GameServiceManager::OnLocalUserScoreLoaded(const std::string& leaderBoardName,
                                                std::optional<std::int64_t> score) {
  logInfo(score ? "Your score is : " + std::to_string(*score)
                : "You don't have any score reported to Leaderboard : " + leaderBoardName);
}

}  // namespace farshore
