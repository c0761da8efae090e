#pragma once

#include <array>
#include <vector>

#include "core/prelude.hpp"

namespace farshore {

class ClerkGachaIcon;

// Shows a draw as face-down cards for the player to turn over. The clerks are owned and saved by
// then; their icons join the list when the drawing ends, so that the list gives nothing away.
class ClerkGachaResultScene : public Component {
 public:
  static constexpr int kCardCount = 10;
  static Element build();

  void set_GachaResultScene(const std::vector<int>& list_ClerkIDs,
                            const std::vector<int>& list_BirthIDs);
  void btnClick_FastOpen();
  void btnClick_endGacha_CloseGachaResultScene();
  // Turns the cards from `chainNum` on, each when the one before lies face up.
  void FastOpen_Chaining(int chainNum);
  // Whitens the page for a moment.
  void flash();

 protected:
  void onShown() override;
  void onHidden() override;

 private:
  enum class openType { one, ten };

  void endDrawing();
  void Make_GachaClerk_InClerkScrollView() const;

  ClerkGachaIcon* iCon_OnlyOne = nullptr;
  std::array<ClerkGachaIcon*, kCardCount> iCon_TenTime{};
  Node* btn_Open = nullptr;
  Node* btn_Close = nullptr;
  Node* whiteOut = nullptr;
  Label* Text_openBtn = nullptr;
  std::vector<int> list_ClerkIDs;
  std::vector<int> list_BirthIDs;
  openType t_OpenIcon = openType::one;
  bool isFastOpen = false;
  bool isGachaEnd = false;
};

}  // namespace farshore
