/*
 * Plays the street of the human kingdom's first store in a running game and checks how guests walk
 * up, queue, trade, complain and leave. A guest is a number that moves from the idle pool to the
 * walkers, into a line and back to the pool, while the body under the same number is drawn where
 * the simulation says the guest is. Tests set the store's data first, then let the clock run
 * through playUntil until a state is reached, and compare the seconds taken or what is on screen.
 * Some tests skip the guests and call the display stand directly, to put a bar or balloon at a
 * chosen moment.
 */
#include <map>
#include <numeric>

#include "core/data/read_only_data.hpp"
#include "kingdom/guests/guest_body.hpp"
#include "kingdom/guests/guest_crowd.hpp"
#include "kingdom/street_fixture.hpp"
#include "kingdom/view/ingame_manager.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"

namespace farshore {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Slack in seconds for durations measured with playUntil. A change is noticed only when the
// condition is next polled, so a measured time can miss the exact one slightly.
constexpr double kFewFrames = 0.06;

// The kingdom has one set of bodies, keyed by guest number, which its districts share. A body
// therefore stands for the guest of that number in whichever district is in view.
const OrderedMap<int, peopleEntity*>& bodiesOf(const kingdomComponent& kingdom) {
  return kingdom.node().findInChildren<peopleControler>()->Dic_Character;
}

// Gives the tests short access to the first line of district 0 and to what is drawn for it, plus
// the two checks that tie guest numbers to bodies.
class Guests : public StreetTest {
 protected:
  // Asks the kingdom again on every call, so a condition polled by playUntil sees the line as it
  // is at that moment. The front of the vector is the guest being served.
  static const std::vector<int>& line() { return humans().standingGuests(0, 0); }
  static const std::vector<int>& walkers() { return humans().walkingGuests(0, 0); }

  // Returns at once if somebody already stands in line, so the guest may have been there for a
  // while. Tests that time a trade call it soon after start(), when the line is still empty.
  int nextHeadOfLine() {
    playUntil([] { return !line().empty(); });
    return line().front();
  }

  static bool carriesGood(int guest) {
    bool carries = false;
    // Visits shown parts only, so a good that is present in the body but hidden does not count as
    // carried.
    bodiesOf(humans()).at(guest)->node().forEachShown(
        [&](const Node& part) { carries |= part.name() == "Good"; });
    return carries;
  }

  // Collects the wordings of a category in the current language. A guest speaks one of them, so
  // tests look for the balloon's text in this list instead of expecting a fixed sentence.
  static std::vector<std::string> complaints(tUiCategory category) {
    std::vector<std::string> texts;
    for (const int number : hub().readOnlyData->dic_dic_UiLocalizeData.at(category).keys()) {
      texts.push_back(uiText(category, number));
    }
    return texts;
  }

  float barFill() { return game->find("Line0/Fill").get<Image>().fillAmount(); }

  // What a player sees of a bar or balloon: the plate that hangs from its point.
  Rect plateOf(std::string_view name) { return screenRect(*game->find(name).children().front()); }

  // Joins the guests in the street with the idle ones and expects exactly the numbers from 0 to
  // the count of bodies less one. With three bodies, street {2} and idle {1, 0} give {0, 1, 2} and
  // pass; a doubled 1 gives {0, 1, 1, 2} and a lost 1 gives {0, 2}, and both fail.
  static void expectEveryIdOnce(const kingdomComponent& kingdom, int district) {
    std::vector<int> ids = kingdom.guestsInStreet(district);
    std::ranges::copy(kingdom.idleGuests(district), std::back_inserter(ids));
    std::ranges::sort(ids);
    std::vector<int> all(bodiesOf(kingdom).size());
    std::iota(all.begin(), all.end(), 0);
    // A fatal assertion leaves this helper but not the test that called it, which is why the
    // caller wraps it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(ids, all);
  }

