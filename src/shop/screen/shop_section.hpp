#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "platform/support/date_time.hpp"

namespace farshore {

class prefab_InAppSlot;

// "2day  03:04:05", or "03:04:05". A time that has run out reads as zeros.
std::string countdownText(std::chrono::duration<double> remaining, bool withDays);

// One category of the shop: its cards, under a title and the time that its sale has left.
class InAppMiniCategory final : public Component {
 public:
  static Element build(tInAppCategory category);

  void set_Initialize(tInAppCategory category);
  void update_ItemSlot(int num);
  static void update_IAP();

 private:
  void onShown() override;
  void startCountdown();
  Routine countDown();

  tInAppCategory t_InAppCategory = tInAppCategory::None;
  Label* text_MinicategoryTitle = nullptr;
  Label* text_RemainTimeTitle = nullptr;
  Label* text_RemainTimeIndex = nullptr;
  Node* cards_ = nullptr;
  std::function<Element()> pre_InAppSlot;
  std::vector<prefab_InAppSlot*> List_IapItemSlot;

  bool isLimitDay = false;
  DateTime dateTime_RemainTime;  // When the sale ends.
  bool isDaysRemain = false;
  bool isInitialize = false;
  Routine countdown_;
};

}  // namespace farshore
