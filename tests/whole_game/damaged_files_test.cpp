/*
 * Damages the files of a saved game and checks what the next launch makes of them. SetUp builds a
 * late game, saves it twice with 4000 and then 4001 flowers, and keeps the closed folder in sound;
 * inflict restores that folder with one file changed, and relaunch starts the game and tells
 * whether a recovery was shown. The flower count then says which save was loaded. DamagedFile
 * repeats this for each file listed at the end, once with wrecked contents and once with wrong
 * values.
 */
#include "clerks/data/clerk_data.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/main_screens.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/data/store_data.hpp"
#include "platform/host.hpp"
#include "platform/storage/set_aside.hpp"
#include "playtest/built_out_game.hpp"
#include "playtest/monkey.hpp"
#include "shop/data/shop_data.hpp"
#include "shop/services/leaderboard_manager.hpp"
#include "support/game_fixture.hpp"
#include "whole_game/damages.hpp"
#include "whole_game/rough_play.hpp"

namespace farshore {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr const char* kPreferences = "preferences.json";
constexpr const char* kEarlierSaves = "save-earlier.json";
constexpr const char* kPrices = "ProductCostData.es3";
constexpr int kEarlierFlowers = 4'000;
constexpr int kLastFlowers = 4'001;

// Refers into the running game's own record, so it is called anew after a launch and not kept.
int& flowers() { return hub().startingVariableIndexData->Goods_Flower; }

// A count of 3 gives the two heading lines and one row; a shorter file gives all it has.
std::string firstLinesOfTable(const std::string& name, int count) {
  std::ifstream file(assetDirectory() / "tables" / (name + ".tsv"));
  std::string lines;
  for (std::string line; count > 0 && std::getline(file, line); --count) lines += line + "\n";
  return lines;
}

// A late game with something in every file, whose last two saves differ in their flowers.
class LateProfile : public GameTest {
 protected:
  void SetUp() override {
    playtest::saveBuiltOutGame(setup);
    profile.write("purchases.json", R"({"purchasesMade": 1, "pending": {"1": "NormalPack0"}})");
    start();
    // The relic goes into storage and onto a shop's list, two records that must agree. A test
    // below empties the storage side.
    const int relic = hub().itemData->dic_FSrelicItem_infoData.keys().front();
    hub().storageData->add_buyFSrelic(relic);
    hub().storeDataComponent->dic_myStoreData.at(100).list_FSrelic = {relic};
    GameServiceManager::Instance().SubmitScoreToLeaderBoard_TradeLicenseLv();
    for (const int count : {kEarlierFlowers, kLastFlowers}) {
      flowers() = count;
      ASSERT_TRUE(saveProgress());
    }
    close();
    sound = profile.snapshot();
  }

  // Without a text the file is left missing. A test that needs a second file gone erases it from
  // sound first, as just what sound holds is restored.
  void inflict(const std::string& file, const Damage& damage) {
    close();
    std::filesystem::remove_all(profile.path());
    for (const auto& [name, text] : sound) {
      if (name != file) profile.write(name, text);
    }
    if (damage.text) profile.write(file, *damage.text);
  }

  // Whether the player is told of a recovery.
  bool relaunch(const std::string& nickname = "Tester") {
    launch();
    game->passTitle(nickname);
    return game->isShown("Recovery");
  }

