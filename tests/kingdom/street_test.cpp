/*
 * Checks what surrounds the guests in the street: paging between districts, bought facilities, the
 * plots of the stores, the thief and lost articles. The tests change the kingdom's data or tap the
 * screen, then look at the named nodes, the wallet and whether the day still runs. Many of them
 * turn on the pause, since purchases are shown on resume and a caught thief can stop the day until
 * the bounty is collected.
 */
#include "kingdom/view/street.hpp"
#include "core/data/player_prefs.hpp"
#include "core/data/tuning.hpp"
#include "kingdom/street_fixture.hpp"
#include "kingdom/thief/thief_holder.hpp"
#include "platform/render/world_view.hpp"
#include "platform/ui/box_collider.hpp"
#include "support/game_state.hpp"

namespace farshore {
namespace {

using testing::EndsWith;
using testing::IsEmpty;

class Scenery : public StreetTest {
 protected:
  SpriteRenderer& picture(std::string_view name) { return game->find(name).get<SpriteRenderer>(); }

  // Refills the wallet before each purchase, so that the price does not matter, and passes the
  // level the facility has now. Calling it twice therefore buys two levels.
  static void buy(tKingdomProp facility, int district) {
    wallet().Goods_GoldCoin = pow(BigInt(10), 20);
    KingdomDataComponent& data = *hub().kingdomData;
    data.set_PropLvUp_orOpen(kHuman, district, facility,
                             data.district(kHuman, district).dic_PropLv.at(facility));
  }

