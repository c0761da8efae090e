#pragma once

#include "core/prelude.hpp"

namespace farshore {

// The HUD's ranking panel, whose button opens the leaderboard.
class RankingComponent final : public Component {
 public:
  static Element build();

  void btnClick_Exit();
  void btnClick_LeaderBoard_LicenseLv();

 protected:
  void onStarted() override;

 private:
  Label* text_Title = nullptr;
  Label* text_RankBtn0 = nullptr;
  Label* text_RankNotice = nullptr;
};

}  // namespace farshore
