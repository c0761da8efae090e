#pragma once

#include "shop/service_pages/service_page.hpp"

namespace farshore {

// The rewarded ad: a poster with a countdown. It answers whether it was watched to its end.
class AdPlacard final : public ServicePage {
 public:
  static Element build(float seconds);

 private:
  void onShown() override;
  Routine countDown();
  void dismiss() { close(isWatched_); }

  float seconds_ = 0;
  bool isWatched_ = false;
  Image* progress_ = nullptr;
  Label* countdown_ = nullptr;
  Node* waiting_ = nullptr;
  Node* collect_ = nullptr;
};

}  // namespace farshore
