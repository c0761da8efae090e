#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/services/store.hpp"

namespace platform {

// Draws the pages that real services would bring with them. Each covers the game until the player
// closes it. Only the first call of a `close` counts.
class ServicePresenter {
 public:
  virtual ~ServicePresenter() = default;

  // Confirm or cancel. The sheet must say that no money is charged.
  virtual void showStoreSheet(const Product& product,
                              std::function<void(bool confirmed)> close) = 0;

  // A placard that counts `seconds` down.
  virtual void showAd(float seconds, std::function<void(bool watchedToEnd)> close) = 0;

  virtual void showLeaderboard(const std::string& board, std::optional<std::int64_t> best) = 0;
};

}  // namespace platform
