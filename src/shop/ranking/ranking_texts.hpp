#pragma once

#include <string>

#include "core/shortcuts.hpp"

namespace farshore {

// The captions of the ranking panel and the leaderboard, by their text number.
enum class RankingText {
  Title = 1,
  OpenLicenceBoard = 2,
  Notice = 3,
  Invitation = 100,
  LicenceBoard,
  Merchant,
  LicencesEarned,
  ThisDeviceOnly,
};

inline std::string rankingText(RankingText which) {
  return uiText(tUiCategory::uiRanking, static_cast<int>(which));
}

}  // namespace farshore
