/*
 * Launches the game on edited data tables and checks which edits are refused, with what message,
 * and which are played. An edit goes through the global row accessors into the tables in use, so
 * it has to come before start(). Refusals arrive as an exception thrown by the launch, while the
 * accepted oddities must also last until a day has passed without a logged error.
 */
#include <cstdint>
#include <functional>
#include <string>

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "support/game_fixture.hpp"
#include "tables/all_tables.hpp"

namespace farshore {
namespace {

using EconomyTables = GameTest;

// An edit of the shipped tables, and all that the launch should say of it.
struct Refused {
  // Runs once the case's own tables are loaded, as it changes whichever tables are in use at that
  // moment.
  std::function<void()> edit;
  std::string says;
};

// Swaps the licence levels of two rows, as a sort of the sheet by another column would.
void swapLevels(int one, int other) {
  // These are handles to the rows: even a const copy writes through to the table. Without an
  // argument an accessor reads, with one it writes.
  const auto first = D_ItemInfo::GetEntity(one);
  const auto second = D_ItemInfo::GetEntity(other);
  const int level = first.f_ilicenseLevel();
  first.f_ilicenseLevel(second.f_ilicenseLevel());
  second.f_ilicenseLevel(level);
}

TEST_F(EconomyTables, AreRefusedWhereTheGameCannotPlayThem) {
  const Refused cases[] = {
      // The wholesale list opens a group at each level in table order.
      {[] { swapLevels(4, 12); },
       "/ItemInfo.tsv, line 7, column ilicenseLevel: level 3 follows level 1: the rows go up by "
       "licence level, one level at a time"},
      {[] { D_ItemInfo::GetEntity(0).f_ilicenseLevel(0); },
       "/ItemInfo.tsv, line 3, column ilicenseLevel: 0 is not 1: the first row is of licence "
       "level 1"},
      {[] { D_ItemInfo::GetEntity(1).f_iExpirationDate(-3); },
       "/ItemInfo.tsv, line 4, column iExpirationDate: -3 is not from 1 to 999999000"},
      {[] { D_ItemInfo::GetEntity(1).f_sMaxMaginotCost("30,000"); },
       "/ItemInfo.tsv, line 4, column sMaxMaginotCost: the upper bound 30000 is below the lower "
       "bound 34000"},
      {[] { D_ItemInfo::GetEntity(0).f_sFluctuationBasCost("1"); },
       "/ItemInfo.tsv, line 3, column sFluctuationBasCost: 1 is not 0: a licence's price never "
       "moves, so that it costs what its slot shows"},
      {[] { D_ItemInfo::GetEntity(1).f_sFluctuationBasCost("-8001"); },
       "/ItemInfo.tsv, line 4, column sFluctuationBasCost: 5 steps of -8001 take the opening "
       "price below 0"},
      {[] { D_ItemInfo::GetEntity(3).f_iID(10000); },
       "/ItemInfo.tsv, line 6, column iID: 10000 is the id of the picture of no licence"},
      {[] {
         // Taking the id 11100 away from row 50 is the edit in question. The replacement id in row
         // 45 is cleared along with it, so that the alert's picture is what the launch complains
         // of.
         D_ItemInfo::GetEntity(45).f_iReplacementItemID(0);
         D_ItemInfo::GetEntity(50).f_iID(11199);
       },
       "/ItemInfo.tsv has no article 11100, nor relicInfo.tsv or MythRelicInfo.tsv a relic of "
       "that id: the myth relics' alert shows its picture"},
      {[] { D_StartingItem::GetEntity(0).f_iItemAmount(-70); },
       "/StartingItem.tsv, line 3, column iItemAmount: -70 is below 0"},
      {[] { D_StartingItem::GetEntity(1).f_ID(10100); },
       "/StartingItem.tsv, line 4, column ID: article 10100 is no goods, and storage holds only "
       "goods"},
      // A scenario's running weight starts again only at its first row.
      {[] {
         D_FluctuationScenario::GetEntity(13).f_tFluctuationScenario(
             tFluctuationScenario::Scenario0);
       },
       "/FluctuationScenario.tsv, line 16, column tFluctuationScenario: Scenario0 has rows from "
       "line 9 already: the rows of a scenario stand together"},
      {[] {
         // Rows 30 to 35 all go to Scenario3, which leaves ScenarioChaos without a row.
         for (int row = 30; row < 36; ++row) {
           D_FluctuationScenario::GetEntity(row).f_tFluctuationScenario(
               tFluctuationScenario::Scenario3);
         }
       },
       "/FluctuationScenario.tsv: there are no rows of ScenarioChaos"},
      {[] { D_FluctuationScenario::GetEntity(7).f_iPercentage(2'147'483'619); },
       "/FluctuationScenario.tsv, line 10, column iPercentage: the weights come to 2147483647 by "
       "this row, and may come to 2147483646 at most"},
      {[] { D_relicInfo::GetEntity(0).f_buffIndex0(-1); },
       "/relicInfo.tsv, line 3, column buffIndex0: -1 is not from 0 to 100000"},
      {[] { D_relicInfo::GetEntity(10).f_buffIndex2(-0.5F); },
       "/relicInfo.tsv, line 13, column buffIndex2: -0.5 is not from 0 to 1000000"},
      {[] { D_MythRelicInfo::GetEntity(1).f_iID(30002); },
       "/MythRelicInfo.tsv, line 4, column iID: the id 30002 is on line 4 of relicInfo.tsv "
       "already"},
      {[] { D_MythRelicInfo::GetEntity(2).f_sBaseCost("-5"); },
       "/MythRelicInfo.tsv, line 5, column sBaseCost: -5 is below 0"},
  };
  for (const auto& [edit, says] : cases) {
    SCOPED_TRACE(says);
    // Tables loaded afresh for each case keep one edit from reaching the next. They have to be in
    // place before edit() and stay alive through the launch.
    const tables::TableStore edited(assetDirectory() / "tables");
    edit();
    // Only the end of the message is compared, because the folder in front of it differs from
    // machine to machine.
    EXPECT_THAT([this] { start(); },
                testing::ThrowsMessage<tables::TableError>(testing::EndsWith(says)));
    // Puts away what the refused launch left behind before the next case starts.
    close();
  }
}

// What is odd but plays is played.
TEST_F(EconomyTables, LetOddValuesThatPlayBePlayed) {
  D_ItemInfo::GetEntity(1).f_sBaseCost("0");
  D_ItemInfo::GetEntity(2).f_sFluctuationBasCost("2147483647");
  D_StartingItem::GetEntity(0).f_iItemAmount(0);
  // The sign is judged row by row: this relic may have a negative value, while row 0 is refused
  // for -1.
  D_relicInfo::GetEntity(1).f_buffIndex0(-3);  // A slower sale.
  // These six rows come before the first row of Scenario0, and none of them is left with any
  // weight.
  for (int row = 0; row < 6; ++row) D_FluctuationScenario::GetEntity(row).f_iPercentage(0);
  start();
  const auto today = [] { return hub().startingVariableIndexData->MorvastelDate; };
  const std::uint64_t day = today();
  // A day takes 48 seconds, so 49 are enough to reach the next date with the odd values in play.
  EXPECT_TRUE(game->waitUntil([&] { return today() != day; }, 49));
  EXPECT_THAT(log.takeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace farshore