  std::map<std::string, std::string> sound;
};

TEST_F(LateProfile, LostPreferencesCostNoSave) {
  // Both copies have to go, or the spare could stand in for the damaged file.
  sound.erase("preferences-spare.json");
  for (const Damage& damage : {Damage{"missing", std::nullopt},
                               {"without the key", R"({"b_BeforeLogin": true, "s_LoadKey": 7})"}}) {
    SCOPED_TRACE(damage.name);
    inflict(kPreferences, damage);
    EXPECT_FALSE(relaunch("Forgetful"));
    EXPECT_EQ(flowers(), kLastFlowers);
    EXPECT_EQ(hub().inAppdata->return_MailCount(), 1);
  }
}

TEST_F(LateProfile, ADamagedEarlierSaveCostsNothing) {
  for (const Damage& damage : wreckings(sound.at(kEarlierSaves))) {
    inflict(kEarlierSaves, damage);
    EXPECT_FALSE(relaunch()) << damage.name;
    EXPECT_EQ(flowers(), kLastFlowers) << damage.name;
  }
}

TEST_F(LateProfile, AnEmptiedWalletFileIsDamagedAndNotAnotherPlayers) {
  // "{}" is readable JSON without a wallet. The earlier save must be loaded, which the 4000
  // flowers show.
  inflict("UserData.es3", {"emptied", "{}"});
  EXPECT_TRUE(relaunch());
  EXPECT_EQ(flowers(), kEarlierFlowers);
}

TEST_F(LateProfile, RecordsThatContradictEachOtherAreDamage) {
  // Well-formed values that clash with other records, such as a relic on a shop's list that
  // storage lacks.
  const std::tuple<const char*, const char*, Json> contradictions[] = {
      {"StorageData.es3", "/fsRelic", boost::json::object()},
      {"StoreData.es3", "/store/101/array_WorkingClerk/0/clerkID", 0},
      {"KingdomData.es3", "/kingdom/orc/list_District/3/isDistrictOpen", false},
      {kPrices, "/elf/10101/list_CostData", boost::json::array{"40000"}}};
  for (const auto& [file, place, value] : contradictions) {
    Json save = parseJson(sound.at(file));
    // at_pointer throws when the place is absent, so a changed save layout cannot pass unnoticed.
    save.at_pointer(place) = value;
    inflict(file, {place, printJson(save)});
    EXPECT_TRUE(relaunch()) << place;
  }
}

// Without preferences the saves are read only once the first-run pages are done.
TEST_F(LateProfile, DamageFoundAfterTheFirstRunPagesIsRecoveredThere) {
  sound.erase("preferences-spare.json");
  Json save = parseJson(sound.at("StorageData.es3"));
  save.at_pointer("/fsRelic") = boost::json::object();
  sound.erase(kPreferences);
  inflict("StorageData.es3", {"contradicted", printJson(save)});
  EXPECT_TRUE(relaunch("Forgetful"));
  EXPECT_EQ(flowers(), kEarlierFlowers);
  EXPECT_EQ(platform::countSetAsideFolders(profile.path()), 1);
}

TEST_F(LateProfile, ThePlayersOwnCopiesMayComeAndGo) {
  profile.write("._UserData.es3", "\x05\x16\x07");
  profile.write("UserData (copy).es3", sound.at("UserData.es3"));
  EXPECT_FALSE(relaunch());
  finishTheDay(*game);
  finishTheDay(*game);
  // The game must neither have removed the copy itself nor miss it afterwards.
  ASSERT_TRUE(std::filesystem::remove(profile / "UserData (copy).es3"));
  EXPECT_FALSE(relaunch());
}

TEST_F(LateProfile, TablesThatNoLongerFitItStopTheLaunchAndChangeNothing) {
  // The headings, and one research of all that the saves know.
  tables.overlay("ResearchEntryBase", firstLinesOfTable("ResearchEntryBase", 3));
  EXPECT_ANY_THROW(relaunch());
  close();
  // Nothing may be put aside or rewritten, as the saves themselves are sound.
  EXPECT_EQ(profile.snapshot(), sound);
}

TEST_F(LateProfile, AFullDiskIsShownAndTheNextSaveMakesUpForIt) {
  relaunch();
  diskIsFull = true;
  // A count that neither save holds, so finding it after the last launch proves that the later
  // save reached the disk.
  flowers() = 7;
  finishTheDay(*game);
  EXPECT_THAT(game->textOf("WriteFailure"), HasSubstr("could not be saved"));
  EXPECT_THAT(playtest::audit(), testing::IsEmpty());

  diskIsFull = false;
  finishTheDay(*game);
  EXPECT_FALSE(game->isShown("WriteFailure"));
  EXPECT_FALSE(relaunch());
  EXPECT_EQ(flowers(), 7);
}

class DamagedFile : public LateProfile, public testing::WithParamInterface<std::string> {
 protected:
  static const std::string& file() { return GetParam(); }
  // The prices are an .es3 file too, but damage to them leaves the latest flowers in place.
  static bool holdsProgress() { return file().ends_with(".es3") && file() != kPrices; }

