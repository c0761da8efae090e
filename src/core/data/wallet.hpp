#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/prelude.hpp"
#include "platform/storage/save_store.hpp"

namespace farshore {

// The player's wallet and counters. Every change of a shown amount redraws its counter on the HUD;
// saving is left to whoever made the change.
class StartingVariableDataComponent : public Component {
 public:
  static constexpr const char* FileName_UserSaveData = "UserData.es3";

  BigInt Goods_GoldCoin;
  BigInt Goods_YesterDayBuyMoney;
  BigInt Goods_TodayBuyMoney;
  float Goods_RedDia = 0;
  int tradeLicenseLv = 0;
  int Goods_Flower = 0;
  std::uint64_t MorvastelDate = 0;  // Trading days ended.
  std::string NickName = "none";
  bool NoAds = false;
  bool ScalseBounty = false;

  void check_isStartInitialize();
  void load_ESdata();
  void save_Initiallize_ESdata();
  void Update_ESdata();

  void set_NickName(const std::string& nickName);
  void update_bNoAds(bool isNoAds);
  void update_ScaleBounty(bool isScaleBounty) { ScalseBounty = isScaleBounty; }
  void set_LicenseLv(int Lv) { tradeLicenseLv = Lv; }
  void update_TradeLicenseLvUP(int itemID);
  // The myth-relic licence gives nothing beyond its level.
  void update_MythRelicLicense_Buy() {}

  // The income of a sale, at the price in that tribe's market.
  void add_GoldCoin_UpdateFixedUi_Top(tKingdomTribe t_kingdomTribe, int storageID, int itemAmount);
  void add_GoldCoin_UpdateFixedUi_Top(const BigInt& itemCost, std::uint64_t itemAmount);
  void add_GoldCoin_UpdateFixedUi_Top(const BigInt& itemCost);
  // Takes what there is, without asking whether it is enough.
  void abs_GoldCoin_UpdateFixedUi_Top(const BigInt& itemCost, std::uint64_t itemAmount);
  // Pays, or raises the alert that gold is short.
  bool abs_GoldCoin_CheckPossible(const BigInt& itemCost);
  // The reward for a caught thief at the present licence level, bounty included.
  BigInt thiefReward() const;
  void add_ThiefReward_GoldCoin();

  // A short payment of diamonds or flowers answers false; the alert is the caller's to raise.
  void add_Dia_UpdateFixedUi_Top(float diaCount);
  bool abs_Dia_UpdateFixedUi_Top(int diaCount);
  void add_testDia_100() { Goods_RedDia += 100; }
  void add_Flower_UpdateFixedUi_Top(int flowerCount);
  bool abs_Flower_UpdateFixedUi_Top(int flowerCount);

  void add_MorvastelDate();
  std::string return_TodayBuyMoney() const;
  // Also rolls today's income over into yesterday's.
  std::string return_TodayYesterDayBuyMoneyComparedPercent();

  void load_FbGoldCoin(std::string_view text) { Goods_GoldCoin = parseBigInt(text); }
  void load_FbYerterdayBuyMoney(std::string_view text) {
    Goods_YesterDayBuyMoney = parseBigInt(text);
  }
  void load_FbDia(float dia) { Goods_RedDia = dia; }
  void load_FbFlower(int flower) { Goods_Flower = flower; }
  void load_FbMorvastelDate(std::uint64_t date) { MorvastelDate = date; }

 private:
  void seedFromTable();
  void readValues();
  SaveFile& file();
  void changeGold(const BigInt& change);

  SaveFile* ES_UserSaveData = nullptr;
  bool isStartInitialize = false;
};

}  // namespace farshore
