/*
 * Checks the typed views through which the game reads and writes table rows. A view such as
 * D_gachaCost finds its table in the newest living TableStore, looks rows up by index, name or id,
 * and goes to the table's cells on each access. Faults come out as TableError, and readRows() adds
 * the file, the line and, where it fits, the column. The fixture gives each test a store of its
 * own with three known rows.
 */
#include "tables/row_view.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "tables/core_and_simulation/clerk_tables.hpp"
#include "tables/core_and_simulation/settings_tables.hpp"
#include "tables/table_store.hpp"

namespace farshore {
namespace {

using tables::TableError;
using tables::TableStore;
using testing::ElementsAre;

constexpr std::string_view kDrawCosts =
    "name\tid\tdiaCost\n"
    "string\tint\tint\n"
    "one\t1\t30\n"
    "ten\t10\t270\n"
    "five\t5\t140\n";

std::vector<int> sizesOf(const std::vector<D_gachaCost>& rows) {
  std::vector<int> sizes;
  sizes.reserve(rows.size());
  for (const auto row : rows) sizes.push_back(row.f_id());
  return sizes;
}

bool isBatch(const D_gachaCost& row) { return row.f_id() > 1; }
bool smallerFirst(const D_gachaCost& a, const D_gachaCost& b) { return a.f_id() < b.f_id(); }

class RowViews : public testing::Test {
 protected:
  RowViews() { store.overlay("gachaCost", kDrawCosts); }

