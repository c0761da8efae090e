/*
 * Plays the game through taps and waiting, and checks that the quests' progress follows from it.
 * One test has gold enough for everything and makes each quest move at least once; the other
 * starts with the ordinary purse, claims the first orders one after another and must be done
 * within ten minutes of game time. Both rest on playUntil(), which lets the days run until a
 * condition holds.
 */
#include "clerks/data/clerk_data.hpp"
#include "economy/data/storage_data.hpp"
#include "office/office_fixture.hpp"
#include "office/quests/quest_ids.hpp"
#include "tables/core_and_simulation/settings_tables.hpp"

namespace farshore {
namespace {

// In seconds: the limit for a single wait as well as for the whole of the first orders.
constexpr int kTenMinutes = 600;

// Quests as a player meets them: nothing here reports progress by hand.
class QuestsInPlay : public OfficeTest {
 protected:
  // Each tap may bring up something that has to be put away before the next.
  void taps(std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
      game->tap(name);
      game->skipIntroductions();
    }
  }

  void playUntil(const std::function<bool()>& done) {
    // Goes on while the day's end is on screen even if the condition already holds, so that the
    // next tap does not meet that panel. A condition that never comes true ends in a Failure
    // instead of an endless loop.
    for (int seconds = 0; !done() || game->isShown("DayEnd"); ++seconds) {
      if (seconds > kTenMinutes) throw playtest::Failure("it never happened");
      game->wait(1);
      game->tapIfShown("DayEnd/NextDay");
    }
  }

  // Where this ends depends on the item: Item10100 leads to a purchase reward, Item10101 to the
  // calculator.
  void beginOrder(const std::string& item) {
    goTo(screen::kWholesale);
    taps({item + "/Order", "Trend/Order", "Markets/human", "Markets/Next"});
  }

  void buyFirstLicence() {
    beginOrder("Item10100");
    taps({"PurchaseReward/Receive"});
  }

  void drawClerk() {
    goTo(screen::kClerks);
    taps({"DrawOne", "Reveal/Open"});
    // The button to close appears only some time after opening, so this waits up to ten seconds
    // for it.
    ASSERT_TRUE(game->waitUntil([this] { return game->isShown("Reveal/Close"); }, 10));
    taps({"Reveal/Close"});
  }

  // The storageID is the key of the goods in dic_StorageItemDatas, and the row to tap is named
  // after it.
  void display(const std::string& tribe, int storageID) {
    taps({"Stands/" + tribe + "/Display", fmt::format("Entry{}/Display", storageID)});
  }

  static BigInt progress(int id) { return office().dic_LongQuest.at(id).AccumulateQuestIndex; }
};

TEST_F(QuestsInPlay, EveryQuestHearsOfItsProgress) {
  // Set before the launch, so that the new game starts with enough for the licence, visas, stores
  // and clerk below.
  D_StartingVariableIndex::GetEntity(0).f_GoldCoin("9000000000000000");
  start();
  // A copy, not a reference, or the comparison at the end would hold the quests against
  // themselves.
  const auto before = office().dic_LongQuest;

  buyFirstLicence();
  drawClerk();
  goTo(screen::kSales);
  taps({"Stands/human/Town", "lamp/Raise", "PlotB/BuyStore", "StoreTabA", "StorePage/Upgrade",
        "TownPanel/Close"});

  // Taken after the draw, so the new clerk is included. Each kingdom but the human one uses up the
  // last key, so there must be at least as many clerks as such kingdoms.
  auto idleClerks = hub().clerkData->dic_MyClerk.keys();
  for (const auto kingdom : kKingdoms) {
    const std::string stand = "Stands/" + enumName(kingdom);
    if (kingdom != tKingdomTribe::human) {
      taps({stand + "/BuyVisa", "VisaPanel/Buy", "PurchaseReward/Receive", stand + "/Town",
            "PlotA/BuyStore", "StoreTabA", "Staff0/Hire",
            fmt::format("HireList/Clerk{}", idleClerks.back()), "TownPanel/Close"});
      idleClerks.pop_back();
    }
    display(enumName(kingdom), 0);
    // One sale has to be seen before the stand is stopped and moved on to its second district.
    playUntil([&] { return progress(quest::soldIn(kingdom)) > 0; });
    taps({stand + "/Stop", stand + "/Next", "VisaPanel/Buy", "PurchaseReward/Receive"});
    EXPECT_EQ(progress(quest::districtsOf(kingdom)), 2);
  }
  playUntil([] { return wallet().MorvastelDate > 0; });

  EXPECT_EQ(before.size(), 16);
  // Compared with the progress at the start and not with zero, which also covers a quest that
  // begins above zero.
  for (const auto& [id, quest] : before) EXPECT_NE(progress(id), quest.AccumulateQuestIndex) << id;
  EXPECT_EQ(progress(quest::kGoodsMoved), progress(quest::kSoldToHumans) +
                                              progress(quest::kSoldToElves) +
                                              progress(quest::kSoldToOrcs));
  // This quest follows the purse, so it must equal the gold now held and not the sum of all gold
  // earned.
  EXPECT_EQ(progress(quest::kGoldHeld), wallet().Goods_GoldCoin);
}

TEST_F(QuestsInPlay, DoingWhatTheTutorialSaysLeadsThroughTheFirstOrdersWithinTenMinutes) {
  const auto claim = [this](int id) {
    // The goal is awaited on the sales screen, where the day runs, and only then is the office
    // opened to collect.
    goTo(screen::kSales);
    playUntil([id] { return office().dic_LongQuest.at(id).isClaimable(); });
    openOffice();
    taps({fmt::format("Quest{}/Collect", id)});
  };
  start();
  display("human", 0);
  taps({"Stands/human/Town", "StoreTabA", "Staff1/Hire", "HireList/Clerk1", "TownPanel/Close"});
  buyFirstLicence();
  claim(quest::kLicenceRaised);
  claim(quest::kGoodsMoved);
  EXPECT_TRUE(game->isShown("Quest200"));

  goTo(screen::kSales);
  // Entry 0 is the stock put on display at the start; it leaves the storage once it is sold out.
  playUntil([] { return !hub().storageData->dic_StorageItemDatas.contains(0); });
  taps({"Stands/human/Town", "PlotB/BuyStore", "TownPanel/Close"});
  claim(quest::kStoreOpened);
  EXPECT_TRUE(game->isShown("Quest204"));

  // The second sales goal is more than the starting stock, so it takes an order.
  beginOrder("Item10101");
  const Rect slider = playtest::Driver::rectOf(game->find("Calculator/Slider"));
  // Dragged from the middle to the right end at the same height, which orders as much as the
  // slider allows.
  game->drag(slider.center(), {slider.right(), slider.center().y});
  taps({"Calculator/Buy"});
  // Sells the storage out one entry at a time, as the stand is given a new entry only after the
  // last one is gone.
  for (const int entry : hub().storageData->dic_StorageItemDatas.keys()) {
    goTo(screen::kSales);
    display("human", entry);
    playUntil([entry] { return !hub().storageData->dic_StorageItemDatas.contains(entry); });
  }
  claim(quest::kGoodsMoved);
  EXPECT_LT(game->clock.monotonicSeconds(), kTenMinutes);
}

}  // namespace
}  // namespace farshore
