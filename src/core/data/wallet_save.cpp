// The wallet's starting values and its save file.

#include <cmath>
#include <optional>
#include <string>

#include "core/data/player_prefs.hpp"
#include "core/data/profile_key.hpp"
#include "core/data/table_rules.hpp"
#include "core/data/wallet.hpp"
#include "platform/storage/save_file.hpp"
#include "tables/core_and_simulation/goods_tables.hpp"
#include "tables/core_and_simulation/settings_tables.hpp"

namespace farshore {
namespace {

constexpr const char* fKey_GoldCoin = "GoldCoin";
constexpr const char* fKey_YesterDayBuyMoney = "YesterDayMoney";
constexpr const char* fKey_RedDia = "RedDia";
constexpr const char* fKey_LicenseLv = "LicenseLv";
constexpr const char* fKey_Flower = "Flower";
constexpr const char* fKey_MorvastelDate = "MorvastelDate";
constexpr const char* fKey_NickName = "NickName";
constexpr const char* fKey_IsNoAdsItem = "NoAdsItem";
constexpr const char* fKey_IsScaleBounty = "ScaleBounty";

template <class Value>
void readIfPresent(const SaveFile& file, const char* key, Value& field) {
  if (file.has(key)) field = file.get<Value>(key);
}

template <class Amount>
void readAmount(const SaveFile& file, const char* key, Amount& field) {
  readIfPresent(file, key, field);
  if (field < 0) throw file.damaged(key, "is below zero");
}

// The name last given on the first-run page, if the preferences still hold one.
std::optional<std::string> givenNickname() {
  auto& preferences = playerPrefsManager::Instance();
  if (!preferences.check_HasKey(tPlayerPrefs::s_NickName)) return std::nullopt;
  std::string name = preferences.get_PlayerPrefs_String(tPlayerPrefs::s_NickName);
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace

void StartingVariableDataComponent::check_isStartInitialize() {
  if (isStartInitialize) return;
  seedFromTable();
  load_ESdata();
  isStartInitialize = true;
}

// The launch has checked the row.
void StartingVariableDataComponent::seedFromTable() {
  const auto start = D_StartingVariableIndex::GetEntity(0);
  tradeLicenseLv = start.f_ItemLicenseLV();
  Goods_GoldCoin = parseBigInt(start.f_GoldCoin());
  Goods_RedDia = static_cast<float>(start.f_RedDia());
  Goods_Flower = start.f_iFlower();
}

void StartingVariableDataComponent::load_ESdata() {
  const std::optional<std::string> given = givenNickname();
  if (!file().exists()) {
    // After a file was set aside, only the preferences still know the player's name.
    if (given) NickName = *given;
    return save_Initiallize_ESdata();
  }

  readValues();
  // Lost preferences bring the first-run pages back over saves that remain. The progress is kept,
  // and the name typed there is the player's from now on, in the file too.
  if (given && *given != NickName) {
    NickName = *given;
    Update_ESdata();
  }
}

void StartingVariableDataComponent::readValues() {
  const SaveFile& saved = file();
  readAmount(saved, fKey_GoldCoin, Goods_GoldCoin);
  readAmount(saved, fKey_YesterDayBuyMoney, Goods_YesterDayBuyMoney);
  readAmount(saved, fKey_RedDia, Goods_RedDia);
  readIfPresent(saved, fKey_LicenseLv, tradeLicenseLv);
  readAmount(saved, fKey_Flower, Goods_Flower);
  readIfPresent(saved, fKey_MorvastelDate, MorvastelDate);
  readIfPresent(saved, fKey_NickName, NickName);
  readIfPresent(saved, fKey_IsNoAdsItem, NoAds);
  readIfPresent(saved, fKey_IsScaleBounty, ScalseBounty);

  if (!std::isfinite(Goods_RedDia)) throw saved.damaged(fKey_RedDia, "is no amount");
  if (tradeLicenseLv < 1) throw saved.damaged(fKey_LicenseLv, "is no licence level");
  // Licences removed from the tables take the levels they led to with them.
  if (tradeLicenseLv > highestTradeLicenceLevel()) {
    throw tables::SaveDisagreesWithTables(FileName_UserSaveData,
                                          fmt::format("trade licence level {}", tradeLicenseLv),
                                          D_ItemInfo::MetaDefault().file());
  }
}

void StartingVariableDataComponent::save_Initiallize_ESdata() {
  stampProfileKey(file());
  Update_ESdata();
}

void StartingVariableDataComponent::Update_ESdata() {
  SaveFile& saved = file();
  saved.set(fKey_GoldCoin, Goods_GoldCoin);
  saved.set(fKey_YesterDayBuyMoney, Goods_YesterDayBuyMoney);
  saved.set(fKey_RedDia, Goods_RedDia);
  saved.set(fKey_LicenseLv, tradeLicenseLv);
  saved.set(fKey_Flower, Goods_Flower);
  saved.set(fKey_MorvastelDate, MorvastelDate);
  saved.set(fKey_NickName, NickName);
  saved.set(fKey_IsNoAdsItem, NoAds);
  saved.set(fKey_IsScaleBounty, ScalseBounty);
  saved.sync();
}

SaveFile& StartingVariableDataComponent::file() {
  if (!ES_UserSaveData) ES_UserSaveData = &openOwnSave(FileName_UserSaveData);
  return *ES_UserSaveData;
}

}  // namespace farshore
