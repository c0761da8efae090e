/*
 * Checks that import holders and row records start out blank and keep what was put into them.
 */
#include <gtest/gtest.h>

#include "tables/dormant_import/core_and_simulation_forms.hpp"
#include "tables/dormant_import/progression_forms.hpp"

namespace farshore::dormant_import {
namespace {

TEST(ImportHolder, EnablingMakesAnEmptyArrayButKeepsRows) {
  timerList holder;
  // No array at all differs from an empty one, which enable() creates.
  EXPECT_FALSE(holder.dataArray);

  holder.enable();
  ASSERT_TRUE(holder.dataArray);
  EXPECT_TRUE(holder.dataArray->empty());

  holder.dataArray->emplace_back().Itime(30);
  holder.enable();
  ASSERT_EQ(holder.dataArray->size(), 1U);
  EXPECT_EQ(holder.dataArray->front().Itime(), 30);
}

TEST(RowRecord, StartsBlankAndKeepsItsFieldsApart) {
  StoryEventData story;
  story.Smallupitemid({10101, 10102});
  story.En("");

  EXPECT_EQ(story.Smallupitemid(), (IntArray{10101, 10102}));
  EXPECT_TRUE(story.Bigupitemid().empty());
  // A text set to "" is present, while one never set is absent. Unset numbers read as 0.
  EXPECT_EQ(story.En(), "");
  EXPECT_FALSE(story.Jp());
  EXPECT_EQ(story.Turncount(), 0);
  EXPECT_EQ(story.TSTORYTYPE(), tStoryType::start);
}

}  // namespace
}  // namespace farshore::dormant_import
