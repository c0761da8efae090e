#pragma once

#include "core/prelude.hpp"
#include "platform/services/service_presenter.hpp"

namespace farshore {

// Shows the pages of the local services, on a canvas of its own that outlives the scenes.
class ServicePages final : public Component, public ServicePresenter {
 public:
  static Element build();

  void showStoreSheet(const Product& product, std::function<void(bool)> close) override;
  void showAd(float seconds, std::function<void(bool)> close) override;
  void showLeaderboard(const std::string& board, std::optional<std::int64_t> best) override;

 private:
  void onCreated() override;
  void open(Element page, std::function<void(bool)> close);
};

}  // namespace farshore
