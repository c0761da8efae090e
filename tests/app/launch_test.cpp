#include "support/game_fixture.hpp"

namespace farshore {
namespace {

using Launch = GameTest;

TEST_F(Launch, ABrokenTableStopsItAndChangesNoSave) {
  start();
  ASSERT_TRUE(saveProgress());
  close();
  const auto before = profile.snapshot();

  tables.overlay("ItemInfo", "name\nstring\nlonely\n");
  EXPECT_ANY_THROW(start());
  for (const auto& [file, text] : before) {
    if (file.ends_with(".es3")) {
      EXPECT_EQ(profile.read(file), text) << file;
    }
  }
}

}  // namespace
}  // namespace farshore
