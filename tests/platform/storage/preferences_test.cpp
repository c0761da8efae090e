/*
 * Checks that preferences keep their values and types on disk, and that they survive a damaged
 * file or a failed write. A second `Preferences` over the same profile stands for the next run, as
 * it has to read what the first one stored. The profile calls a hook before each step of writing;
 * the fixture uses it to count the steps and to play a full disk.
 */
#include "platform/storage/preferences.hpp"

#include <gtest/gtest.h>

#include "playtest/temp_dir.hpp"
#include "support/comma_locale.hpp"

namespace platform {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  TempDir dir_;
  bool diskFull_ = false;
  int steps_ = 0;
  // The hook uses `steps_` and `diskFull_`, which are declared above so that they are initialised
  // before the profile can call it.
  Profile profile_{dir_.path(), {.flushes = false, .beforeStep = [this] {
                                   ++steps_;
                                   if (diskFull_) {
                                     throw std::system_error(ENOSPC, std::generic_category());
                                   }
                                 }}};
  Preferences preferences_{profile_};
};

TEST_F(PreferencesTest, KeepTheirTypesAcrossRunsAndAreWrittenOnlyOnChange) {
  const farshore::CommaLocale device;
  preferences_.setBool("seen", true);
  preferences_.setInt("language", 2);
  preferences_.setString("name", "../가");
  preferences_.setFloat("volume", 1);
  preferences_.setFloat("volume", 0.3F);

  steps_ = 0;
  Preferences next(profile_);
  EXPECT_TRUE(next.getBool("seen"));
  EXPECT_EQ(next.getInt("language"), 2);
  EXPECT_EQ(next.getString("name"), "../가");
  EXPECT_EQ(next.getFloat("volume"), 0.3F);
  // Asking for a number where text is stored gives 0 instead of an error.
  EXPECT_EQ(next.getInt("name"), 0);
  EXPECT_FALSE(next.has("other"));
  next.setFloat("volume", 0.3F);
  // Neither reading nor setting the value that is already there may write.
  EXPECT_EQ(steps_, 0);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheSpareUsed) {
  preferences_.setString("key", "mine");
  dir_.write("preferences.json", "{\"key\"");
  // There has been a single save, so the spare must already hold the newest value, not the one
  // before.
  EXPECT_EQ(Preferences(profile_).getString("key"), "mine");
  EXPECT_EQ(dir_.read("set-aside-1/preferences.json"), "{\"key\"");
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndGoesWithTheNextSave) {
  bool reported = false;
  profile_.onWriteFailure([&](const std::string& /*cause*/) { reported = true; });
  diskFull_ = true;
  preferences_.setInt("language", 1);
  EXPECT_TRUE(reported);

  diskFull_ = false;
  // The commit brings no files of its own; the value that could not be written earlier goes along
  // with it.
  profile_.commit({});
  EXPECT_EQ(Preferences(profile_).getInt("language"), 1);
}

}  // namespace
}  // namespace platform
