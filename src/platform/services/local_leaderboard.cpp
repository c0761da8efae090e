/*
 * Keeps best scores in memory and writes them to a profile file whenever one improves. Signing in
 * reads that file on a queued call; until then reports, showings and score requests do nothing.
 */
#include "platform/services/local_services.hpp"
#include "platform/services/service_record.hpp"

namespace platform {
namespace {

constexpr const char* kScoresFile = "leaderboard.json";

// Keeps the player's own best scores in the profile.
class LocalLeaderboard final : public Leaderboard {
 public:
  explicit LocalLeaderboard(LocalContext& context) : context_(context) {}

  void signIn() override {
    if (context_.settings.fail.leaderboardSignIn) return;
    context_.later([this] {
      // Read only on the first sign-in, so that signing in again does not replace the scores in
      // memory.
      if (!signedIn_) scores_ = readServiceRecord<Scores>(context_.profile, kScoresFile);
      signedIn_ = true;
    });
  }

  bool isSignedIn() const override { return signedIn_; }

  void report(const std::string& board, std::int64_t score) override {
    // An empty best compares as less than any number, so a first score is kept even if it is 0 or
    // negative. Equalling the best writes nothing.
    if (!signedIn_ || best(board) >= score) return;
    scores_.set(keyOf(board), score);
    context_.profile.writeUntilDone(kScoresFile, printJson(toJson(scores_)));
  }

  void show(const std::string& board) override {
    if (signedIn_ && context_.presenter != nullptr) {
      context_.presenter->showLeaderboard(board, best(board));
    }
  }

  void loadOwnScore(const std::string& board,
                    std::function<void(std::optional<std::int64_t>)> done) override {
    // While signed out, `done` is never called. Once signed in, a board without a score answers
    // with an empty optional.
    if (signedIn_) context_.answer(std::move(done), best(board));
  }

 private:
  using Scores = OrderedMap<std::string, std::int64_t>;

  std::string keyOf(const std::string& board) const {
    return context_.settings.leaderboardId + "/" + board;
  }

  std::optional<std::int64_t> best(const std::string& board) const {
    const std::int64_t* score = scores_.find(keyOf(board));
    return score != nullptr ? std::optional(*score) : std::nullopt;
  }

  LocalContext& context_;
  Scores scores_;
  bool signedIn_ = false;
};

}  // namespace

std::unique_ptr<Leaderboard> makeLocalLeaderboard(LocalContext& context) {
  return std::make_unique<LocalLeaderboard>(context);
}

}  // namespace platform
