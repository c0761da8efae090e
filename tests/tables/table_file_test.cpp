/*
 * Feeds tab-separated text to the table store and checks which spellings it accepts, what values
 * come out, and which place its errors name. The first tests overlay the small Sample table; its
 * values are read back through the static calls of D_Sample, which draw on the store alive at that
 * moment. The last test loads a copy of the shipped tables with one file spoilt, so the assets
 * themselves stay untouched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/support/asset_directory.hpp"
#include "support/comma_locale.hpp"
#include "tables/row_view.hpp"
#include "tables/table_store.hpp"

namespace farshore {
namespace {

namespace fs = std::filesystem;
using tables::TableError;
using tables::TableStore;
using testing::HasSubstr;
using testing::ThrowsMessage;

// NOLINTNEXTLINE(clang-diagnostic-unused-const-variable): nothing here lists the columns
FARSHORE_TABLE(Sample, (int, count), (float, share), (bool, open), (tGoods, goods), (string, text));

const std::string kHeader =
    "name\tcount\tshare\topen\tgoods\ttext\n"
    "string\tint\tfloat\tbool\ttGoods\tstring\n";

TEST(TableFile, WhatASpreadsheetSavesLoads) {
  // The decimal point of a table is ".", also on a device that writes "0,8".
  const CommaLocale device;
  TableStore store;
  // The row of bare tabs is dropped, which leaves two rows. The last line has no line end, and its
  // empty last cell still counts.
  store.overlay("Sample",
                "\xEF\xBB\xBF"
                "name\tcount\tshare\topen\tgoods\ttext\r\n"
                "string\tint\tfloat\tbool\ttGoods\tstring\r\n"
                "a\t-3\t0.8\tTRUE\t\"dia\"\t\"say \"\"hi\"\",\tplease\"\r\n"
                "\t\t\t\t\t\r\n"
                "b\t010\t1E-02\tfalse\tflower\t");

  ASSERT_EQ(D_Sample::CountEntities(), 2);
  const auto first = D_Sample::GetEntity(0);
  EXPECT_EQ(first.f_count(), -3);
  EXPECT_EQ(first.f_share(), 0.8F);
  EXPECT_TRUE(first.f_open());
  EXPECT_EQ(first.f_goods(), tGoods::dia);
  EXPECT_EQ(first.f_text(), "say \"hi\",\tplease");
  const auto second = D_Sample::GetEntity(1);
  // "010" is decimal ten, not octal eight.
  EXPECT_EQ(second.f_count(), 10);
  EXPECT_EQ(second.f_share(), 0.01F);
  EXPECT_FALSE(second.f_open());
  EXPECT_EQ(second.f_text(), "");
}

TEST(TableFile, HandWrittenTextIsKeptAsItStands) {
  // Quotes that do not enclose the whole cell are part of the text, spaces at the ends stay, and a
  // backslash with an n stays two characters.
  for (const char* text : {"\"Fresh!\" he lied.", "\"unclosed", " days", "구역 ", "a\\nb"}) {
    TableStore store;
    store.overlay("Sample", kHeader + "a\t1\t1\ttrue\tdia\t" + text + "\n");
    EXPECT_EQ(D_Sample::GetEntity(0).f_text(), text);
  }
}

TEST(TableFile, FaultsNameTheFileLineAndColumn) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "line 1, column 1"},
      {"id\tname\n", "line 1, column 1"},
      {"name\tid\tid\n", "line 1, column id"},
      {"name\tid\n", "line 2, column name"},
      {"name\tid\nint\tint\n", "line 2, column name"},
      {"name\tid\nstring\tnumber\n", "line 2, column id"},
      {kHeader + "a\t1\t1\n", "line 3, column open"},
      {kHeader + "a\t1\t1\ttrue\tdia\tx\ty\n", "line 3, column 7"},
      {kHeader + "a\t1.5\t1\ttrue\tdia\tx\n", "line 3, column count"},
      {kHeader + "a\t2147483648\t1\ttrue\tdia\tx\n", "line 3, column count"},
      {kHeader + "a\t\t1\ttrue\tdia\tx\n", "line 3, column count"},
      {kHeader + "a\t1\t0,8\ttrue\tdia\tx\n", "line 3, column share"},
      {kHeader + "a\t1\tnan\ttrue\tdia\tx\n", "line 3, column share"},
      {kHeader + "a\t1\t1\tyes\tdia\tx\n", "line 3, column open"},
      {kHeader + "a\t1\t1\ttrue\tDia\tx\n", "line 3, column goods"},
      {kHeader + "a\t1\t1\ttrue\tdia\tcaf\xE9\n", "line 3, column text"},
      {kHeader + "a\t1\t1\ttrue\tdia\t\"x\ny\"\n\nb\t1\t1\ttrue\t\tx\n", "line 6, column goods"},
  };
  TableStore store;
  for (const auto& fault : cases) {
    // The closing colon keeps "column 1" from matching "column 10".
    EXPECT_THAT([&] { store.overlay("Sample", fault.first); },
                ThrowsMessage<TableError>(HasSubstr("Sample.tsv, " + fault.second + ":")))
        << fault.first;
  }
}

class TableFolder : public testing::Test {
 protected:
  TableFolder() { fs::copy(platform::assetDirectory() / "tables", folder); }
  ~TableFolder() override { fs::remove_all(folder); }

  void expectLoadFails(const std::string& message) {
    EXPECT_THAT([&] { const TableStore store(folder); },
                ThrowsMessage<TableError>(HasSubstr(message)));
    // A failed load must not leave a store behind that readers could take for a loaded one.
    EXPECT_THROW(TableStore::current(), TableError);
  }

  fs::path folder =
      fs::temp_directory_path() / ("tables-" + std::to_string(std::random_device()()));
};

TEST_F(TableFolder, LoadingChecksEveryTableAgainstItsRowView) {
  const auto file = folder / "gachaCost.tsv";
  fs::remove(file);
  expectLoadFails("gachaCost.tsv: the table is missing");

  // The temporary stream closes at the end of the statement, so the file is complete before the
  // load.
  std::ofstream(file) << "name\tid\nstring\tint\n";
  expectLoadFails("gachaCost.tsv, line 1, column diaCost: the column is missing");

  std::ofstream(file) << "name\tid\tdiaCost\nstring\tint\tfloat\n";
  expectLoadFails("gachaCost.tsv, line 2, column diaCost: the kind must be int, not float");
}

}  // namespace
}  // namespace farshore