  // The district must be the one in view, since the shared bodies follow that one. A body has to
  // be shown exactly when its guest is in the street, and then within 0.03 world units of the
  // simulated position.
  static void expectBodiesOnTheirGuests(const kingdomComponent& kingdom, int district) {
    const std::vector<int> inStreet = kingdom.guestsInStreet(district);
    for (const auto& [guest, body] : bodiesOf(kingdom)) {
      ASSERT_EQ(body->isShown(), std::ranges::count(inStreet, guest) == 1) << guest;
      if (!body->isShown()) continue;
      ASSERT_LT(distance(body->node().worldPosition(), kingdom.positionOf(district, guest)), 0.03F)
          << guest;
    }
  }
};

TEST_F(Guests, NoIdIsLostOrDoubledAndNoBodyStraysThroughPausesSpeedUpsAndPaging) {
  startBuiltOut();
  // The fixed seed makes the 600 moves the same on every run, so a failing move number can be
  // reproduced.
  SeededRandom player(7);
  const BigInt goldBefore = wallet().Goods_GoldCoin;
  for (int move = 0; move < 600; ++move) {
    const auto tribe = static_cast<tKingdomTribe>(player.range(1, 4));
    switch (player.range(0, 8)) {
      case 0: sales().set_Pause(); break;
      case 1: hub().timeData->Active_WorldTimerSpeedUp_Ingame(); break;
      case 2: hub().timeData->InActive_WorldTimerSpeedUp_Ingame(); break;
      case 3:
      case 4: sales().set_SalesNewDayStart(); break;
      default: kingdoms().swtich_District(tribe, player.range(0, 2));
    }
    // Waits of uneven length make the next move strike guests at different points of their walk or
    // trade.
    game->wait(player.range(0.F, 0.8F));

    // Number checks cover every open district, because those out of view go on trading. Bodies can
    // be checked only against the district each kingdom now shows.
    for (const auto& [each, kingdom] : kingdoms().dic_KingdomComponent) {
      for (int district = 0; district < kingdom->return_OpenDistrictCount(); ++district) {
        ASSERT_NO_FATAL_FAILURE(expectEveryIdOnce(*kingdom, district)) << "move " << move;
      }
      ASSERT_NO_FATAL_FAILURE(
          expectBodiesOnTheirGuests(*kingdom, kingdoms().dic_NowViewKingdomDistrictNum.at(each)))
          << "move " << move;
    }
  }
  // Proves that the run did something: at least one day passed and goods were sold. On a street
  // where nothing moved, the checks above would hold without meaning much.
  EXPECT_GE(wallet().MorvastelDate, 2U);
  EXPECT_GT(wallet().Goods_GoldCoin, goldBefore);
}

TEST_F(Guests, FullLineTurnsWalkersAwayAndTheyRejoinThePoolAtItsBack) {
  start();
  // A very long sale keeps the first guest at the counter, so that the line fills up behind.
  store().f_StoreSpeed = 100;
  putGoodsOnStand();
  // One place is left and at least two guests are on their way to it, so at least one of them must
  // be turned away.
  playUntil([] { return line().size() == 3 && walkers().size() > 1; });
  std::vector<int> turnedAway = walkers();
  playUntil([] { return line().size() == 4; });
  // The walker who took the fourth place is struck out. Those left in the list found the line
  // full.
  std::erase(turnedAway, line().back());

  EXPECT_THAT(walkers(), IsEmpty());
  // A guest turned away is neither a walker nor idle yet, but still counts as in the street until
  // home again.
  EXPECT_THAT(humans().guestsInStreet(0), Contains(turnedAway.front()));
  EXPECT_FALSE(carriesGood(turnedAway.front()));
  for (int row = 1; row < 4; ++row) {
    // Each place is offset from the one before it by the same step, so the fourth guest stands at
    // about (0.81, -0.27) from the first.
    const Vec2 step = humans().positionOf(0, line()[row]) - humans().positionOf(0, line()[row - 1]);
    EXPECT_LT(distance(step, {0.27F, -0.09F}), 1e-4F);
  }

  // Guests set out from the front of the pool and return to its back, which gives the others their
  // turn before the same guest comes again.
  playUntil([&] { return humans().idleGuests(0).back() == turnedAway.front(); }, 15);
  EXPECT_THAT(walkers(), IsEmpty());
}

TEST_F(Guests, ComeEveryTwoSecondsOfWorldTimeAndStandStillWhilePausedOrOutOfSight) {
  start();
  // The front of the idle pool is the next guest to set out, so a change there marks a departure.
  // The lambda returns the seconds until that happens.
  const auto untilNextGuest = [&] {
    const int next = humans().idleGuests(0).front();
    return playUntil([=] { return humans().idleGuests(0).front() != next; });
  };
  // The first wait starts somewhere within an interval and its length is dropped. The second
  // starts right at a departure and so spans a whole interval.
  untilNextGuest();
  EXPECT_NEAR(untilNextGuest(), 2, kFewFrames);
  hub().timeData->Active_WorldTimerSpeedUp_Ingame();
  EXPECT_NEAR(untilNextGuest(), 1, kFewFrames);

  const auto switchView = [] { IngameManager::Instance().Switch_KindomViewManager(); };
  // Each pair holds a way to stop the guests and the way to let them go on. Switching the view is
  // a toggle, so the same action serves for both.
  const std::pair<Action, Action> halts[] = {
      {[] { sales().set_Pause(); }, [] { sales().set_notPause(); }}, {switchView, switchView}};
  for (const auto& [halt, resume] : halts) {
    const std::vector<int> inStreet = humans().guestsInStreet(0);
    const int walker = walkers().back();
    const Vec2 place = humans().positionOf(0, walker);
    halt();
    // Three seconds are longer than the two between guests, so a street that was not halted would
    // gain a guest or move one.
    game->wait(3);
    EXPECT_EQ(humans().guestsInStreet(0), inStreet);
    EXPECT_EQ(humans().positionOf(0, walker), place);
    resume();
    game->wait(0.1F);
    EXPECT_NE(humans().positionOf(0, walker), place);
  }
}

TEST_F(Guests, CoolTradeTakesHalfTheSaleTimeAndAShorterReaction) {
  struct Case {
    float likeAbility;
    double trading;
    double reacting;
    std::vector<std::string> bar;
  };
  // With no liking the sale takes its full 4 seconds. With full liking it is sold for half of
  // them, 2 seconds, and the remaining 0.6 show the cool bar, which makes 2.6; the countdown stops
  // at the 2 seconds that were saved.
  const Case cases[] = {
      {0, 4, 2, {"Selling 4s", "Selling 3s", "Selling 2s", "Selling 1s", "Selling 0s"}},
      {100, 2.6, 0.6, {"Selling 4s", "Selling 3s", "Cool! 2s"}}};
  for (const Case& trade : cases) {
    start();
    store().f_StoreSpeed = 4;
    store().f_LikeAblility = trade.likeAbility;
    // Equal bounds fix the amount bought at 3, so the stock and the balloon's text can be checked
    // exactly.
    store().arrayInt_Mini_Max_guestBuyAmount = {3, 3};
    putGoodsOnStand();
    const std::uint64_t before = stock();
    const int guest = nextHeadOfLine();

    std::vector<std::string> bar;
    // Notes the bar's text whenever it changes while playUntil polls for the sale. The text is
    // read before the stock is compared, so the last one before the end is not missed.
    const auto watchBarUntilSold = [&] {
      const std::string text = game->textOf("Line0/PersuasionBar");
      if (bar.empty() || bar.back() != text) bar.push_back(text);
      return stock() != before;
    };
    EXPECT_NEAR(playUntil(watchBarUntilSold), trade.trading, kFewFrames);
    EXPECT_EQ(bar, trade.bar);
    EXPECT_EQ(stock(), before - 3);
    EXPECT_EQ(game->textOf("Line0/SpeechBalloon"), "X3");
    EXPECT_TRUE(game->isShown("Line0/GoldBalloon"));

    // The buyer stays in line while reacting. This second measurement starts at the sale and ends
    // when the guest has left the line.
    EXPECT_NEAR(playUntil([=] { return std::ranges::count(line(), guest) == 0; }), trade.reacting,
                kFewFrames);
    EXPECT_TRUE(carriesGood(guest));
  }
}

TEST_F(Guests, ComplainAndLeaveEmptyHandedWithoutGoodsOrClerkEvenInTheMiddleOfATrade) {
  const Action clearStand = [] { sales().set_stopDisplaying(kFirstEntry); };
  const Action fireClerk = [] { store().set_notWorkingClerk(0); };
  struct Case {
    std::vector<Action> mishaps;
    bool duringTrade;
    tUiCategory complaint;
  };
  // The third case has neither goods nor clerk and shows that missing goods are complained of
  // first. The last two cases strike after the trade has begun.
  const Case cases[] = {{{clearStand}, false, tUiCategory::Dialogue_guest_noItem_line},
                        {{fireClerk}, false, tUiCategory::Dialogue_guest_noClerk_line},
                        {{clearStand, fireClerk}, false, tUiCategory::Dialogue_guest_noItem_line},
                        {{clearStand}, true, tUiCategory::Dialogue_guest_noItem_line},
                        {{fireClerk}, true, tUiCategory::Dialogue_guest_noClerk_line}};
  for (const auto& [mishaps, duringTrade, complaint] : cases) {
    start();
    putGoodsOnStand();
    const BigInt gold = wallet().Goods_GoldCoin;
    // The bar is up only once a trade is running, so the mishap then interrupts it instead of
    // preventing it.
    if (duringTrade) playUntilShown("Line0/PersuasionBar");
    for (const Action& mishap : mishaps) mishap();

    playUntilShown("Line0/SpeechBalloon");
    const int guest = line().front();
    EXPECT_THAT(complaints(complaint), Contains(game->textOf("Line0/SpeechBalloon")));
    // A complaining guest takes the same 2 seconds as one who reacts to an ordinary purchase.
    EXPECT_NEAR(playUntil([=] { return std::ranges::count(line(), guest) == 0; }), 2, kFewFrames);
    EXPECT_FALSE(carriesGood(guest));
    EXPECT_EQ(wallet().Goods_GoldCoin, gold);
  }
}

TEST_F(Guests, DistrictOutOfViewTradesOnAndComesBackAsItStands) {
  start();
  // Opens a second district, so that paging forward really takes the first one out of view.
  hub().kingdomData->update_KingdomData(kHuman, 1);
  store().f_StoreSpeed = 4;
  store().f_LikeAblility = 0;
  putGoodsOnStand();
  const std::uint64_t before = stock();
  const int guest = nextHeadOfLine();

  page(KingdomManager::kPageForward);
  EXPECT_FALSE(game->isShown("PersuasionBar"));
  EXPECT_FALSE(game->isShown("human/Guest"));
  game->wait(2);
  page(KingdomManager::kPageBack);
  // Two of the 4 seconds passed out of sight, so the bar has to come back half full instead of
  // starting again.
  EXPECT_NEAR(barFill(), 0.5, 0.01);

  page(KingdomManager::kPageForward);
  game->wait(2.8F);
  EXPECT_LT(stock(), before);
  page(KingdomManager::kPageBack);
  EXPECT_FALSE(game->isShown("GoldBalloon"));
  // 2 + 2.8 seconds have passed since the trade began. The sale ended after 4, so 0.8 of the
  // 2-second reaction is gone and 1.2 remain.
  EXPECT_NEAR(playUntil([&] { return !game->isShown("SpeechBalloon"); }), 1.2, kFewFrames);

  page(KingdomManager::kPageForward);
  game->wait(0.2F);
  page(KingdomManager::kPageBack);
  // The goods in the guest's hands must also survive a change of district, though the body was
  // hidden meanwhile.
  EXPECT_TRUE(carriesGood(guest));
}

TEST_F(Guests, CoolTradeIsTakenUpInEitherOfItsPhases) {
  start();
  auto& stands = *sales().Component_DisplayStand;
  // Of 2.6 seconds 1.6 are left, so 1 has passed. That is a quarter of the ordinary 4-second sale,
  // with 3 seconds still to count.
  stands.On_PersuadingBar_changeDistrict(kHuman, 0, true, 2.6F, 1.6F);
  EXPECT_EQ(game->textOf("Line0/PersuasionBar"), "Selling 3s");
  EXPECT_NEAR(barFill(), 0.25, 0.01);

  // With 0.3 seconds left the trade is in its last 0.6, the cool phase. The bar then rests at the
  // half where selling stopped.
  stands.On_PersuadingBar_changeDistrict(kHuman, 0, true, 2.6F, 0.3F);
  EXPECT_EQ(game->textOf("Line0/PersuasionBar"), "Cool! 2s");
  EXPECT_NEAR(barFill(), 0.5, 0.01);
  // The bar stays for the 0.3 seconds that were left and needs another 0.2 to disappear.
  EXPECT_NEAR(playUntil([&] { return !game->isShown("PersuasionBar"); }), 0.3 + 0.2, kFewFrames);
}

TEST_F(Guests, TipOfAQuickSecondSaleIsNotLeftFadedByTheFirst) {
  start();
  sales().Component_DisplayStand->set_MakingGoodsBalloon(kHuman, 0, {"5a", 0, 1});
  // Long enough for the first tip to be fading, which the next line confirms; otherwise the second
  // one would have nothing to recover from.
  game->wait(2.4F);
  ASSERT_LT(game->find("TipBalloon").alpha, 0.5);
  sales().Component_DisplayStand->set_MakingGoodsBalloon(kHuman, 0, {"5a", 2.5F, 1});
  game->wait(1);
  EXPECT_EQ(game->textOf("TipBalloon"), "2.5");
  // If the first fade were still running, it would go on lowering the alpha of the new tip.
  EXPECT_EQ(game->find("TipBalloon").alpha, 1);
}

// However busy the buttons and alerts keep the general effects, a sale is heard.
TEST_F(Guests, CoinsAndCoolTradesRingOnTheirOwnEffects) {
  start();
  auto& stands = *sales().Component_DisplayStand;
  // Starts 0.05 seconds ahead of the 0.6-second cool phase, so that the phase begins, and its
  // sound is due, within the 0.1 seconds waited below.
  stands.On_PersuadingBar_changeDistrict(kHuman, 0, true, 1.6F, 0.65F);
  // Clears the record first, so that only the sounds requested from here on are found in it.
  game->audio.forgetPlayed();
  for (int count = 0; count < 8; ++count) playEffect(tSoundEffect::btnBack);
  stands.set_MakingGoodsBalloon(kHuman, 0, {"5a", 0, 1});
  game->wait(0.1F);

  std::vector<std::string> clips;
  for (const auto& played : game->audio.played()) clips.push_back(played.clip);
  EXPECT_THAT(clips, Contains("Effects/coinUpdate"));
  EXPECT_THAT(clips, Contains("Effects/cool"));
}

TEST_F(Guests, EveryComplaintFitsOverItsStoreOnEveryScreen) {
  const std::pair<const char*, Vec2> devices[] = {
      {"ko", {720, 1280}}, {"en", {1080, 2340}}, {"ja", {1536, 2048}}};
  for (const auto& [language, screen] : devices) {
    // Gives each device an empty profile, so no saved state carries over. The game is closed at
    // the end of the round, before this directory goes out of scope.
    const TempDir fresh;
    setup.game.profile = fresh.path();
    setup.deviceLanguage = language;
    setup.game.screenSize = screen;
    start();
    // The wordings differ in length, so the balloons are filled many times over, with even and odd
    // rounds passing opposite flags.
    for (int draw = 0; draw < 100; ++draw) {
      for (int plot = 0; plot < kStoresPerDistrict; ++plot) {
        sales().Component_DisplayStand->On_DialogueBalloon_changeDistrict_noClerk_orNoItem(
            kHuman, plot, draw % 2 == 0, true, 2);
      }
      ASSERT_THAT(playtest::audit(), IsEmpty());
      // Clear of the stand card's frame, not only of what the card holds.
      const float pixel = game->find("human/Card").findInParents<Canvas>()->screenPixelsPerUnit();
      // Holds the right edge that the next balloon must clear. It starts at the display or at the
      // card's edge plus 4 canvas units, whichever reaches further, and moves to each balloon's
      // right edge in turn.
      float right = std::max(screenRect(game->find("Display")).right(),
                             screenRect(game->find("human/Card")).right() + 4 * pixel);
      const auto balloons = game->findAll("SpeechBalloon");
      ASSERT_EQ(std::ssize(balloons), kStoresPerDistrict);
      for (const Node* balloon : balloons) {
        const Rect box = screenRect(*balloon->children().front());
        ASSERT_GE(box.x, right);
        right = box.right();
      }
      ASSERT_LE(right, screen.x);
    }
    close();
  }
}

// Four deep, each line stands along its own counter and short of the next store's, so that two
// queues never read as one.
TEST_F(Guests, EveryLineStandsBeforeItsOwnCounterAndShortOfTheNext) {
  startBuiltOut();
  for (auto& [storeID, each] : hub().storeDataComponent->dic_myStoreData) {
    // Slows only the stores whose lines are measured, so that their first guests stay and four can
    // gather.
    if (each.t_KingdomTribe == kHuman && each.districtNum == 0) each.f_StoreSpeed = 100;
  }
  const auto allFull = [] {
    for (int line = 0; line < kStoresPerDistrict; ++line) {
      if (humans().standingGuests(0, line).size() < 4) return false;
    }
    return true;
  };
  playUntil(allFull);
  game->wait(1);

  for (int line = 0; line < kStoresPerDistrict; ++line) {
    const Rect counter =
        playtest::Driver::rectOf(game->find(fmt::format("human/Plot{}", line + 1)));
    // The last line has no counter after it, so the edge of the screen takes that part.
    const float nextCounter =
        line + 1 < kStoresPerDistrict
            ? playtest::Driver::rectOf(game->find(fmt::format("human/Plot{}", line + 2))).x
            : camera().screenSize.x;
    for (const int guest : humans().standingGuests(0, line)) {
      const float x = camera().worldToScreen(humans().positionOf(0, guest)).x;
      EXPECT_GE(x, counter.x) << "line " << line << ", guest " << guest;
      EXPECT_LE(x, counter.right()) << "line " << line << ", guest " << guest;
      // A guest must be nearer to the middle of the own counter than to the start of the next.
      // With the middle at 100 and the next counter at 180, x = 130 passes (30 < 50) and x = 145
      // fails (45 > 35).
      EXPECT_LT(std::abs(x - counter.center().x), nextCounter - x)
          << "line " << line << ", guest " << guest;
    }
  }
}

// The bar of a trade that has just ended is still shrinking when its balloon pops up.
TEST_F(Guests, NoBalloonAfterATradeCoversItsBar) {
  const Action emptyStand = [] { sales().set_stopDisplaying(kFirstEntry); };
  struct Case {
    float likeAbility;
    Action duringTrade;
  };
  // An ordinary sale, a cool one, and one broken off when the goods are taken away: each ends its
  // bar in a different way before the balloon appears.
  const Case cases[] = {{0, {}}, {100, {}}, {0, emptyStand}};
  for (const auto& [likeAbility, duringTrade] : cases) {
    start();
    store().f_StoreSpeed = 2;
    store().f_LikeAblility = likeAbility;
    putGoodsOnStand();
    playUntilShown("Line0/PersuasionBar");
    if (duringTrade) duringTrade();
    playUntilShown("Line0/SpeechBalloon");

    // Looks at single frames, because the two overlap in time only briefly. It stops after 30
    // frames or when the balloon is gone.
    for (int frame = 0; frame < 30 && game->isShown("Line0/SpeechBalloon"); ++frame) {
      if (game->isShown("Line0/PersuasionBar")) {
        EXPECT_TRUE(
            plateOf("Line0/SpeechBalloon").intersection(plateOf("Line0/PersuasionBar")).empty())
            << "like-ability " << likeAbility << ", frame " << frame;
      }
      game->wait(playtest::Driver::kFrameTime);
    }
  }
}

// Gold and tips rise from over the store towards the top of its strip, and stop below the border
// there: in the top strip, that is the foot of the screen's top bars.
TEST_F(Guests, GoodsBalloonsEndTheirRiseBelowTheBorderAboveThem) {
  const Vec2 screens[] = {{720, 1280}, {1080, 2340}, {1536, 2048}};
  for (const Vec2 screen : screens) {
    const TempDir fresh;
    setup.game.profile = fresh.path();
    setup.game.screenSize = screen;
    start();
    const Node& layer = game->find("human/Balloons");
    const float pixel = layer.findInParents<Canvas>()->screenPixelsPerUnit();
    // Screen y grows downwards, so adding 2 canvas units puts the border slightly below the top of
    // the layer.
    const float border = screenRect(layer).y + 2 * pixel;
    ASSERT_LE(screenRect(game->find("TopBar")).bottom(), border);
    for (int line = 0; line < kStoresPerDistrict; ++line) {
      sales().Component_DisplayStand->set_MakingGoodsBalloon(kHuman, line, {"1,234.5aa", 12.5F, 1});
    }

    // Keeps, for each balloon, the largest and the smallest bottom edge seen. As y grows
    // downwards, the largest is the lowest position.
    std::map<const Node*, std::pair<float, float>> lowestAndHighest;
    float highestTop = screen.y;
    while (game->isShown("human/GoldBalloon") || game->isShown("human/TipBalloon")) {
      for (const char* kind : {"human/GoldBalloon", "human/TipBalloon"}) {
        for (const Node* balloon : game->findAll(kind)) {
          const Rect plate = screenRect(*balloon->children().front());
          // Only the first sighting inserts an entry. Later frames get the existing one back and
          // widen its range.
          const auto seen = lowestAndHighest.try_emplace(balloon, plate.bottom(), plate.bottom());
          auto& [lowest, highest] = seen.first->second;
          lowest = std::max(lowest, plate.bottom());
          highest = std::min(highest, plate.bottom());
          highestTop = std::min(highestTop, plate.y);
        }
      }
      game->wait(playtest::Driver::kFrameTime);
    }
    EXPECT_GT(highestTop, border) << screen.x << " x " << screen.y;
    // One gold and one tip balloon per store must have been seen, or the rise below would be
    // checked for too few.
    ASSERT_EQ(lowestAndHighest.size(), 2U * kStoresPerDistrict);
    for (const auto& [balloon, bottoms] : lowestAndHighest) {
      const auto [lowest, highest] = bottoms;
      EXPECT_GT(lowest - highest, 40 * pixel) << balloon->path() << " hardly rose";
    }
    close();
  }
}

// However fast the stores sell, every district keeps some guests at home: the kingdom's population
// fills three lines and still has walkers to send.
TEST_F(Guests, PopulationKeepsEveryLineOfEveryDistrictSupplied) {
  startBuiltOut();
  // A large stock keeps the goods from running out, so that the lines are limited by guests alone.
  stock() = 1'000'000;
  putGoodsOnStand();
  // Starts at the whole population and can only fall, to the smallest pool seen in an open
  // district.
  std::size_t fewestIdle = bodiesOf(humans()).size();
  std::size_t longestLine = 0;
  // 1000 steps of 0.05 seconds make 50 seconds of play, with a new day started whenever one ends.
  for (int step = 0; step < 1000; ++step) {
    game->wait(0.05F);
    if (game->isShown("DayEnd")) sales().set_SalesNewDayStart();
    for (int district = 0; district < humans().return_OpenDistrictCount(); ++district) {
      fewestIdle = std::min(fewestIdle, humans().idleGuests(district).size());
    }
    longestLine = std::max(longestLine, line().size());
  }
  // A full line shows that demand was really high; without it, a pool that never ran empty would
  // prove little.
  EXPECT_EQ(longestLine, 4U) << "the lines never filled";
  EXPECT_GT(fewestIdle, 0U);
}

}  // namespace
}  // namespace farshore