  TableStore store;
};

TEST_F(RowViews, FindRowsByIndexNameAndId) {
  EXPECT_THAT(sizesOf(D_gachaCost::rows()), ElementsAre(1, 10, 5));
  EXPECT_EQ(D_gachaCost::GetEntity(1).f_name(), "ten");
  EXPECT_EQ(D_gachaCost::GetEntity("five").value().f_diaCost(), 140);
  EXPECT_EQ(D_gachaCost::GetEntity(D_gachaCost::MetaDefault().rowId(2)).value().index(), 2);
  // An unknown name or id gives an empty result, whereas an index outside the rows throws.
  EXPECT_FALSE(D_gachaCost::GetEntity("hundred"));
  EXPECT_FALSE(D_gachaCost::GetEntity(tables::Id{7, 7}));
}

TEST_F(RowViews, IndexOutsideTheRowsIsAnError) {
  EXPECT_THROW(D_gachaCost::GetEntity(-1), TableError);
  EXPECT_THROW(D_gachaCost::GetEntity(3), TableError);

  D_gachaCost::MetaDefault().clearRows();
  EXPECT_EQ(D_gachaCost::CountEntities(), 0);
  EXPECT_THROW(D_gachaCost::GetEntity(0), TableError);
  EXPECT_FALSE(D_gachaCost::FindEntity());
}

// A view holds no copy of the cells, so even one taken before the write reads 45.
TEST_F(RowViews, WritesAreSeenByEveryViewOfTheRow) {
  const auto earlier = D_gachaCost::GetEntity(0);
  D_gachaCost::GetEntity(0).f_diaCost(45);
  EXPECT_EQ(earlier.f_diaCost(), 45);
}

// The Id of a row and its id column are separate: the second new row is found by Id{1, 2}, yet its
// id cell is blank and reads 0.
TEST_F(RowViews, NewRowsAreAppendedBlank) {
  const tables::Id id{1, 2};
  D_gachaCost::NewEntity().f_id(20);
  D_gachaCost::Factory().NewEntity(D_gachaCost::MetaDefault(), id);

  EXPECT_THAT(sizesOf(D_gachaCost::rows()), ElementsAre(1, 10, 5, 20, 0));
  EXPECT_EQ(D_gachaCost::GetEntity(id).value().index(), 4);
}

TEST_F(RowViews, SearchesFilterSortAndAppend) {
  EXPECT_EQ(D_gachaCost::FindEntity().value().f_id(), 1);
  EXPECT_EQ(D_gachaCost::FindEntity(isBatch).value().f_id(), 10);
  EXPECT_THAT(
      sizesOf(D_gachaCost::FindEntities(isBatch, D_gachaCost::FindEntities(), smallerFirst)),
      ElementsAre(1, 10, 5, 5, 10));

  std::vector<int> visited;
  D_gachaCost::ForEachEntity([&](auto row) { visited.push_back(row.f_id()); }, isBatch,
                             smallerFirst);
  EXPECT_THAT(visited, ElementsAre(5, 10));
}

TEST_F(RowViews, MissingOrMistypedColumnFailsAloneAndEveryTime) {
  // iTime is declared as a string although the view reads a number, and tTimerCategory is left
  // out.
  store.overlay("timerList", "name\tiTime\ttCalculTime\nstring\tstring\ttCalculTime\nx\t5\tbun\n");
  const auto row = D_timerList::GetEntity(0);

  // The second attempt shows that a failed lookup is not remembered as a column that was found.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THROW(row.f_iTime(), TableError);
    EXPECT_THROW(row.f_tTimerCategory(), TableError);
  }
  EXPECT_EQ(row.f_tCalculTime(), tCalculTime::bun);
  EXPECT_THROW(D_Type::CountEntities(), TableError);
}

TEST_F(RowViews, MemberOfAnotherEnumIsReadByItsNumber) {
  store.overlay("timerList", "name\ttCalculTime\nstring\ttKingdomTribe\nx\telf\n");
  const auto row = D_timerList::GetEntity(0);
  // The column is declared with another enum, so elf is carried over by its number, which is that
  // of sigan here.
  EXPECT_EQ(row.f_tCalculTime(), tCalculTime::sigan);

  row.f_tCalculTime(tCalculTime::bun);
  EXPECT_EQ(row.f_tCalculTime(), tCalculTime::bun);
}

TEST_F(RowViews, ReplacedTableIsLookedUpAgainAndAnnounced) {
  std::vector<std::string> changed;
  D_gachaCost::Events().subscribe([&](std::string_view name) { changed.emplace_back(name); });
  // Reads once before the replacement, so that a view still holding the old table would be caught
  // below.
  ASSERT_THAT(sizesOf(D_gachaCost::rows()), ElementsAre(1, 10, 5));

  store.overlay("gachaCost", "name\tid\nstring\tint\nthree\t3\n");

  EXPECT_THAT(sizesOf(D_gachaCost::rows()), ElementsAre(3));
  EXPECT_THAT(changed, ElementsAre("gachaCost"));
}

// The newest store is the one in use, and its destructor hands the views back to the store before
// it.
TEST_F(RowViews, InnerStoreHidesTheOuterOneUntilItIsGone) {
  ASSERT_THAT(sizesOf(D_gachaCost::rows()), ElementsAre(1, 10, 5));
  {
    TableStore inner;
    inner.overlay("gachaCost", "name\tid\nstring\tint\nthree\t3\n");
    EXPECT_THAT(sizesOf(D_gachaCost::rows()), ElementsAre(3));
  }
  EXPECT_THAT(sizesOf(D_gachaCost::rows()), ElementsAre(1, 10, 5));
}

// A reader that finds a fault while it reads the row "ten", which stands on line 5.
using Reader = std::function<void(const D_gachaCost& ten)>;

// Runs the reader on the row "ten" alone. The text returned when nothing is thrown matches none of
// the expected messages, so a missing fault fails the test too.
std::string faultOfReading(const Reader& reader) {
  try {
    D_gachaCost::readRows([&](const D_gachaCost& row) {
      if (row.f_name() == "ten") reader(row);
    });
  } catch (const TableError& error) {
    return error.what();
  }
  return "no TableError";
}

TEST_F(RowViews, AFaultWhileARowIsReadNamesItsLineAndTheColumnReadLast) {
  store.overlay("gachaCost",
                "name\tid\tdiaCost\nstring\tint\tint\none\t1\t30\n\t\t\n"
                "ten\t10\t270\nfive\t5\t140\n");
  const auto other = [] { return D_gachaCost::GetEntity(0); };
  const std::pair<Reader, std::string> cases[] = {
      {[](auto ten) { throw tables::CellError(std::to_string(ten.f_diaCost()) + " is odd"); },
       "gachaCost.tsv, line 5, column diaCost: 270 is odd"},
      // A text that cannot be read is blamed on the cell it came from, not on another row's.
      {[&](auto ten) {
         ten.f_id();
         other().f_diaCost();
         throw tables::CellError("not a cost");
       },
       "gachaCost.tsv, line 5, column id: not a cost"},
      // A repeated or missing key says which key; the line is what it lacks.
      {[](auto ten) { throw std::invalid_argument("the key " + std::to_string(ten.f_id())); },
       "gachaCost.tsv, line 5: the key 10"},
      {[](auto) { throw std::out_of_range("there is no district 9"); },
       "gachaCost.tsv, line 5: there is no district 9"},
      // A row that a reader looks at on the way is named when the fault lies there.
      {[&](auto) { other().reading([&] { throw tables::CellError("no such clerk"); }); },
       "gachaCost.tsv, line 3: no such clerk"},
      {[](auto) { D_gachaCost::GetEntity(7); },
       "gachaCost.tsv, line 5: gachaCost.tsv has no row 7: it has 3 rows"},
  };
  for (const auto& [reader, message] : cases) EXPECT_EQ(faultOfReading(reader), message);
}

TEST_F(RowViews, FaultsThatAreNotTheTablesPassAsTheyAre) {
  EXPECT_THAT([] { D_gachaCost::readRows([](auto) { throw std::runtime_error("disk full"); }); },
              testing::ThrowsMessage<std::runtime_error>(testing::StrEq("disk full")));
  const TableError placed("gachaCost.tsv", 4, "id", "already placed");
  EXPECT_THAT([&] { D_gachaCost::readRows([&](auto) { throw placed; }); },
              testing::ThrowsMessage<TableError>(testing::StrEq(placed.what())));
  // reading() hands back the result of the function it runs.
  EXPECT_EQ(D_gachaCost::GetEntity(1).reading([] { return 42; }), 42);
}

TEST(RowViewsWithoutAStore, FailInsteadOfReadingAStaleTable) {
  {
    TableStore store;
    store.overlay("gachaCost", kDrawCosts);
    // The count makes the view look its table up while the store lives. Once the store is gone,
    // that lookup must not be used again.
    ASSERT_EQ(D_gachaCost::CountEntities(), 3);
  }
  EXPECT_THROW(D_gachaCost::CountEntities(), TableError);
}

}  // namespace
}  // namespace farshore
