/*
 * Checks that a game's several save files change as one set, whatever interrupts the writing.
 * Tests play some days through a Launch on a temporary directory, damage the files or stop the
 * process, and open another Launch there to see what a restart would find. Kills and full disks
 * come in through the disk's beforeStep hook, and counting the step up from zero moves the fault
 * through the whole commit. Launches on one directory must follow one another, since a Profile
 * refuses a second copy while the first lives; this is why many of them are temporaries or sit in
 * blocks of their own.
 */
#include "platform/storage/save_store.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/storage/save_file.hpp"
#include "playtest/temp_dir.hpp"

namespace platform {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;

// This order is also the order of the numbers that days() returns, so 1, 1, 5 means that
// Prices.es3 alone holds day 5.
const std::vector<std::string> kFiles = {"Wallet.es3", "Goods.es3", "Prices.es3"};

// One launch of a game whose every file holds the day.
struct Launch {
  explicit Launch(const TempDir& dir, Disk disk = {.flushes = false})
      : profile(dir.path(), std::move(disk)), saves(profile, {.rebuildable = {"Prices.es3"}}) {}

  // The answer is that of sync(), which the tests expect to be false while writes are held, even
  // though the new value is already in memory.
  bool save(const std::string& name, int day) {
    saves.open(name).set("day", day);
    return saves.open(name).sync();
  }

  // The answers of the single saves are dropped, because inside the group nothing has reached the
  // disk yet. What commitTogether returns tells whether the whole day was saved.
  bool saveDay(int day) {
    return saves.commitTogether([&] {
      for (const std::string& name : kFiles) save(name, day);
    });
  }

  // 0 for a file that does not exist.
  std::vector<int> days() {
    std::vector<int> days;
    days.reserve(std::size(kFiles));
    for (const std::string& name : kFiles) {
      days.push_back(saves.exists(name) ? saves.open(name).get<int>("day") : 0);
    }
    return days;
  }

