#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"

namespace farshore {

// Signs the player in, and reports to and shows the trade licence leaderboard. Until the sign-in
// has succeeded, its operations do nothing.
class GameServiceManager final : public ObjectSingleton<GameServiceManager> {
 public:
  void SubmitScoreToLeaderBoard_TradeLicenseLv() const;
  void ShowLeaderBoard_TradeLicenseLV() const;
  void LoadLocalUserLeaderBoard_TradeLicenseLV() const;

 protected:
  void onCreated() override;
  void onStarted() override;

 private:
  static void OnLocalUserScoreLoaded(const std::string& leaderBoardName,
                                     std::optional<std::int64_t> score);
};

}  // namespace farshore