  // Whatever is given up is kept, and the player is told.
  void expectRecovery(const Damage& damage) {
    inflict(file(), damage);
    const bool isTold = relaunch();
    // Both ways: no recovery is shown without a folder put aside, and none is put aside in
    // silence.
    EXPECT_EQ(isTold, profile.has("set-aside-1"));
    // Under another key the saves are another player's, and it is they that are put aside.
    const bool hasNewKey = damage.name.starts_with("/s_LoadKey = \"");
    if (isTold && damage.text) {
      EXPECT_TRUE(isSetAside(hasNewKey ? sound.at("UserData.es3") : *damage.text));
    }
    if (host().saves.fallBackReason()) {
      EXPECT_EQ(flowers(), kEarlierFlowers);
    }
    // A file without progress must not cost the player the latest save.
    if (!holdsProgress() && !hasNewKey) {
      EXPECT_EQ(flowers(), kLastFlowers);
    }
    expectConsistentRecords();
  }

  bool isSetAside(const std::string& text) const {
    return testing::Value(profile.snapshot(), Contains(Pair(StartsWith("set-aside"), text)));
  }

  void playOnEveryScreen() {
    // Each call uses the next seed, so the mutations are not all played alike.
    playtest::Monkey monkey(*game, setup.seed++);
    for (int number = 0; number < screen::kCount; ++number) {
      returnToTheDay(*game);
      // By its place, since the day may end and cover it at any moment.
      game->tap(game->rectOf(game->find(fmt::format("BottomBar/Tab{}", number))).center());
      monkey.act(30);
    }
    game->draw();
    finishTheDay(*game);
  }
};

TEST_P(DamagedFile, ThatCannotBeReadIsRecoveredFrom) {
  for (const Damage& damage : wreckings(sound.at(file()))) {
    SCOPED_TRACE(damage.name);
    expectRecovery(damage);
    EXPECT_EQ(flowers(), holdsProgress() ? kEarlierFlowers : kLastFlowers);
    EXPECT_TRUE(saveProgress());
  }
  // The last recovered game was saved, so nothing is left to recover.
  EXPECT_FALSE(relaunch());

  if (!holdsProgress()) return;
  // Now there is nothing to fall back on: the launch has to refuse, name the file and leave the
  // folder as it was.
  sound.erase(kEarlierSaves);
  inflict(file(), {"with no earlier save", "{"});
  const auto before = profile.snapshot();
  EXPECT_THAT([&] { relaunch(); },
              ThrowsMessage<NoUsableSave>(AllOf(HasSubstr(file()), HasSubstr("Repair"))));
  EXPECT_EQ(profile.snapshot(), before);
}

// A value that the game accepts must be one that it can play with, save, and load again. One that
// names a row which the tables lack may as well come from other tables: the launch then stops, and
// changes nothing.
TEST_P(DamagedFile, WithAWrongValueIsRecoveredFromOrPlayedWith) {
  const std::vector<Damage> damages = mutations(sound.at(file()));
  const int count = static_cast<int>(damages.size());
  const int tried = sized(std::min(count, 24), count);
  RecordProperty("mutations", tried);
  for (int number = 0; number < tried; ++number) {
    // Takes the middles of equal spans of the list. Of 100 damages and 24 tries, tries 0, 1 and 23
    // take 2, 6 and 97; when all are tried, the index is the number itself.
    const Damage& damage = damages[(2 * number + 1) * count / (2 * tried)];
    SCOPED_TRACE(damage.name);
    // Exceptions other than the one caught inside fail the test under the damage's name, and the
    // loop goes on.
    EXPECT_NO_THROW({
      try {
        expectRecovery(damage);
        // After a fallback the wrong value is gone, so there is nothing of it to play with.
        if (!host().saves.fallBackReason()) {
          playOnEveryScreen();
          EXPECT_FALSE(relaunch());
        }
      } catch (const tables::SaveDisagreesWithTables&) {
        close();
        auto inflicted = sound;
        // emplace does not replace an entry, so the sound text has to go first.
        inflicted.erase(file());
        if (damage.text) inflicted.emplace(file(), *damage.text);
        EXPECT_EQ(profile.snapshot(), inflicted);
      }
    });
    EXPECT_THAT(log.takeErrors(), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(, DamagedFile,
                         testing::Values("UserData.es3", "StoreData.es3", "KingdomData.es3",
                                         "StorageData.es3", kPrices, "ClerkData.es3",
                                         "OfficeData.es3", "Notice.es3", "Tutorial.es3",
                                         "InfoReadData.es3", "IAP.es3", kPreferences,
                                         "preferences-spare.json", "save-index.json",
                                         "purchases.json", "leaderboard.json"),
                         [](const auto& run) {
                           // Test names take letters, digits and underscores only, so
                           // "save-index.json" becomes "saveindex".
                           std::string name = run.param.substr(0, run.param.find('.'));
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace farshore
