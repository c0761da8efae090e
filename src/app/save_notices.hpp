#pragma once

#include <string>

#include "core/prelude.hpp"

namespace farshore {

// Tells the player, over everything else, when a save could not be written or had to be recovered.
class SaveNotices final : public Component {
 public:
  static Element build();

  void showWriteFailure(const std::string& cause);
  void showEarlierSaveLoaded();
  void showFileReplaced();

 protected:
  void onUpdate(float frameTime) override;

 private:
  void showRecovery(std::string account);

  Node* failureBanner_ = nullptr;
  Label* failureCause_ = nullptr;
  Node* recoveryPopup_ = nullptr;
  Label* recoveryAccount_ = nullptr;
  float bannerSecondsLeft_ = 0;
};

}  // namespace farshore
