/*
 * Launches the game on tables with a mistake in them and checks that the launch throws and leaves
 * the saved progress alone. Both tests first play and save on good tables, so there is something
 * to lose, then break a table and start again. The second runs through a list of single mistakes,
 * each in a fresh store loaded over the fixture's own, and also checks the file, line and column
 * that the message names.
 */
#include <functional>
#include <map>
#include <string>

#include "support/game_fixture.hpp"
#include "tables/all_tables.hpp"

namespace farshore {
namespace {

using Launch = GameTest;

// The save must succeed before the comparison means anything, hence the ASSERT. Only files ending
// in .es3 are compared; other files in the profile may change during the failed launch.
TEST_F(Launch, ABrokenTableStopsItAndChangesNoSave) {
  start();
  ASSERT_TRUE(saveProgress());
  close();
  const auto before = profile.snapshot();

  // The table has the single column `name` and one row. overlay accepts that, since columns may be
  // left out, so the failure comes only when the launch reads a column that is not there.
  tables.overlay("ItemInfo", "name\nstring\nlonely\n");
  EXPECT_ANY_THROW(start());
  for (const auto& [file, text] : before) {
    if (file.ends_with(".es3")) {
      EXPECT_EQ(profile.read(file), text) << file;
    }
  }
}

// Maps each .es3 file to its text. Comparing two such maps also catches a save that has appeared
// or vanished, not just one whose text has changed.
std::map<std::string, std::string> savesIn(const TempDir& folder) {
  std::map<std::string, std::string> saves;
  for (const auto& [file, text] : folder.snapshot()) {
    if (file.ends_with(".es3")) saves.emplace(file, text);
  }
  return saves;
}

// Finds a text by its category and number instead of its row index. The result of FindEntity is
// dereferenced unchecked, so the row must exist in the shipped table. The row returned is a view:
// setting a cell on it changes the table.
D_UiLocalize uiTextRow(tUiCategory category, int number) {
  return *D_UiLocalize::FindEntity(
      [&](const auto& row) { return row.f_tUiCategory() == category && row.f_ID() == number; });
}

// A cell of the shipped tables as a designer might mistype it, and all that the launch should say.
struct BrokenCell {
  // Captures nothing and must run only once the case's own store is serving, because the row views
  // write to whichever store serves at that moment.
  std::function<void()> mistype;
  // The end of the message, from the slash before the file name; what comes before it depends on
  // the directory.
  std::string says;
};

TEST_F(Launch, ABrokenTableSaysWhereItIsBrokenAndChangesNoSave) {
  start();
  ASSERT_TRUE(saveProgress());
  close();
  const auto saved = savesIn(profile);

  const BrokenCell cases[] = {
      {[] { D_ItemInfo::GetEntity(2).f_iID(10101); },
       "/ItemInfo.tsv, line 5, column iID: the key 10101 is on line 4 already"},
      {[] { D_ItemInfo::GetEntity(1).f_sBaseCost("12a"); },
       R"(/ItemInfo.tsv, line 4, column sBaseCost: "12a" is not a cost)"},
      {[] { D_ItemInfo::GetEntity(1).f_sFluctuationBasCost("1,000"); },
       R"(/ItemInfo.tsv, line 4, column sFluctuationBasCost: "1,000" is not a price step)"},
      {[] { D_ItemInfo::GetEntity(3).f_sFluctuationBasCost("2147483648"); },
       R"(/ItemInfo.tsv, line 6, column sFluctuationBasCost: "2147483648" is too large for a price step)"},
      {[] { D_StoreLv::GetEntity(0).f_iCost("1x"); },
       R"(/StoreLv.tsv, line 3, column iCost: "1x" is not a cost)"},
      {[] { D_StartingVariableIndex::GetEntity(0).f_GoldCoin("1,500,000"); },
       R"(/StartingVariableIndex.tsv, line 3, column GoldCoin: "1,500,000" is not an amount of gold)"},
      {[] { D_relicInfo::GetEntity(0).f_buff0("buyFast"); },
       R"(/relicInfo.tsv, line 3, column buff0: "buyFast" is not a buff)"},
      {[] { D_relicInfo::GetEntity(1).f_iID(10101); },
       "/relicInfo.tsv, line 4, column iID: the id 10101 is on line 4 of ItemInfo.tsv already"},
      {[] { D_StartingStore::GetEntity(1).f_districtNum(9); },
       "/StartingStore.tsv, line 4, column districtNum: the human kingdom has no district 9"},
      {[] { D_StartingStore::GetEntity(1).f_iStoreLvID(99); },
       "/StartingStore.tsv, line 4, column iStoreLvID: district 0 of the human kingdom has no "
       "store "
       "level 99"},
      {[] { D_PropSaveLv::GetEntity(0).f_Lv(99); },
       "/PropSaveLv.tsv, line 3, column Lv: the landscape of the human kingdom has no level 99"},
      {[] { D_ItemInfo::GetEntity(1).f_iReplacementItemID(99999); },
       "/ItemInfo.tsv, line 4, column iReplacementItemID: there is no article 99999 to take its "
       "place"},
      {[] { D_visaInfo::GetEntity(2).f_iID(99999); },
       "/visaInfo.tsv, line 5, column iID: there is no article 99999 to sell as the visa"},
      {[] { D_StartingStore::GetEntity(3).f_districtNum(0); },
       "/StartingStore.tsv, line 6, column districtNum: district 0 of the human kingdom has 3 "
       "stores already"},
      {[] { D_KindomOpen::GetEntity(1).f_districCount(0); },
       "/KindomOpen.tsv, line 4, column districCount: the elf kingdom has no districts"},
      {[] { D_KindomOpen::GetEntity(0).f_districCount(5); },
       "/KindomOpen.tsv, line 3, column districCount: the human kingdom has 5 districts, and "
       "StoreLv.tsv gives 4 of them store levels"},
      {[] { D_visaInfo::GetEntity(3).f_tKingdomTribe(tKingdomTribe::elf); },
       "/KindomOpen.tsv, line 3, column districCount: the human kingdom has 4 districts, and "
       "visaInfo.tsv gives 3 of them visas"},
      {[] { D_KingdomTribePopulation::GetEntity(2).f_tKingdomTribe(tKingdomTribe::farshore); },
       "/KindomOpen.tsv, line 5, column districCount: KingdomTribePopulation.tsv has no row of "
       "the orc kingdom"},
      {[] { D_PropData::GetEntity(3).f_StartCostAsStoreLv(21); },
       "/PropData.tsv, line 6, column StartCostAsStoreLv: district 0 of the human kingdom has no "
       "store level 21"},
      {[] { D_KindomOpen::MetaDefault().clearRows(); },
       "/KindomOpen.tsv has no row of the human kingdom"},
      {[] { D_itemCosetVersion::GetEntity(0).f_costVersion("1.0.x"); },
       R"(/itemCosetVersion.tsv, line 3, column costVersion: "1.0.x" is no version)"},
      {[] { D_Notice::GetEntity(0).f_no(1); },
       "/Notice.tsv, line 3, column no: 1 must be 0, the number of the notice's row counting "
       "from 0"},
      {[] { D_lostArticle::GetEntity(2).f_probability(-28); },
       "/lostArticle.tsv, line 5, column probability: -28 is below 0"},
      {[] { D_lostArticle::GetEntity(3).f_tGoods(tGoods::coin); },
       "/lostArticle.tsv, line 6, column tGoods: no lost article can show coin"},
      {[] {
         for (int row = 0; row < D_lostArticle::CountEntities(); ++row) {
           D_lostArticle::GetEntity(row).f_probability(0);
         }
       },
       "/lostArticle.tsv, line 10, column probability: no lost article can be drawn: every "
       "weight is 0"},
      {[] { D_StartingItem::GetEntity(1).f_ID(99999); },
       "/StartingItem.tsv, line 4, column ID: there is no article 99999 in ItemInfo.tsv"},
      {[] { D_ClerkSaveList::GetEntity(0).f_birthID(99999); },
       "/ClerkSaveList.tsv, line 3, column birthID: ClerkIdentity.tsv has no clerk 99999"},
      {[] { D_StartingVariableIndex::MetaDefault().clearRows(); },
       "/StartingVariableIndex.tsv has no row 0: it has 0 rows"},
      {[] { D_FluctuationScenario::MetaDefault().clearRows(); },
       "/FluctuationScenario.tsv: there are no rows of baseScenario"},
      // Texts that the game fills in, each with the values that it is given.
      {[] { D_LongQuest::GetEntity(0).f_EnName("Sell {1} goods"); },
       "/LongQuest.tsv, line 3, column EnName: {1} names no value: this text is given {0} alone"},
      {[] { D_ResearchEntryBase::GetEntity(0).f_JpMemo("倉庫に商品を{0個まで保管できる。"); },
       "/ResearchEntryBase.tsv, line 3, column JpMemo: a { is never closed: values are written "
       "{0}, {1} and so on"},
      {[] {
         // Two values are numbered 0 and 1, so {2} is one too far even though the text names just
         // two values. The check goes by the number, not by how many are used.
         D_mailContentLocalize::GetEntity(0).f_ko("{2} 사장님, 주문하신 ‘{0}’ 상품@상인 길드");
       },
       "/mailContentLocalize.tsv, line 3, column ko: {2} names no value: this text is given {0} "
       "and {1}"},
      {[] { D_mailContentLocalize::GetEntity(1).f_en("A letter from {sender}"); },
       "/mailContentLocalize.tsv, line 4, column en: {sender} names no value: this text is given "
       "{0} alone"},
      {[] { uiTextRow(tUiCategory::ui3_EndDay, 14).f_jp("{0}のお店{1}：店員が{3}人不足"); },
       "/UiLocalize.tsv, line 338, column jp: {3} names no value: this text is given {0} to {2}"},
      {[] { uiTextRow(tUiCategory::ui1_Clerk, 25).f_en("{4} left {0} District {1}, Store {2}"); },
       "/UiLocalize.tsv, line 202, column en: {4} names no value: this text is given {0} to {3}"},
      {[] { uiTextRow(tUiCategory::ui4_OfficeReport, 13).f_ko("{0}일 {1}시간 남음"); },
       "/UiLocalize.tsv, line 277, column ko: {1} names no value: this text is given {0} alone"},
      {[] { uiTextRow(tUiCategory::ui5_Shop, 109).f_en("Reward in {} s"); },
       "/UiLocalize.tsv, line 310, column en: {} names no value: this text is given {0} alone"},
  };
  // The trace prints the expected message with any failure, which tells the cases apart.
  for (const auto& [mistype, says] : cases) {
    SCOPED_TRACE(says);
    {
      // Reads the shipped tables anew for each case, so no mistake carries over to the next. Being
      // the newest store, it hides the fixture's tables until the block ends.
      const tables::TableStore mistyped(assetDirectory() / "tables");
      mistype();
      EXPECT_THAT([this] { start(); },
                  testing::ThrowsMessage<tables::TableError>(testing::EndsWith(says)));
      // Closes the game while the mistyped store still lives, so nothing of the failed launch
      // outlasts the tables it was started on.
      close();
    }
    // Compared after every case with the saves of the good run, so the case that changed one is
    // the case reported.
    EXPECT_EQ(savesIn(profile), saved);
  }
}

}  // namespace
}  // namespace farshore