  // The profile must stay declared before the store, which is built from it and so must also be
  // destroyed first.
  Profile profile;
  SaveStore saves;
};

// Commits every day separately, so two days or more leave both a current set and an earlier one to
// fall back on. With 0 it opens the store and saves nothing.
void playDays(const TempDir& dir, int last) {
  Launch launch(dir);
  for (int day = 1; day <= last; ++day) ASSERT_TRUE(launch.saveDay(day));
}

// Runs `play` in a child process that is killed before the given step; whether it got that far.
bool killedAtStep(const TempDir& dir, int step, const std::function<void(Launch&)>& play) {
  const pid_t child = fork();
  if (child == 0) {
    // The child counts down its own copy of the step. Step 0 kills it before the first disk step,
    // and SIGKILL leaves no chance for handlers or destructors to tidy up.
    const auto countDown = [&] {
      if (step-- == 0) std::raise(SIGKILL);
    };
    Launch launch(dir, {.flushes = false, .beforeStep = countDown});
    play(launch);
    // Leaves at once. Returning instead would let the child carry on with the parent's test and
    // delete the parent's temporary directory.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child that ends in some other way, such as a crash, fails the test instead of passing for
  // one that was killed.
  EXPECT_TRUE(status == 0 || WTERMSIG(status) == SIGKILL) << status;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Raises the step until the child finishes unharmed, once from no saves at all and once from two
// days. Every restart must find one day in all three files, and the days seen must include both
// the old and the new, which proves that kills fell on both sides of the commit.
TEST(SaveStore, AKillAtAnyStepLeavesTheOldSetOrTheNew) {
  for (const int oldDay : {0, 2}) {
    std::set<int> outcomes;
    for (int step = 0;; ++step) {
      SCOPED_TRACE(step);
      const TempDir dir;
      playDays(dir, oldDay);
      if (!killedAtStep(dir, step, [&](Launch& launch) { launch.saveDay(oldDay + 1); })) break;
      // Kills a second launch too, while it may still be repairing what the first kill left. Its
      // answer is ignored, since a launch with little to repair may end before that step.
      killedAtStep(dir, 1, [](Launch& /*killedWhileRecovering*/) {});

      Launch next(dir);
      const int day = next.days().front();
      outcomes.insert(day);
      EXPECT_THAT(next.days(), Each(day));
      EXPECT_FALSE(next.saves.fallBackReason());
      // Starting from day 2, a restart that finds 3 must fall back to 2, and one that finds 2 must
      // fall back to 1. Starting from nothing there is no such day to ask for.
      if (oldDay > 0) {
        next.saves.fallBackToEarlierSet("test");
        EXPECT_THAT(next.days(), Each(day - 1));
      }
      EXPECT_TRUE(next.saveDay(9));
    }
    EXPECT_THAT(outcomes, ElementsAre(oldDay, oldDay + 1));
  }
}

// The broken file makes the launch fall back from day 2 to day 1, and the kill lands while that
// change is being written. The pass in which the child survives is checked as well, before the
// loop ends.
TEST(SaveStore, AKillWhileFallingBackLosesNeitherSet) {
  for (int step = 0;; ++step) {
    SCOPED_TRACE(step);
    const TempDir dir;
    playDays(dir, 2);
    dir.write("Goods.es3", "broken");
    const bool killed = killedAtStep(dir, step, [](Launch& it) { it.saves.releaseWrites(); });

    Launch next(dir);
    EXPECT_THAT(next.days(), Each(1));
    next.saves.releaseWrites();
    EXPECT_EQ(dir.read("set-aside-1/Goods.es3"), "broken");
    if (!killed) break;
  }
}

TEST(SaveStore, ADamagedSetIsKeptAsideAndTheEarlierOneUsed) {
  using Text = std::optional<std::string>;
  // The damage is in turn JSON that was cut off, an empty file, bytes that are not text, JSON of
  // the wrong kind and, for the empty optional, no file at all.
  for (const Text& damage :
       {Text("{\"day\": 2"), Text(""), Text("\x7F\xFF?"), Text("[]"), Text()}) {
    SCOPED_TRACE(damage.value_or("missing"));
    const TempDir dir;
    playDays(dir, 2);
    const std::string wallet = dir.read("Wallet.es3");
    std::filesystem::remove(dir / "Goods.es3");
    if (damage) dir.write("Goods.es3", *damage);
    {
      Launch launch(dir);
      EXPECT_THAT(launch.days(), Each(1));
      EXPECT_THAT(launch.saves.fallBackReason(), Optional(HasSubstr("Goods.es3")));
      EXPECT_TRUE(launch.save("Prices.es3", 5));
    }
    // The undamaged wallet of day 2 is set aside as well, byte for byte, because the set is given
    // up as a whole.
    EXPECT_EQ(dir.read("set-aside-1/Wallet.es3"), wallet);
    EXPECT_EQ(dir.read("set-aside-1/Goods.es3"), damage.value_or(""));
    Launch next(dir);
    // Saving one file after the fall back must also make the fall back last: the other two stay at
    // day 1, and the next launch has no reason to fall back again.
    EXPECT_THAT(next.days(), ElementsAre(1, 1, 5));
    EXPECT_FALSE(next.saves.fallBackReason());
  }
}

TEST(SaveStore, TheEarlierSetHoldsFilesThatTheLastCommitLeftAlone) {
  const TempDir dir;
  playDays(dir, 2);
  Launch(dir).save("Wallet.es3", 3);
  // Saving the same value again must not push day 2 out of the earlier set. If it did, the fall
  // back would find a wallet of day 3 beside goods of day 2.
  Launch(dir).save("Wallet.es3", 3);
  dir.write("Goods.es3", "");
  EXPECT_THAT(Launch(dir).days(), Each(2));
}

TEST(SaveStore, WithNoUsableSetEveryLaunchStopsAndChangesNothing) {
  const TempDir dir;
  playDays(dir, 1);
  // A single day leaves no earlier set, so the missing wallet cannot be made good and the
  // constructor itself throws.
  std::filesystem::remove(dir / "Wallet.es3");
  const auto before = dir.snapshot();
  EXPECT_THAT([&] { Launch{dir}; }, ThrowsMessage<NoUsableSave>(AllOf(
                                        HasSubstr("Wallet.es3"), HasSubstr(dir.path().string()))));
  EXPECT_EQ(dir.snapshot(), before);
}

TEST(SaveStore, ALaunchThatFailsOnBothSetsChangesNothing) {
  const TempDir dir;
  playDays(dir, 2);
  // This is sound JSON, so the launch accepts it. The damage shows only when days() asks for a
  // number.
  dir.write("Goods.es3", R"({"day": "two"})");
  const auto before = dir.snapshot();

  Launch launch(dir);
  launch.saves.holdWrites();
  EXPECT_FALSE(launch.save("Wallet.es3", 7));
  EXPECT_THAT([&] { launch.days(); },
              ThrowsMessage<SaveDamaged>(AllOf(HasSubstr("Goods.es3"), HasSubstr("\"day\""))));
  // With writes held, the first recovery moves to day 1 in memory and drops the unsaved 7. The
  // second finds no further set, and the disk stays as it was throughout.
  launch.saves.recoverFrom(SaveDamaged("Goods.es3", "test"));
  EXPECT_THAT(launch.days(), Each(1));
  EXPECT_THROW(launch.saves.recoverFrom(SaveDamaged("Goods.es3", "test")), NoUsableSave);
  EXPECT_EQ(dir.snapshot(), before);
}

// Prices.es3 is declared rebuildable, so damage empties it and leaves the other two at day 2, with
// no fall back. The two losses are kept in separate folders, the second holding the 3 saved in
// between.
TEST(SaveStore, DamageToARebuildableFileCostsOnlyThatFile) {
  const TempDir dir;
  playDays(dir, 2);
  dir.write("Prices.es3", "first");
  {
    Launch launch(dir);
    EXPECT_THAT(launch.days(), ElementsAre(2, 2, 0));
    launch.save("Prices.es3", 3);
    launch.saves.recoverFrom(SaveDamaged("Prices.es3", "test"));
    EXPECT_FALSE(launch.saves.open("Prices.es3").has("day"));
    EXPECT_FALSE(launch.saves.fallBackReason());
    launch.saves.releaseWrites();
  }
  EXPECT_THAT(Launch(dir).days(), ElementsAre(2, 2, 0));
  EXPECT_EQ(dir.read("set-aside-1/Prices.es3"), "first");
  EXPECT_THAT(dir.read("set-aside-2/Prices.es3"), HasSubstr("3"));
}

TEST(SaveStore, HandMadeFilesLoadAndBecomeTheEarlierSet) {
  const TempDir dir;
  // A byte order mark, odd spacing, Windows line ends and an unknown key must all be accepted. The
  // two files that did not exist then are absent from the earlier set too, hence 40, 0, 0.
  dir.write("Wallet.es3", "\xEF\xBB\xBF { \"note\":1,\r\n\"day\":40 }");
  Launch(dir).saveDay(41);
  Launch launch(dir);
  launch.saves.fallBackToEarlierSet("test");
  EXPECT_THAT(launch.days(), ElementsAre(40, 0, 0));
}

TEST(SaveStore, NestedGroupsCommitOnceAndAnActionThatThrowsCommitsNothing) {
  const TempDir dir;
  {
    Launch launch(dir);
    EXPECT_TRUE(launch.saves.commitTogether([&] {
      // The inner group reports false because only the outermost one commits, and until then no
      // file appears.
      EXPECT_FALSE(launch.saveDay(1));
      EXPECT_FALSE(dir.has("Wallet.es3"));
    }));
    const auto payAndFail = [&] {
      launch.save("Wallet.es3", 2);
      throw std::logic_error("no goods");
    };
    EXPECT_THROW(launch.saves.commitTogether(payAndFail), std::logic_error);
    // The 2 from the failed action must not slip out with this later commit, so the wallet still
    // reads 1 afterwards.
    EXPECT_TRUE(launch.save("Prices.es3", 3));
  }
  EXPECT_THAT(Launch(dir).days(), ElementsAre(1, 1, 3));
}

TEST(SaveStore, AWriteThatFailsAtAnyStepIsReportedAndGoesWithTheNextCommit) {
  for (int step = 0;; ++step) {
    SCOPED_TRACE(step);
    const TempDir dir;
    playDays(dir, 1);
    {
      int stepsLeft = step;
      const auto fillDisk = [&] {
        // Throws exactly once, when the count is 0, and then runs on below zero. A count that is
        // still 0 or more therefore means that the fault was never reached and the save must have
        // succeeded.
        if (stepsLeft-- == 0) throw std::system_error(ENOSPC, std::generic_category());
      };
      Launch launch(dir, {.flushes = false, .beforeStep = fillDisk});
      int failures = 0;
      launch.profile.onWriteFailure([&](const std::string& /*cause*/) { ++failures; });
      const bool saved = launch.saveDay(2);
      ASSERT_EQ(saved, stepsLeft >= 0);
      if (saved) break;

      bool toldSaved = false;
      launch.saves.whenSaved([&] { toldSaved = true; });
      EXPECT_FALSE(toldSaved);
      // This names Prices.es3 alone, yet it must also carry the day 2 that failed before, which is
      // when the waiting callback is told.
      EXPECT_TRUE(launch.save("Prices.es3", 3));
      EXPECT_TRUE(toldSaved);
      EXPECT_EQ(failures, 1);
    }
    EXPECT_THAT(Launch(dir).days(), ElementsAre(2, 2, 3));
  }
}

// The exception of the first callback reaches the caller of releaseWrites only after the second
// has been told. The later save tells no one again, so a callback is used once.
TEST(SaveStore, EveryoneWaitingForASaveIsToldOfItThoughOneOfThemThrows) {
  const TempDir dir;
  Launch launch(dir);
  launch.saves.holdWrites();
  launch.save("Wallet.es3", 1);
  int told = 0;
  launch.saves.whenSaved([] { throw std::runtime_error("no such mail"); });
  launch.saves.whenSaved([&] { ++told; });
  EXPECT_THROW(launch.saves.releaseWrites(), std::runtime_error);
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(launch.save("Goods.es3", 1));
  EXPECT_EQ(told, 1);
}

TEST(SaveStore, AWriteThatTheSystemCutsShortLeavesTheOldSet) {
  const TempDir dir;
  playDays(dir, 1);
  const auto saveUnderSizeLimit = [&] {
    // Going over the file size limit would normally kill the process by this signal. Ignoring it
    // makes the write fail with an error that the store must report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{5, 5};
    setrlimit(RLIMIT_FSIZE, &limit);
    // EXPECT_EXIT runs this in a child, so the limit of 5 bytes does not touch the other tests.
    // Code 7 stands for a save that was reported as failed.
    _exit(Launch(dir, {.flushes = true}).saveDay(2) ? 0 : 7);
  };
  EXPECT_EXIT(saveUnderSizeLimit(), testing::ExitedWithCode(7), "");
  EXPECT_THAT(Launch(dir).days(), Each(1));
}

TEST(Profile, ASecondCopyIsRefusedWhileTheFirstRuns) {
  const TempDir dir;
  // Held in an optional so that reset() can end the first copy in the middle of the test and free
  // the directory.
  std::optional<Profile> first(dir.path());
  EXPECT_THROW(Profile{dir.path()}, ProfileInUse);
  first.reset();
  EXPECT_NO_THROW(Profile{dir.path()});
}

}  // namespace
}  // namespace platform
