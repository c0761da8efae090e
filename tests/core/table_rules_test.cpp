/*
 * Spoils the loaded tables in one place at a time and expects checkCoreTables to refuse them with
 * a TableError that names the file and the reason. The edits go through static row accessors, so a
 * new TableStore has to stand before an edit runs. A second test covers a text that passes the
 * launch and is reported when shown.
 */
#include <functional>
#include <string>

#include "core/data/table_rules.hpp"
#include "core/shortcuts.hpp"
#include "support/game_fixture.hpp"
#include "tables/all_tables.hpp"

namespace farshore {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The shipped tables as a designer might have left them, and all that the launch should say.
struct Slip {
  std::function<void()> make;
  std::string says;
};

// The category needs at least one row, because the search result is dereferenced as it comes.
// Setters on the returned handle change the table itself.
D_UiLocalize firstText(tUiCategory category) {
  return *D_UiLocalize::FindEntity(
      [&](const auto& row) { return row.f_tUiCategory() == category; });
}

TEST(CoreTableRules, RefuseWhatTheGameCannotShowOrStore) {
  const Slip slips[] = {
      {[] { firstText(tUiCategory::Dialogue_guest_noItem_line).f_ID(50); },
       "/UiLocalize.tsv has no Dialogue_guest_noItem_line text 0: a guest draws one of the 12 "
       "lines by number, from 0 to 11"},
      {[] { D_InAppSlot::GetEntity(0).f_contentID(999); },
       "/InAppSlot.tsv, line 3, column contentID: UiLocalize.tsv has no ui5_ShopSlotName text 999 "
       "to name what the slot sells"},
      {[] { D_mailContentLocalize::GetEntity(0).f_en("Your order has arrived"); },
       "/mailContentLocalize.tsv, line 3, column en: a purchase's text needs an @ before the name "
       "of its sender"},
      {[] { D_playerPrefsList::GetEntity(3).f_tOfIndex(tOfIndex::t_Int); },
       "/playerPrefsList.tsv, line 6, column tOfIndex: b_SeeThiefPage is stored as t_Bool, not as "
       "t_Int"},
      {[] { D_playerPrefsList::GetEntity(1).f_BaseIndex("6"); },
       "/playerPrefsList.tsv, line 4, column BaseIndex: 6 is not from 0 to 1"},
      {[] {
         // A row made at run time has no line in the file, so the message calls it row 1.
         const auto second = D_timerList::NewEntity();
         second.f_tTimerCategory(tTimerCategory::WorldSpeedTimer);
         second.f_iTime(1);
       },
       "/timerList.tsv, row 1, column tTimerCategory: WorldSpeedTimer is on line 3 already"},
      {[] { D_timerList::GetEntity(0).f_iTime(35791395); },
       "/timerList.tsv, line 3, column iTime: 35791395 bun is more than 2147483647 seconds"},
      {[] { D_itemReward::GetEntity(2).f_tItemPanelType(tItemPanelType::humanVisa); },
       "/itemReward.tsv, line 5, column tItemPanelType: the reward of humanVisa is on line 4 "
       "already"},
  };
  for (const auto& [make, says] : slips) {
    SCOPED_TRACE(says);
    const tables::TableStore slipped(assetDirectory() / "tables");
    make();
    // The message opens with the folder of the tables, which depends on the machine, so the
    // comparison covers its end.
    EXPECT_THAT([] { checkCoreTables(); },
                testing::ThrowsMessage<tables::TableError>(EndsWith(says)));
  }
}

using UiTexts = GameTest;

// Else a screen could show a text whose row the launch lets a designer remove.
TEST_F(UiTexts, OneThatTheLaunchDoesNotCheckIsReportedWhenShown) {
  // ElementsAre below allows a single error, so the launch must have accepted this row without a
  // word.
  const auto spare = D_UiLocalize::NewEntity();
  spare.f_tUiCategory(tUiCategory::ui3_Storage);
  spare.f_ID(50);
  spare.f_ko("Spare");
  spare.f_en("Spare");
  spare.f_jp("Spare");
  start();
  EXPECT_EQ(uiText(tUiCategory::ui3_Storage, 50), "Spare");
  EXPECT_THAT(log.takeErrors(), testing::ElementsAre(HasSubstr("text 50 of ui3_Storage")));
}

}  // namespace
}  // namespace farshore