  // Counts the reward sounds since the record was last cleared.
  long fanfares() const {
    return std::ranges::count_if(game->audio.played(), [](const auto& played) {
      return played.clip.find("autoReward") != std::string::npos;
    });
  }
};

TEST_F(Scenery, PagingOffersTheVisaAtAnEndUntilEveryDistrictIsOpenAndThenWraps) {
  start();
  const auto turn = [](int side) { return kingdoms().swtich_District(kHuman, side); };
  hub().kingdomData->update_KingdomData(kHuman, 1);
  // The view is at the first of two open districts, so there is nothing further back and the visa
  // is offered instead of wrapping.
  EXPECT_EQ(turn(KingdomManager::kPageBack), KingdomManager::kNoDistrict);
  EXPECT_TRUE(game->isShown("VisaPanel"));
  EXPECT_EQ(turn(KingdomManager::kPageForward), 1);
  EXPECT_EQ(turn(KingdomManager::kPageForward), KingdomManager::kNoDistrict);
  EXPECT_THAT(picture("human/Landscape").sprite.picture->path, EndsWith("landscape11"));
  EXPECT_FALSE(game->isShown("human/Counter"));
  EXPECT_EQ(kingdoms().swtich_District(tKingdomTribe::orc, KingdomManager::kPageForward),
            KingdomManager::kNoDistrict);

  hub().kingdomData->update_KingdomData(kHuman, 2);
  hub().kingdomData->update_KingdomData(kHuman, 3);
  // A refused turn leaves the view where it was: from district 1, back leads to 0. With four
  // districts open, the next turn back wraps to 3 and forward from there to 0.
  EXPECT_EQ(turn(KingdomManager::kPageBack), 0);
  EXPECT_EQ(turn(KingdomManager::kPageBack), 3);
  EXPECT_EQ(turn(KingdomManager::kPageForward), 0);
}

TEST_F(Scenery, FacilitiesBoughtInThePauseFlashInOnceOnResumeAtTheirLastLevel) {
  start();
  hub().kingdomData->update_KingdomData(kHuman, 1);
  // Tapping a plot stops the day, which is what makes the purchases below fall into a pause.
  game->tap("human/Plot1");
  ASSERT_FALSE(dayRuns());
  buy(tKingdomProp::lamp, 0);
  buy(tKingdomProp::lamp, 0);
  // Bought for the district out of view, so it must not appear on resume but only after paging
  // there.
  buy(tKingdomProp::fence, 1);
  EXPECT_FALSE(game->isShown("human/Scenery/Lamp"));

  game->audio.forgetPlayed();
  game->back();
  // Two lamp levels and a fence were bought, yet the resume sounds a single fanfare and shows the
  // lamp at level 2 straight away.
  EXPECT_EQ(fanfares(), 1);
  EXPECT_EQ(game->findAll("human/Scenery/Lamp").size(), 7U);
  EXPECT_FALSE(game->isShown("human/Scenery/Fence"));
  const SpriteRenderer& lamp = picture("human/Scenery/Lamp");
  EXPECT_THAT(lamp.sprite.picture->path, EndsWith("lamp2"));
  EXPECT_GT(lamp.flash, 0.9);
  EXPECT_NEAR(playUntil([&] { return lamp.flash == 0; }), 1.5, 0.1);

  // A second pause without purchases must not repeat the celebration.
  sales().set_Pause();
  sales().set_notPause();
  EXPECT_EQ(fanfares(), 1);
  page(KingdomManager::kPageForward);
  EXPECT_TRUE(game->isShown("human/Scenery/Fence"));
  EXPECT_FALSE(game->isShown("human/Scenery/Lamp"));
}

TEST_F(Scenery, LeavingTheScreenDuringAFlashLeavesNoFacilityWhite) {
  start();
  game->tap("human/Plot1");
  buy(tKingdomProp::floor, 0);
  game->back();
  // Leaves the sales screen right after the resume, while the floor is still flashing. On return,
  // neither the white nor a changed scale may be left behind.
  game->tap("BottomBar/Tab0");
  game->skipIntroductions();
  game->tap("BottomBar/Tab2");
  game->wait(2);
  EXPECT_EQ(picture("human/Scenery/Floor").flash, 0);
  EXPECT_EQ(picture("human/Scenery/Floor").node().scale, (Vec2{1, 1}));
}

TEST_F(Scenery, StoresTakePlotsAsTheyOpenAndByIdAfterARelaunch) {
  start();
  putGoodsOnStand();
  game->tap("human/Plot1");
  StoreDataComponent& stores = *hub().storeDataComponent;
  // Store 102 opens before 101, so it takes the second plot and 101 the third. After the relaunch
  // the plots go by number: 101 stands on the second, and 102, with its level 2, on the third.
  stores.set_openNewStore(kFirstStore + 2);
  stores.dic_myStoreData.at(kFirstStore + 2).storeLvID = 2;
  // The level was written straight into the data, so the street has to be told to redraw the
  // store.
  kingdoms().update_StoreLv(kHuman, 0, kFirstStore + 2);
  EXPECT_FALSE(game->isShown("human/Plot2/StoreLevel1"));
  EXPECT_EQ(game->findAll("human/Plot2/StoreLevel2/Good").size(), 6U);
  EXPECT_EQ(game->findAll("human/Plot1/Clerk").size(), 1U);
  EXPECT_FALSE(game->isShown("human/Plot2/Clerk"));
  stores.set_openNewStore(kFirstStore + 1);
  EXPECT_TRUE(game->isShown("human/Plot3/StoreLevel1"));
  EXPECT_FALSE(game->isShown("human/VacantLot"));

  sales().set_stopDisplaying(kFirstEntry);
  EXPECT_FALSE(game->isShown("human/Plots/Good"));
  // Without saving first, the relaunch would not know the two new stores.
  saveProgress();
  start();
  EXPECT_TRUE(game->isShown("human/Plot2/StoreLevel1"));
  EXPECT_TRUE(game->isShown("human/Plot3/StoreLevel2"));
}

TEST_F(Scenery, PlotsTakeNoTapInAClosedKingdomOrDuringThePause) {
  start();
  EXPECT_FALSE(game->isShown("elf/VacantLot"));
  // A tap that was accepted would stop the day, as it does on an open plot.
  game->tap("elf/Plot1");
  EXPECT_TRUE(dayRuns());
  sales().set_Pause();
  game->tap("human/Plot1");
  EXPECT_FALSE(game->isShown("TownPanel"));
  sales().set_notPause();
  game->tap("human/Plot1");
  EXPECT_TRUE(game->isShown("TownPanel"));
}

class Thief : public StreetTest {
 protected:
  void catchThief() {
    playUntilShown("human/Thief");
    // Lets him come well into view. An uncaught thief stays for more than 3 seconds, so he is
    // still there to be tapped.
    game->wait(2);
    game->tap("human/Thief");
  }

