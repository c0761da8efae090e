// A designer's slips in every table: each is refused at launch, saying where, or played soundly.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/storage/set_aside.hpp"
#include "playtest/autoplay/player.hpp"
#include "playtest/built_out_game.hpp"
#include "support/game_fixture.hpp"
#include "tables/all_tables.hpp"
#include "tables/store/tsv_reader.hpp"

namespace farshore {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::vector<std::string>>;

// A table as its file has it: the names, the kinds, then the rows, each a line of cells.
Lines linesOf(std::string_view table) {
  std::ifstream file(assetDirectory() / "tables" / (std::string(table) + ".tsv"), std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  tables::TsvReader reader(text);
  Lines lines;
  while (reader.nextLine()) {
    const auto& cells = reader.cells();
    if (cells.size() > 1 || !cells.front().empty()) lines.push_back(cells);
  }
  return lines;
}

// Writes the lines back as a spreadsheet would.
std::string textOf(const Lines& lines) {
  std::string text;
  for (const auto& cells : lines) {
    for (std::size_t column = 0; column < cells.size(); ++column) {
      const std::string& cell = cells[column];
      if (cell.find_first_of("\t\n\"") == std::string::npos) {
        text += cell;
      } else {
        text += '"' + std::regex_replace(cell, std::regex("\""), "\"\"") + '"';
      }
      text += column + 1 < cells.size() ? '\t' : '\n';
    }
  }
  return text;
}

// What a cost column or a text column of numbers looks like.
bool holdsNumbers(const Lines& lines, std::size_t column) {
  static const std::regex number("[+-]?[0-9][0-9,]*");
  if (lines.size() < 3) return false;
  for (std::size_t row = 2; row < lines.size(); ++row) {
    if (column >= lines[row].size() || !std::regex_match(lines[row][column], number)) return false;
  }
  return true;
}

struct TableEdit {
  std::string what;
  std::string text;
  bool isCell = true;  ///< Rather than rows taken away.
};

// Every numeric column set to each hostile value in every row, the header alone, and the middle
// row taken away.
std::vector<TableEdit> hostileEdits(std::string_view table) {
  const Lines lines = linesOf(table);
  std::vector<TableEdit> edits;
  const auto& names = lines.at(0);
  const auto& kinds = lines.at(1);
  for (std::size_t column = 1; column < names.size(); ++column) {
    const bool isNumeric = kinds[column] == "int" || kinds[column] == "float" ||
                           (kinds[column] == "string" && holdsNumbers(lines, column));
    if (!isNumeric) continue;
    for (const char* value : {"-1", "0", "2147483647"}) {
      Lines edited = lines;
      for (std::size_t row = 2; row < edited.size(); ++row) edited[row].at(column) = value;
      edits.push_back({names[column] + " = " + value, textOf(edited)});
    }
  }
  edits.push_back({"the header alone", textOf({lines[0], lines[1]}), false});
  if (lines.size() > 2) {
    Lines edited = lines;
    const auto middle = 2 + (lines.size() - 2) / 2;
    edited.erase(edited.begin() + static_cast<std::ptrdiff_t>(middle));
    edits.push_back({fmt::format("line {} taken away", middle + 1), textOf(edited), false});
  }
  return edits;
}

std::vector<std::string> tableNames() {
  std::vector<std::string> names;
  for (const auto* factory : tables::rowFactories()) names.emplace_back(factory->tableName());
  return names;
}

void copyFolder(const fs::path& from, const fs::path& to) {
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

enum class Launch { Refused, Opened, Failed };

// A late game, saved under the shipped tables: every district, store and facility at its top.
class LateGameTest : public GameTest {
 protected:
  static void SetUpTestSuite() {
    lateGame_ = std::make_unique<TempDir>();
    const tables::TableStore shipped(assetDirectory() / "tables");
    playtest::saveBuiltOutGame(playtest::shippedSetup(lateGame_->path()));
  }
  static void TearDownTestSuite() { lateGame_.reset(); }

  inline static std::unique_ptr<TempDir> lateGame_;
};

// Each test takes one table through all of its hostile edits. Each edit is launched on a late game
// and on a new one; if neither refuses it, the new game is played for a day, and the next launch
// must load it as it was.
class TableEdits : public LateGameTest, public testing::WithParamInterface<std::string> {
 protected:
  // Fails the test where the launch refuses the tables without saying where, or writes while doing
  // so, or opens a game that is not sound.
  Launch launchOn(const TableEdit& edit, const TempDir& folder, const LogWatch& editLog) {
    const auto before = folder.snapshot();
    setup.game.profile = folder.path();
    try {
      start();
    } catch (const tables::TableError& error) {
      static const std::regex cellPlace(R"(\.tsv, line [0-9]+, column [A-Za-z0-9_]+: )");
      static const std::regex tablePlace(R"(\.tsv\b)");
      close();
      const bool saysWhere = std::regex_search(error.what(), edit.isCell ? cellPlace : tablePlace);
      EXPECT_TRUE(saysWhere) << "The refusal does not say where: " << error.what();
      EXPECT_EQ(folder.snapshot(), before) << "A refused launch wrote to the profile";
      return saysWhere && folder.snapshot() == before ? Launch::Refused : Launch::Failed;
    } catch (const std::exception& error) {
      close();
      ADD_FAILURE() << "The launch failed: " << error.what();
      return Launch::Failed;
    }
    return isSound(folder, editLog) ? Launch::Opened : Launch::Failed;
  }

  bool isSound(const TempDir& folder, const LogWatch& editLog) {
    const bool setAside = platform::countSetAsideFolders(folder.path()) > 0;
    const bool damaged = editLog.hasLogged("is damaged");
    EXPECT_FALSE(setAside) << "A save was set aside";
    EXPECT_FALSE(damaged) << "A save was found damaged";
    return !setAside && !damaged;
  }
};

TEST_P(TableEdits, EachIsRefusedWhereItLiesOrPlayedSoundly) {
  const std::vector<TableEdit> edits = hostileEdits(GetParam());
  int refused = 0;
  int played = 0;
  for (const TableEdit& edit : edits) {
    SCOPED_TRACE(GetParam() + ".tsv with " + edit.what);
    LogWatch editLog;
    tables::TableStore edited(assetDirectory() / "tables");
    edited.overlay(GetParam(), edit.text);

    const TempDir lateGame;
    copyFolder(lateGame_->path(), lateGame.path());
    const TempDir newGame;
    const Launch late = launchOn(edit, lateGame, editLog);
    close();
    const Launch fresh = launchOn(edit, newGame, editLog);
    close();
    if (late == Launch::Failed || fresh == Launch::Failed) continue;
    if (late != fresh) {
      ADD_FAILURE() << "Only the " << (late == Launch::Refused ? "late" : "new")
                    << " game is refused";
      continue;
    }
    std::cout << GetParam() << ".tsv with " << edit.what << ": "
              << (fresh == Launch::Refused ? "refused" : "played") << '\n';
    if (fresh == Launch::Refused) {
      ++refused;
      continue;
    }
    ++played;
    for (const TempDir* folder : {&lateGame, &newGame}) {
      setup.game.profile = folder->path();
      try {
        start();
        playtest::autoplay::Player(*game).play(1);
        close();
        start();
        isSound(*folder, editLog);
      } catch (const std::exception& error) {
        ADD_FAILURE() << "The day could not be played: " << error.what();
      }
      close();
    }
    for (const std::string& error : editLog.takeErrors()) ADD_FAILURE() << "Logged: " << error;
  }
  std::cout << fmt::format("{}.tsv: {} edits, {} refused at launch, {} played\n", GetParam(),
                           edits.size(), refused, played);
}

using SavedRows = LateGameTest;

// The lines of tables being edited, read as they were shipped the first time each is asked for.
class EditedTables {
 public:
  Lines& operator[](const std::string& table) {
    return lines_.try_emplace(table, linesOf(table)).first->second;
  }
  void removeRowsWith(const std::string& table, const std::string& cell) {
    std::erase_if((*this)[table],
                  [&](const auto& row) { return std::ranges::count(row, cell) > 0; });
  }
  void overlayOn(tables::TableStore& store) const {
    for (const auto& [table, lines] : lines_) store.overlay(table, textOf(lines));
  }

 private:
  std::map<std::string, Lines> lines_;
};

// Rows that the late game holds, taken out of the tables. The saves are sound, and the tables may
// be put back: the launch names the table and the row, and changes nothing. (Where one save alone
// holds more than the tables give, it is damaged, and the earlier one is loaded.)
TEST_F(SavedRows, TakenOutOfTheTablesAreNamedAndTheSaveIsKept) {
  const struct {
    std::function<void(EditedTables&)> edit;
    std::string says;
    bool earlierSaveIsLost = false;
  } cases[] = {
      {[](EditedTables& edited) { edited.removeRowsWith("PropData", "orc landMark 5"); },
       "PropData.tsv has no row of landMark level 5 of the orc kingdom, which the saved game holds "
       "in KingdomData.es3: the tables and the save disagree"},
      {[](EditedTables& edited) { edited.removeRowsWith("ItemInfo", "11104"); },
       "ItemInfo.tsv has no goods 11104, which the saved game holds in StorageData.es3: "
       "the tables and the save disagree"},
      {[](EditedTables& edited) { edited.removeRowsWith("relicInfo", "30001"); },
       "relicInfo.tsv has no row of relic 30001, which the saved game holds in StoreData.es3: "
       "the tables and the save disagree"},
      {[](EditedTables& edited) {
         for (auto& row : edited["ClerkIdentity"]) {
           if (row.at(1) == "101")
             std::ranges::replace(row, std::string("human"), std::string("elf"));
         }
       },
       "ClerkIdentity.tsv has no clerk 101 of the human tribe, which the saved game holds in "
       "ClerkData.es3: the tables and the save disagree"},
      // Without an earlier save to tell, a level beyond the tables is no damage either.
      {[](EditedTables& edited) { edited.removeRowsWith("PropData", "orc landMark 5"); },
       "PropData.tsv has no row of landMark level 5 of the orc kingdom, which the saved game holds "
       "in KingdomData.es3: the tables and the save disagree",
       true},
      // The orcs' last district, and its stores with it.
      {[](EditedTables& edited) {
         for (auto& row : edited["KindomOpen"]) {
           if (row.front() == "orc") row.at(1) = "3";
         }
         for (const char* store : {"330", "331", "332"})
           edited.removeRowsWith("StartingStore", store);
       },
       "KindomOpen.tsv counts no district 3 of the orc kingdom, which the saved game holds in "
       "KingdomData.es3: the tables and the save disagree"},
  };
  for (const auto& [edit, says, earlierSaveIsLost] : cases) {
    SCOPED_TRACE(says);
    copyFolder(lateGame_->path(), profile.path());
    // A relic in the first store.
    editSave("StorageData.es3", [](auto& saved) { saved["fsRelic"] = {{"30001", 1}}; });
    editSave("StoreData.es3",
             [](auto& saved) { saved["store"].at("100").at("list_FSrelic") = {30001}; });
    start();  // So that the earlier save is as late.
    ASSERT_TRUE(saveProgress());
    close();
    if (earlierSaveIsLost) fs::remove(profile.path() / "save-earlier.json");
    tables::TableStore store(assetDirectory() / "tables");
    EditedTables edited;
    edit(edited);
    edited.overlayOn(store);

    const auto before = profile.snapshot();
    EXPECT_THAT([this] { start(); },
                testing::ThrowsMessage<tables::SaveDisagreesWithTables>(testing::HasSubstr(says)));
    close();
    EXPECT_EQ(profile.snapshot(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTable, TableEdits, testing::ValuesIn(tableNames()),
                         [](const auto& table) { return table.param; });

}  // namespace
}  // namespace farshore
