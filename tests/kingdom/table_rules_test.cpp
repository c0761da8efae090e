/*
 * Spoils the shipped tables one way at a time and expects checkKingdomTables to refuse them with a
 * message that leads to the fault. A case changes rows through the static row classes or lays a
 * whole replacement table over the shipped one. The check takes no argument, so a TableStore has
 * to be alive around it, and a new one for each case keeps the edits apart. The shipped tables
 * must then pass unchanged. A last test holds the goods that can be found in the street against
 * the sprites.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "core/sprites/interface_sprites.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "kingdom/data/table_rules.hpp"
#include "platform/support/asset_directory.hpp"
#include "platform/support/enum_names.hpp"
#include "support/game_fixture.hpp"
#include "tables/all_tables.hpp"
#include "tables/table_store.hpp"

namespace farshore {
namespace {

using testing::EndsWith;
using testing::ThrowsMessage;

std::filesystem::path shippedTables() { return platform::assetDirectory() / "tables"; }

// The shipped table without the rows whose names begin with `name`.
std::string withoutRowsNamed(const std::string& table, std::string_view name) {
  // The match is by prefix, so "human lamp" drops that facility's row of whatever level, while the
  // header lines stay because they begin otherwise.
  std::ifstream file(shippedTables() / (table + ".tsv"));
  std::string kept;
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(name)) kept += line + "\n";
  }
  return kept;
}

// Rules that hold between rows or between tables, which no single hostile value shows.
struct Mistyped {
  // Cases that set values through the row classes ignore the store they are given; those that
  // overlay a table need it.
  std::function<void(tables::TableStore&)> edit;
  // Only the end of the message, since the directory in front of the file name depends on where
  // the assets lie.
  std::string says;
};

TEST(KingdomTableRules, RefuseRowsThatDisagreeWithTheirNeighboursOrOtherTables) {
  const Mistyped cases[] = {
      {[](auto&) {
         D_StartingStore::GetEntity(0).f_iID(101);
         D_StartingStore::GetEntity(1).f_iID(100);
       },
       "/StartingStore.tsv, line 3, column iID: 101 stands on plot A, as store 1 of district 0 of "
       "the human kingdom in row order: its id must end in 0"},
      {[](auto&) { D_StartingStore::GetEntity(1).f_iID(91); },
       "/StartingStore.tsv, line 4, column iID: 91 must be above 100, the id of the store before "
       "it"},
      {[](auto&) { D_KindomOpen::GetEntity(0).f_tActiveCheck(tActiveCheck::Lock); },
       "/KindomOpen.tsv, line 3, column tActiveCheck: the human kingdom is where a new game trades "
       "from its first day, so it is unlock, not Lock; only the elves and the orcs ask for a visa"},
      {[](auto&) { D_KindomOpen::GetEntity(2).f_tKingdomTribe(tKingdomTribe::human); },
       "/KindomOpen.tsv, line 5, column tKingdomTribe: the human kingdom is on line 3 already"},
      {[](auto& store) { store.overlay("PropData", withoutRowsNamed("PropData", "human lamp")); },
       "PropData.tsv has no row of the lamp of the human kingdom"},
      {[](auto& store) {
         store.overlay("PropSaveLv", withoutRowsNamed("PropSaveLv", "orc landMark"));
       },
       "PropSaveLv.tsv has no row of the landMark of the orc kingdom"},
      {[](auto&) {
         // The sixth level has to be a new row, as the shipped table has five for the landscape
         // that sets the limit.
         const D_PropData row = D_PropData::NewEntity();
         row.f_Lv(6);
         row.f_StartCostAsStoreLv(20);
         row.f_tKingdomTribe(tKingdomTribe::elf);
         row.f_tKingdomProp(tKingdomProp::landscape);
       },
       "column Lv: the human kingdom's landscape has 5 levels, and no other kingdom's landscape "
       "may have more"},
      {[](auto& store) {
         // Either weight fits an int alone, but 2,000,000,000 + 200,000,000 passes 2,147,483,647,
         // so the sum has to be taken in a wider type.
         store.overlay("lostArticle",
                       "name\tamount\tprobability\ttGoods\nstring\tint\tint\ttGoods\n"
                       "many\t1\t2000000000\tdia\nmore\t1\t200000000\tflower\n");
       },
       "lostArticle.tsv, line 4, column probability: the weights come to 2200000000 by this "
       "row, and may come to 2147483647 at most"},
  };
  for (const auto& [edit, says] : cases) {
    SCOPED_TRACE(says);
    tables::TableStore store(shippedTables());
    edit(store);
    EXPECT_THAT([] { checkKingdomTables(); }, ThrowsMessage<tables::TableError>(EndsWith(says)));
  }
  const tables::TableStore shipped(shippedTables());
  EXPECT_NO_THROW(checkKingdomTables());
}

using StreetFinds = GameTest;

// The launch lets a lost article show only goods that have a picture to lie in the street with.
TEST_F(StreetFinds, HaveAPictureForEachGoodsThatTheLaunchAllows) {
  start();
  // The name streamed after the check tells which of the goods lacks its picture when the loop
  // fails.
  for (const tGoods goods : kFindableGoods) {
    EXPECT_TRUE(sprites().gr_icons->dic_shadowMiniGoods.contains(goods)) << enumName(goods);
  }
}

}  // namespace
}  // namespace farshore