  // The shipped bounties for the first and the last of the twelve licences.
  static constexpr std::int64_t kFirstBounty = 320'000;
  static constexpr std::int64_t kLastBounty = 14'000'000'000'000;
};

TEST_F(Thief, WhoGetsAwayPaysNothing) {
  start();
  const BigInt gold = wallet().Goods_GoldCoin;
  playUntilShown("human/Thief");
  // Nobody taps him, so he disappears by himself.
  EXPECT_GT(playUntil([&] { return !game->isShown("human/Thief"); }), 3);
  EXPECT_EQ(wallet().Goods_GoldCoin, gold);
  EXPECT_FALSE(game->isShown("GoodsBalloon"));
}

TEST_F(Thief, IsPaidForOnTheWantedPageUntilThePlayerTicksItAway) {
  start();
  const BigInt gold = wallet().Goods_GoldCoin;
  catchThief();
  EXPECT_FALSE(dayRuns());
  EXPECT_FALSE(game->isShown("human/Thief"));
  // Catching him only opens the page; the gold is paid on collecting.
  EXPECT_EQ(wallet().Goods_GoldCoin, gold);
  EXPECT_THAT(playtest::audit(), IsEmpty());

  // Once ticked, the next catch pays at once and leaves the day running, with a balloon in place
  // of the page.
  game->tap("WantedPage/SkipPage");
  game->tap("WantedPage/Collect");
  EXPECT_TRUE(dayRuns());
  EXPECT_EQ(wallet().Goods_GoldCoin, gold + kFirstBounty);

  catchThief();
  EXPECT_TRUE(dayRuns());
  EXPECT_TRUE(game->isShown("GoodsBalloon"));
  EXPECT_EQ(wallet().Goods_GoldCoin, gold + kFirstBounty * 2);

  // Turning the setting on again brings the page back, and its tick has to be cleared to match.
  playerPrefsManager::Instance().set_PlayerPrefs_Bool(tPlayerPrefs::b_SeeThiefPage, true);
  catchThief();
  EXPECT_FALSE(game->find("WantedPage/SkipPage").get<Toggle>().isOn());
}

TEST_F(Thief, BountyWaitsWhileThePlayerBuysItsFourfoldInTheShop) {
  start();
  const BigInt gold = wallet().Goods_GoldCoin;
  // Set before the catch, so that the bounty belongs to the highest licence.
  wallet().tradeLicenseLv = 13;
  catchThief();
  EXPECT_EQ(game->textOf("WantedPage/Bounty"), "14d");

  game->tap("WantedPage/BountyOffer");
  game->skipIntroductions();
  // Stands in for the purchase. The caught bounty must still be waiting on return and be paid
  // fourfold.
  wallet().update_ScaleBounty(true);
  game->tap("BottomBar/Tab2");
  EXPECT_FALSE(dayRuns());
  EXPECT_EQ(game->textOf("WantedPage/Bounty"), "14dx4");
  EXPECT_FALSE(game->isShown("WantedPage/BountyOffer"));

  game->tap("WantedPage/Collect");
  EXPECT_TRUE(dayRuns());
  EXPECT_EQ(wallet().Goods_GoldCoin, gold + BigInt(kLastBounty) * 4);
}

// He slips along the foot of the human strip, mostly over the elf strip below, where its clip
// hides him.
TEST_F(Thief, IsCaughtOnlyWhereHeCanBeSeen) {
  start();
  const BigInt gold = wallet().Goods_GoldCoin;
  const auto stripOf = [](tKingdomTribe tribe) {
    const Node& kingdom = kingdoms().dic_KingdomComponent.at(tribe)->node();
    return kingdom.worldTransform().bounds(*kingdom.get<SortingGroup>().clip);
  };
  const Rect strip = stripOf(kHuman);
  // Puts his feet 40 street units below the lower edge of the human strip, so that his body
  // reaches across the border.
  const float feet = strip.y - street::extent(0, 40).y;
  kingdoms().node().get<thiefComponent>().active_Thief({strip.center().x, feet},
                                                       {strip.right(), feet}, humans().node());
  game->wait(1);

  const auto onScreen = [](const Rect& inWorld) { return camera().toScreen().bounds(inWorld); };
  const float border = onScreen(strip).bottom();
  // He keeps moving, so his box is measured again for every use.
  const auto thief = [&] {
    return onScreen(game->find("human/Thief").get<BoxCollider>().worldBounds());
  };
  // His box must reach more than 20 pixels past the border on both sides. The taps 10 pixels below
  // and above it then both hit the box, and only the clip tells them apart.
  ASSERT_LT(thief().y, border - 20);
  ASSERT_GT(thief().bottom(), border + 20);
  const auto below = [&] { return Vec2{thief().center().x, border + 10}; };
  ASSERT_TRUE(onScreen(stripOf(tKingdomTribe::elf)).contains(below()));

  game->tap(below());
  EXPECT_TRUE(game->isShown("human/Thief"));
  EXPECT_FALSE(game->isShown("WantedPage"));
  EXPECT_FALSE(game->isShown("TownPanel"));
  EXPECT_TRUE(dayRuns());
  EXPECT_EQ(wallet().Goods_GoldCoin, gold);

  game->tap(Vec2{thief().center().x, border - 10});
  EXPECT_FALSE(game->isShown("human/Thief"));
  EXPECT_TRUE(game->isShown("WantedPage"));
  EXPECT_FALSE(dayRuns());
}

class LostArticles : public StreetTest {
 protected:
  LostArticles() {
    // Leaves a single possible find: the first row has probability 0, so every article is the posy
    // worth 4 flowers. The table must be in place before start().
    tables.overlay("lostArticle",
                   "name\tamount\tprobability\ttGoods\nstring\tint\tint\ttGoods\n"
                   "never\t9\t0\tdia\nposy\t4\t1\tflower\n");
  }

