// A sitting is played once to its end, and then again and again in a process that is killed. The
// same seed gives the same play, so it is known exactly which saves each kill may leave.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "playtest/built_out_game.hpp"
#include "playtest/monkey.hpp"
#include "support/game_fixture.hpp"
#include "whole_game/rough_play.hpp"

namespace farshore {
namespace {

namespace fs = std::filesystem;
using Saves = std::map<std::string, std::string>;

constexpr int kKillsInASitting = 10;

Saves savesIn(const TempDir& profile) {
  Saves files = profile.snapshot();
  std::erase_if(files, [](const auto& file) {
    return !file.first.ends_with(".es3") || fs::path(file.first).has_parent_path();
  });
  return files;
}

void copyProfile(const TempDir& from, const TempDir& to) {
  fs::remove_all(to.path());
  fs::copy(from.path(), to.path(), fs::copy_options::recursive);
}

// Plays for two days. `betweenActions` is called before and after each frame.
class Sitting final : public playtest::Driver {
 public:
  Sitting(const playtest::Setup& setup, std::function<void()> betweenActions)
      : game_(setup), betweenActions_(std::move(betweenActions)) {
    game_.passTitle();
    playtest::Monkey monkey(*this, setup.seed);
    for (int day = 0; day < 2; ++day) {
      monkey.act(150);
      finishTheDay(*this);
    }
  }

  void step() override {
    betweenActions_();
    game_.step();
    betweenActions_();
  }
  Runtime& runtime() override { return game_.runtime(); }

 private:
  playtest::HeadlessGame game_;
  std::function<void()> betweenActions_;
};

// A number that a child process counts and its parent reads.
class SharedCounter {
 public:
  SharedCounter() = default;
  SharedCounter(const SharedCounter&) = delete;
  SharedCounter& operator=(const SharedCounter&) = delete;
  ~SharedCounter() { munmap(memory_, sizeof(int)); }

  std::atomic_ref<int> operator*() const { return std::atomic_ref(*static_cast<int*>(memory_)); }

 private:
  void* memory_ =
      mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
};

class Kills : public GameTest, public testing::WithParamInterface<bool> {
 protected:
  void rehearse() {
    int steps = 0;
    savesByStep_ = {{0, savesIn(profile)}};
    playtest::Setup counted = setup;
    counted.game.disk.beforeStep = [&] { ++steps; };
    const auto began = std::chrono::steady_clock::now();
    const Sitting sitting(counted, [&] {
      if (!savesByStep_.contains(steps)) savesByStep_[steps] = savesIn(profile);
    });
    length_ = std::chrono::steady_clock::now() - began;
  }

  // Saving takes little of the time, so every other kill is aimed at some step of writing. Gives
  // the number of steps that were begun.
  int playAndKill(bool whileWriting) {
    const SharedCounter steps;
    const int fatalStep = whileWriting ? dice_.range(0, savesByStep_.rbegin()->first) + 1 : -1;
    const pid_t child = fork();
    if (child == 0) playUntilKilled(steps, fatalStep);
    if (!whileWriting) {
      std::this_thread::sleep_for(length_ * dice_.range(0.F, 1.F));
      kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    return *steps;
  }

  // Nothing that had been saved is lost, and the action under way is saved whole or not at all.
  void expectWholeSaves(int steps) {
    const auto underWay = savesByStep_.lower_bound(steps);
    const auto finished = steps == 0 ? underWay : std::prev(underWay);
    const Profile opened(profile.path());
    const Saves found = savesIn(profile);
    ASSERT_NE(underWay, savesByStep_.end());
    EXPECT_TRUE(found == finished->second || found == underWay->second) << "at step " << steps;
  }

  void expectPlayToGoOn() {
    playtest::HeadlessGame next(setup);
    next.passTitle();
    EXPECT_FALSE(next.isShown("Recovery"));
    expectConsistentRecords();
    returnToTheDay(next);
  }

 private:
  [[noreturn]] void playUntilKilled(const SharedCounter& steps, int fatalStep) noexcept {
    setup.game.disk.beforeStep = [&] {
      if (++*steps == fatalStep) std::raise(SIGKILL);
    };
    const Sitting sitting(setup, [] {});
    if (fatalStep < 0) pause();
    _exit(0);
  }

  SeededRandom dice_{7};
  // What is on the disk between the player's actions, by the number of writing steps until then.
  std::map<int, Saves> savesByStep_;
  std::chrono::duration<double> length_{};
};

TEST_P(Kills, LeaveTheLastSaveOrTheOneUnderWay) {
  if (GetParam()) playtest::saveBuiltOutGame(setup);
  const TempDir before;
  const int sittings = sized(2, 10);
  for (int sitting = 0; sitting < sittings && !HasFailure(); ++sitting) {
    ++setup.seed;
    setup.now += std::chrono::hours(7);
    copyProfile(profile, before);
    rehearse();
    for (int kills = 0; kills < kKillsInASitting; ++kills) {
      SCOPED_TRACE(fmt::format("sitting {}, kill {}", sitting, kills));
      copyProfile(before, profile);
      expectWholeSaves(playAndKill(kills % 2 == 0));
      expectPlayToGoOn();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, Kills, testing::Bool(),
                         [](const auto& run) { return run.param ? "LateGame" : "NewGame"; });

}  // namespace
}  // namespace farshore
