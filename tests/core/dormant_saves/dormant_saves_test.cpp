/*
 * Covers the encrypted local save, the price lists kept with it and the loading of remote kingdom
 * records. A save line is a random initial block followed by AES-128-CBC ciphertext, all in
 * Base64; tests write such lines, or damaged ones, to the file and read them through a fresh
 * component. Loading tries the main file, then its backup with a B after the name, then settles
 * for the default. The openssl program has to be on the path for one test, which proves the format
 * from both sides.
 */
#include <cstdio>

#include "core/dormant_saves/encrypted_save.hpp"
#include "core/dormant_saves/remote_records.hpp"
#include "core/hub/data_manager.hpp"
#include "economy/data/item_data.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "platform/storage/cipher.hpp"
#include "support/game_fixture.hpp"

namespace farshore {
namespace {

using LocalSave = ReadSaveDataComponent;

constexpr const char* kFile = "KBZQsystemData1";
constexpr const char* kKey = "a key that is longer than a block";

class DormantSaves : public GameTest {
 protected:
  // The key has to be in the settings before start().
  DormantSaves() {
    setup.game.settings.localSaveKey = kKey;
    start();
  }

  // Builds the text that a sound file would hold, under any key, so that tests can place files
  // without the component's own writer.
  static std::string lineFor(int category, const std::string& key = kKey) {
    return LocalSave::Encrypt(printJson(toJson(Class_LocalSaveSystem{true, {{category, true}}})),
                              key);
  }

  // The category that a fresh component finds, or 0 for the default.
  static int loadedCategory() {
    // A new component each time, so nothing from an earlier load can pass for a result. The flag
    // and the list are checked against each other, because a default record must also report that
    // nothing was loaded.
    LocalSave save;
    save.set_loadSaveData();
    const auto& parts = save._LocalSaveData1.list_TutorialPartEnd;
    EXPECT_EQ(save.isSaveData.at(0), !parts.empty());
    return parts.empty() ? 0 : parts.front().int_tUiCategory;
  }
};

TEST_F(DormantSaves, ARecordComesBackAndTheKeyStaysOutOfTheLog) {
  LocalSave().save_LoadData(Class_LocalSaveSystem{true, {{7, true}}}, kFile);
  EXPECT_THAT(profile.read(kFile), testing::Not(testing::HasSubstr("Tutorial")));
  EXPECT_EQ(loadedCategory(), 7);
  EXPECT_TRUE(log.hasLogged("KBZQsystemData1 exists : True"));
  // Looks for just the beginning of the key, so even a shortened one in the log would be found.
  EXPECT_FALSE(log.hasLogged("a key that"));
}

TEST_F(DormantSaves, ADamagedFileGivesItsBackupOrElseTheDefault) {
  const std::string sound = lineFor(1);
  std::string badPadding = decodeBase64(sound);
  // Flips a bit in the last byte of the block before the last. In CBC this flips the same bit in
  // the last plain byte, which holds the padding length of 1 to 16; with 0x40 added it is at least
  // 65 and cannot be valid.
  badPadding[badPadding.size() - kAesBlockSize - 1] ^= 0x40;

  // Twelve Base64 characters are nine bytes, less than the 16 of the initial block. The last entry
  // decrypts perfectly but is a list where a record is expected.
  for (const std::string& damaged :
       {lineFor(1, "another key"), std::string("not Base64!"), encodeBase64(badPadding),
        sound.substr(0, sound.size() / 2), sound.substr(0, 12), std::string(),
        LocalSave::Encrypt("[1, 2]", kKey)}) {
    profile.write(kFile, damaged);
    profile.write(fmt::format("{}B", kFile), lineFor(2));
    EXPECT_EQ(loadedCategory(), 2) << damaged;
    profile.write(fmt::format("{}B", kFile), damaged);
    EXPECT_EQ(loadedCategory(), 0) << damaged;
  }
}

TEST_F(DormantSaves, OpenSslAndTheSaveReadEachOther) {
  const auto hex = [](std::string_view bytes) {
    // The bytes go through unsigned char so that those above 127 print as two digits and not as
    // negative numbers.
    return fmt::format("{:02x}",
                       fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), ""));
  };
  const auto openssl = [&](const char* direction, std::string_view key, std::string_view vector,
                           const char* in, const char* out) {
    const std::string command =
        fmt::format("openssl enc {} -aes-128-cbc -K {:0<32} -iv {} -in '{}' -out '{}'", direction,
                    hex(key), hex(vector), (profile / in).string(), (profile / out).string());
    return std::system(command.c_str());
  };

  // A short key is padded with zeros.
  const std::string bytes = decodeBase64(LocalSave::Encrypt("먼 바닷가 Farshore", "short"));
  profile.write("cipher", bytes.substr(kAesBlockSize));
  ASSERT_EQ(openssl("-d", "short", bytes.substr(0, kAesBlockSize), "cipher", "plain"), 0);
  EXPECT_EQ(profile.read("plain"), "먼 바닷가 Farshore");

  // A long one is cut to a block.
  const std::string vector = secureRandomBytes(kAesBlockSize);
  profile.write("plain", "{\"AllTutorialEnd\": true}");
  ASSERT_EQ(
      openssl("-e", std::string_view(kKey).substr(0, kAesBlockSize), vector, "plain", "cipher"), 0);
  EXPECT_EQ(LocalSave::Decrypt(encodeBase64(vector + profile.read("cipher")), kKey),
            "{\"AllTutorialEnd\": true}");
}

TEST_F(DormantSaves, ThePriceListsRunBesideTheItemIds) {
  const auto& markets = hub().itemData->dic_dic_ItemCostDatas;
  Class_LocalSaveSales sales;
  sales.initialize_SaveItemCostDatas(markets);
  ASSERT_EQ(sales.orc_ItemCost.size(), sales.itemIDs.size());
  for (std::size_t i = 0; i < sales.itemIDs.size(); ++i) {
    // The lists run in parallel: entry i of a kingdom's prices belongs to entry i of itemIDs, and
    // its last price is the current one.
    EXPECT_EQ(sales.orc_ItemCost[i].lCD.back(),
              toString(markets.at(tKingdomTribe::orc).at(sales.itemIDs[i]).nowCost));
  }
}

TEST_F(DormantSaves, RemoteDistrictsCountFromZeroInEachKingdom) {
  constexpr int kLamp = static_cast<int>(tKingdomProp::lamp);
  KingdomDataComponent& kingdoms = *hub().kingdomData;
  const float likeAbilityBefore = kingdoms.district(tKingdomTribe::elf, 0).f_PropLikeAblility_Total;
  // The third record is the first for its kingdom and so lands in elf district 0, where its three
  // lamps raise the total. A count running over the whole list would put it in district 2.
  kingdoms.set_FbDataLoad_districtData({{1, true, {}}, {1, true, {}}, {2, true, {{kLamp, 3}}}});
  kingdoms.set_FbDataLoad_kingdomData({{2, static_cast<int>(tActiveCheck::unlock), true, 5}});

  EXPECT_TRUE(kingdoms.district(tKingdomTribe::human, 1).isDistrictOpen);
  EXPECT_GT(kingdoms.district(tKingdomTribe::elf, 0).f_PropLikeAblility_Total, likeAbilityBefore);
  EXPECT_EQ(kingdoms.kingdom(tKingdomTribe::elf).storageID, 5);
  EXPECT_ANY_THROW(kingdoms.set_FbDataLoad_districtData({}));
}

}  // namespace
}  // namespace farshore
