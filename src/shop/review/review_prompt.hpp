#pragma once

#include "core/prelude.hpp"

namespace farshore {

// Asks the player, once ever, to review the game.
class reviewPopup final : public Component {
 public:
  static Element build();

  void btnClick_PrivacyPolicyUrl();
  void btnClick_Close();

 protected:
  void onCreated() override;
  void onShown() override;

 private:
  Label* text_Title = nullptr;
  Label* text_Context = nullptr;
  Label* text_LetsReview = nullptr;
  Label* text_Close = nullptr;
  Node* Go_Tweening = nullptr;
};

}  // namespace farshore
