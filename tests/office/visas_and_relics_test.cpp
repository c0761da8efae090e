/*
 * Follows purchases from the tap to the purse: visas paid in gold, the reward handed out after a
 * purchase, and relics paid in flowers. For visas and relics the purse is first set one short of
 * the price, to see that nothing is taken or given, and then to the exact price, to see it fall to
 * zero. The last test covers relics that cannot be bought at all.
 */
#include "core/data/read_only_data.hpp"
#include "core/hud/hud_manager.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/town_panel/town_fixture.hpp"
#include "tables/progression/relic_tables.hpp"

namespace farshore {
namespace {

using Visas = TownTest;
using PurchaseRewards = TownTest;
using Relics = TownTest;

TEST_F(Visas, OpenOneDistrictAfterAnotherAndAreSavedWithTheirReward) {
  constexpr tKingdomTribe kElf = tKingdomTribe::elf;
  start();
  // Read from the loaded item, so the test holds whatever the table asks.
  const BigInt price = hub().itemData->item(20200).bigI_BaseCost;
  gold() = price - 1;
  tap({"elf/BuyVisa", "VisaPanel/Buy"});
  expectAlert(alert::kGoldShort);
  // A refusal leaves everything in place, and the panel stays open so that Buy can be tapped again
  // below.
  EXPECT_FALSE(hub().kingdomData->kingdom(kElf).isOpen());
  EXPECT_EQ(gold(), price - 1);
  EXPECT_TRUE(game->isShown("VisaPanel"));
  EXPECT_FALSE(game->isShown("PurchaseReward"));

  gold() = price;
  tap({"VisaPanel/Buy"});
  EXPECT_EQ(gold(), 0);
  EXPECT_EQ(progressOf(quest::kElfKingdomOpened), 1);
  // Back must not throw the reward away: Receive is still there to be tapped afterwards.
  game->back();
  tap({"PurchaseReward/Receive", "elf/Next"});
  EXPECT_EQ(game->textOf("VisaPanel/Title"), "Willowbrook Visa");

  gold() = hub().itemData->item(20201).bigI_BaseCost;
  tap({"VisaPanel/Buy", "PurchaseReward/Receive"});
  EXPECT_EQ(progressOf(quest::kElfDistricts), 2);
  // Districts are counted from 0 here, so the second one is logged as 1.
  EXPECT_THAT(profile.read("analytics.log"), testing::HasSubstr("KingdomOpen_elf_1"));
  // The visa took the whole purse, so this gold came with the reward and must survive the
  // relaunch.
  const BigInt refund = gold();

  start();
  EXPECT_EQ(hub().kingdomData->return_OpenDistrictCount(kElf), 2);
  EXPECT_EQ(gold(), refund);
}

TEST_F(PurchaseRewards, FollowThePriceAndTheLicenceLevel) {
  tables.overlay("itemReward",
                 "name\tdia\texp\tcoin\ttItemPanelType\n"
                 "string\tint\tint\tint\ttItemPanelType\n"
                 "licence\t7\t10\t3\tlicense\n"
                 "visa\t9\t20\t3\thumanVisa\n");
  // Coins are paid for each full hundred of the price: 12345 gives 123 * 3 = 369, and 99 gives
  // none. Experience from the licence row grows with the level, 10 * (2 - 1) = 10 and 10 * (5 - 1)
  // = 40, while a visa pays its 20 at level 5 too. MythRelicLicense shares the licence row, and
  // orcVisa has no row and pays nothing.
  const struct {
    tItemPanelType purchase;
    int level;
    const char* price;
    float diamonds;
    float experience;
    int gold;
  } cases[] = {{tItemPanelType::license, 2, "12345", 7, 10, 369},
               {tItemPanelType::MythRelicLicense, 5, "99", 7, 40, 0},
               {tItemPanelType::humanVisa, 5, "200", 9, 20, 6},
               {tItemPanelType::orcVisa, 5, "200", 0, 0, 0}};
  start();
  for (const auto& bought : cases) {
    SCOPED_TRACE(enumName(bought.purchase));
    gold() = 0;
    wallet().Goods_RedDia = 0;
    wallet().tradeLicenseLv = bought.level;
    // The bank is not emptied between cases, so only the difference counts.
    const float experience = hub().officeData->banked(tGoods::exp);
    // Calls up the reward without a purchase, so the price only sets the coins and is not taken
    // from the purse.
    UI_FixedManager::Instance().active_ItemBuyReward(bought.purchase, bought.price);
    tap({"PurchaseReward/Receive"});
    EXPECT_EQ(gold(), bought.gold);
    EXPECT_EQ(wallet().Goods_RedDia, bought.diamonds);
    EXPECT_EQ(hub().officeData->banked(tGoods::exp) - experience, bought.experience);
  }
}

TEST_F(Relics, AreSoldForFlowersInTheCatalogueButNotInStorage) {
  start();
  const int price = hub().itemData->dic_FSrelicItem_infoData.at(30009).flowerCost;
  const auto& owned = hub().storageData->dic_FSrelicItem_userHave;
  wallet().Goods_Flower = price - 1;
  tap({"BottomBar/Tab1", "Wholesale/RelicsTab", "Relic30009/Price", "RelicOrderSheet/Buy"});
  expectAlert(alert::kFlowersShort);
  EXPECT_TRUE(owned.empty());
  EXPECT_EQ(wallet().Goods_Flower, price - 1);
  // The sheet stays open after the refusal, so the second attempt needs only one more tap.
  EXPECT_TRUE(game->isShown("RelicOrderSheet/Buy"));
  EXPECT_EQ(game->textOf("Relic30009/Buffs"), "Per guest : +6, Sale time : -0.4s");

  wallet().Goods_Flower = price;
  tap({"RelicOrderSheet/Buy"});
  expectAlert(alert::kDelivered);
  EXPECT_EQ(wallet().Goods_Flower, 0);

  // The storage opens the same sheet for an owned relic, but without the button to buy another.
  tap({"TopBar/Storage", "Storage/RelicsTab", "Storage/Relic30009/Price"});
  EXPECT_EQ(game->textOf("Storage/Relic30009/Owned"), "Owned: 1");
  EXPECT_TRUE(game->isShown("RelicOrderSheet"));
  EXPECT_FALSE(game->isShown("RelicOrderSheet/Buy"));
}

TEST_F(Relics, MythRelicsSpeakTheChosenLanguageAndAreNotForSale) {
  const auto relic = D_MythRelicInfo::GetEntity(1);
  // Emptied before the launch to show the fallback: the story then appears in Korean, while the
  // name stays Japanese.
  relic.f_sJpExplanation("");
  setup.deviceLanguage = "ja";
  start();
  tap({"BottomBar/Tab1", "MythRelicsTab", "MythRelic40002/Order"});
  expectAlert(alert::kMythRelicNotForSale);
  EXPECT_EQ(game->textOf("MythRelic40002/Name"), relic.f_sJpName());
  EXPECT_EQ(game->textOf("MythRelic40002/Story"), relic.f_sKoExplanation());
  EXPECT_EQ(game->textOf("MythRelic40002/Ending"), "エンディング2");
}

}  // namespace
}  // namespace farshore