  void awaitArticle() {
    start();
    // Opens a second district, so that the tests can page away and back.
    hub().kingdomData->update_KingdomData(kHuman, 1);
    flowers = wallet().Goods_Flower;
    EXPECT_GT(playUntilShown("LostArticle"), 22);
    // With the day's clock stopped, neither the thief nor the report gets in the way.
    sales().hide();
    game->wait(0.4F);
  }

  // Presses 60 pixels off the article and releases on it, which makes a drag across the ground and
  // not a tap.
  void sweep() {
    const Vec2 article = playtest::Driver::rectOf(game->find("LostArticle")).center();
    game->runtime().input.press(article + Vec2{0, 60});
    game->runtime().input.release(article);
  }

  // The balance before any article was picked up, against which the payments are compared.
  int flowers = 0;
};

TEST_F(LostArticles, OneInFlightIsNotDrawnAgainAndPaysOnce) {
  awaitArticle();
  sweep();
  // The article has been swept up but is still on its way and not yet paid. Paging redraws the
  // district at just this moment, and must not lay the article down again.
  game->wait(0.1F);
  page(KingdomManager::kPageForward);
  page(KingdomManager::kPageBack);
  EXPECT_FALSE(game->isShown("LostArticle"));
  EXPECT_EQ(wallet().Goods_Flower, flowers);

  game->wait(3);
  // Exactly 4 more: the article paid once in spite of the paging.
  EXPECT_EQ(wallet().Goods_Flower, flowers + 4);
  page(KingdomManager::kPageForward);
  page(KingdomManager::kPageBack);
  EXPECT_FALSE(game->isShown("LostArticle"));
}

TEST_F(LostArticles, LieWhereTheyFellUntilTheirDistrictHasAStore) {
  awaitArticle();
  page(KingdomManager::kPageForward);
  game->wait(0.4F);
  // Without a store in this district, the sweep has no effect and the article stays on the ground.
  sweep();
  game->wait(2);
  EXPECT_EQ(wallet().Goods_Flower, flowers);

  // With a store in district 1, the same sweep now collects the article.
  kingdoms().update_unlock_store(kHuman, 1, 110);
  sweep();
  game->wait(2);
  EXPECT_FALSE(game->isShown("LostArticle"));
  EXPECT_EQ(wallet().Goods_Flower, flowers + 4);
}

}  // namespace
}  // namespace farshore
