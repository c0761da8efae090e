#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Named boards of best scores. Until the player is signed in, calls do nothing.
class Leaderboard {
 public:
  virtual ~Leaderboard() = default;

  virtual void signIn() = 0;
  virtual bool isSignedIn() const = 0;

  virtual void report(const std::string& board, std::int64_t score) = 0;
  virtual void show(const std::string& board) = 0;
  virtual void loadOwnScore(const std::string& board,
                            std::function<void(std::optional<std::int64_t>)> done) = 0;
};

}  // namespace platform
