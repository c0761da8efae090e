// The title screen, the first-run pages, the launch checks, the ranking and the review prompt.

#include "core/alerts/alert_numbers.hpp"
#include "core/data/tuning.hpp"
#include "core/hud/hud_manager.hpp"
#include "shop/shop_fixture.hpp"
#include "support/game_state.hpp"

namespace farshore {
namespace {

using testing::ElementsAre;

using FirstRun = ShopTest;
using LaunchChecks = ShopTest;
using Ranking = ShopTest;
using ReviewPrompt = ShopTest;

// The question comes in the device's language, and everything after the choice in the chosen one.
// The second launch must reach the main scene without any page.
TEST_F(FirstRun, GoesOnInTheChosenLanguageAndIsSkippedEverAfter) {
  setup.deviceLanguage = "ko";
  launch();
  EXPECT_EQ(game->textOf("LanguagePage/Question"), "언어를 선택해 주세요");
  tap("LanguagePage/Japanese");
  EXPECT_EQ(game->textOf("TermsPage/Next"), "同意する");
  tap("TermsPage/Terms");
  tap("TermsPage/Privacy");
  EXPECT_THAT(game->device.openedLinks(), ElementsAre("Pages/terms.html", "Pages/privacy.html"));
  tap("TermsPage/Next");
  game->wait(5);
  // However long the player stays on the name page, the saves are not loaded before a name is
  // given.
  EXPECT_FALSE(hub().isLoadData);

  game->passTitle("店長");
  EXPECT_EQ(game->textOf("BottomBar/Tab4"), "ショップ");
  // The key joins the name typed on the first run with the version.
  EXPECT_EQ(readSave("IAP.es3").at("LoadKey"), "店長.1.0.0");

  launch();
  EXPECT_TRUE(game->waitUntil([] { return stage().sceneName() == "FarshoreScene"; }, 4));
  EXPECT_EQ(wallet().NickName, "店長");
}

// The title stands behind the pages, so it must not go on in the device's language.
TEST_F(FirstRun, TheTitleFollowsTheLanguageChosen) {
  struct Case {
    const char* device;
    const char* button;
    const char* lineA;  // In English the logo says it.
    const char* lineB;
    const char* loadingData;
    const char* loadingScene;
  };
  const Case cases[] = {
      {"en", "Korean", "파쇼어", "세 왕국의 상인 이야기", "짐을 내리는 중…", "가게 문을 여는 중…"},
      {"en", "Japanese", "ファーショア", "三つの王国の商人物語", "積み荷を降ろしています…",
       "お店を開けています…"},
      {"ko", "English", nullptr, "A Merchant of Three Kingdoms", "Unloading the cargo...",
       "Opening the shutters..."},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(std::string(expected.device) + " device, " + expected.button);
    // Every case needs an empty profile to count as a first run. The directory goes at the end of
    // the pass, so the game must be closed before that.
    const TempDir fresh;
    setup.game.profile = fresh.path();
    setup.deviceLanguage = expected.device;
    launch();
    // Makes sure that the title did not show the expected text already, or the check after the
    // choice would prove nothing.
    EXPECT_NE(game->textOf("LineB"), expected.lineB);
    tap("LanguagePage/" + std::string(expected.button));
    EXPECT_EQ(game->textOf("LineB"), expected.lineB);
    EXPECT_EQ(game->textOf("Loading"), expected.loadingData);
    EXPECT_EQ(game->isShown("LineA"), expected.lineA != nullptr);
    // Asks again whether the line is shown, so that a failure above does not lead to reading a
    // label that is not there.
    if (expected.lineA && game->isShown("LineA")) {
      EXPECT_EQ(game->textOf("LineA"), expected.lineA);
    }

    tap("TermsPage/Next");
    game->type("Mira");
    tap("NicknamePage/Next");
    // The loading text passes from the data stage to the scene stage, and both must be in the
    // chosen language.
    EXPECT_TRUE(
        game->waitUntil([&] { return game->textOf("Loading") == expected.loadingScene; }, 4));
    EXPECT_EQ(game->textOf("LineB"), expected.lineB);
    close();
  }
}

TEST_F(FirstRun, ANicknameHasOneToTwelveCodeUnits) {
  // Length is counted in UTF-16 units, where the rare character takes two: eleven digits and it
  // make 13 and are refused, ten digits and it make 12 and pass. A single space is a valid name,
  // so nothing is trimmed.
  const std::pair<std::string, bool> cases[] = {
      {"", false}, {"1234567890123", false},           {"12345678901𠮷", false},
      {" ", true}, {"가나다라마바사아자차카타", true}, {"1234567890𠮷", true}};
  for (const auto& [typed, isAccepted] : cases) {
    const TempDir fresh;
    setup.game.profile = fresh.path();
    launch();
    tap("LanguagePage/English");
    tap("TermsPage/Next");
    game->type(typed);
    tap("NicknamePage/Next");
    EXPECT_EQ(alertSays(alert::kBadNickname), !isAccepted) << typed;
    EXPECT_EQ(game->isShown("NicknamePage"), !isAccepted) << typed;
    EXPECT_EQ(wallet().NickName == typed, isAccepted) << typed;
    close();
  }
}

TEST_F(FirstRun, ANicknameShowsEverywhereExactlyAsTyped) {
  setup.game.settings.testMode = true;
  // These names hold what the game's own texts use for placeholders, line breaks and colour tags.
  // None of it may be acted on when it comes from the player.
  for (const std::string typed : {"{0}@../\\n{", "</color>\"{1}"}) {
    const TempDir fresh;
    setup.game.profile = fresh.path();
    launch();
    game->passTitle(typed);
    start();
    const auto expectIn = [&](const char* name) {
      const Label& label = game->find(name).get<Label>();
      EXPECT_THAT(label.text(), testing::HasSubstr(typed)) << name;
      // With colour tags on, the label would take the tag in the second name for markup and not
      // show it.
      EXPECT_FALSE(label.style().colorTags) << name;
    };
    expectIn("Tester");

    // Buying the pack brings a letter that addresses the player by name.
    shop().Update_IAPBuy(tInAppCategory::NormalPack, 0, true);
    tap("TopBar/Mail");
    tap("MailNormalPack0/Read");
    expectIn("Letter/To");
    expectIn("Letter/Message");
    tap("TopBar/Rank");
    tap("Ranking/LicenceBoard");
    expectIn("Leaderboard/Nickname");
    game->back();
    tap("BottomBar/Tab3");
    tap("ReportTab");
    expectIn("Report/Nickname");
    close();
  }
}

// Lost preferences bring the pages back over saves that remain. The progress is the player's still,
// and the name typed anew is the player's from then on, even if the game must fall back on a set
// of saves from before it was typed.
TEST_F(FirstRun, ANameTypedOverKeptSavesBecomesThePlayersEverywhere) {
  constexpr int kFlowers = 4'321;
  const std::string typed = "Newcomer";
  setup.game.settings.testMode = true;
  start();
  wallet().Goods_Flower = kFlowers;
  ASSERT_TRUE(saveProgress());
  close();
  // Both copies of the preferences go, so that the game takes this for a first run while the saves
  // remain.
  std::filesystem::remove(profile / "preferences.json");
  std::filesystem::remove(profile / "preferences-spare.json");

  // Used after the ordinary launch and again after the fall back, since both must end in the same
  // state.
  const auto expectTheNameEverywhere = [&] {
    EXPECT_EQ(wallet().Goods_Flower, kFlowers);
    EXPECT_EQ(wallet().NickName, typed);
    EXPECT_EQ(readSave("UserData.es3").at("NickName").as_string(), typed);
    // The key keeps the name of the first run. Typing a new name changes NickName only.
    EXPECT_EQ(readSave("UserData.es3").at("LoadKey"), "Tester.1.0.0");
    EXPECT_EQ(game->textOf("Tester"), typed);
    tap("TopBar/Rank");
    tap("Ranking/LicenceBoard");
    EXPECT_EQ(game->textOf("Leaderboard/Nickname"), typed);
  };
  launch();
  ASSERT_TRUE(game->isShown("LanguagePage"));
  game->passTitle(typed);
  game->skipIntroductions();
  expectTheNameEverywhere();

  close();
  // A licence level of 0 makes the saves unacceptable, so the game offers to recover from the
  // earlier set.
  editSave("UserData.es3", [](auto& values) { values["LicenseLv"] = 0; });
  launch();
  game->passTitle();
  ASSERT_TRUE(game->isShown("Recovery"));
  tap("Recovery/Ok");
  game->skipIntroductions();
  expectTheNameEverywhere();
}

TEST_F(FirstRun, TheBarOnlyGrowsAndIsFullBeforeTheMainSceneComes) {
  // Completes a first run, so that the next launch loads without stopping at the pages.
  start();
  launch();
  float bar = 0;
  // Steps frame by frame until the bar is gone, keeping the last amount seen. The limit of 5
  // seconds ends the loop if loading hangs.
  for (game->step(); game->isShown("LoadingBar") && game->clock.monotonicSeconds() < 5;
       game->step()) {
    const float now = game->find("LoadingBar").children().front()->get<Image>().fillAmount();
    EXPECT_GE(now, bar);
    bar = now;
  }
  EXPECT_NEAR(bar, 1, 0.001);
  EXPECT_EQ(stage().sceneName(), "FarshoreScene");
}

TEST_F(LaunchChecks, AFailureSaysSoAndClosesTheGameEvenIfTheSavesHaveLoaded) {
  start();
  close();
  const auto saved = profile.snapshot();
  // Each entry points to one switch of ServiceFailures. All switches are reset first, so that the
  // two failures are tried one at a time.
  for (const auto failure : {&ServiceFailures::reachability, &ServiceFailures::appServices}) {
    setup.game.settings.services.fail = {};
    setup.game.settings.services.fail.*failure = true;
    launch();
    // The message must stay up for about three seconds: no quit is asked for at 2.9, but one is at
    // 3.1. The saves must come out of it unchanged.
    game->wait(2.9F);
    EXPECT_TRUE(alertSays(alert::kNoNetwork));
    EXPECT_FALSE(game->device.quitRequested());
    game->wait(0.2F);
    EXPECT_TRUE(game->device.quitRequested());
    EXPECT_EQ(profile.snapshot(), saved);
  }
}

// No backend ever gives the player an id, so neither place may look as if one went missing.
TEST_F(LaunchChecks, AnEmptyPlayerIdReadsAsOfflinePlayAndOffersNothingToCopy) {
  start();
  tap("Pause");
  tap("OpenOptions");
  EXPECT_TRUE(game->isShown("NoPlayerId"));
  EXPECT_FALSE(game->find("Options/Copy").get<Button>().isEnabled());
  // Closes the options and then the pause window, so that the tabs below can be reached.
  game->back();
  game->back();
  tap("BottomBar/Tab3");
  game->skipIntroductions();
  tap("ReportTab");
  EXPECT_TRUE(game->isShown("Report/Nickname"));
  EXPECT_FALSE(game->isShown("Report/PlayerId"));
}

TEST_F(Ranking, ReportsTheLicencesEarnedEachTimeTheBoardOpens) {
  start();
  tap("TopBar/Rank");
  // The score is the level less one, so level 1 reports 0 and level 4 reports 3. Changing the
  // level between visits shows that it is read at each opening.
  for (const int level : {1, 4}) {
    wallet().set_LicenseLv(level);
    tap("Ranking/LicenceBoard");
    EXPECT_EQ(game->textOf("Leaderboard/Score"), std::to_string(level - 1));
    game->back();
    // Going back closes the board but not the ranking window behind it, so the day stays stopped
    // until that is closed as well.
    EXPECT_FALSE(dayRuns());
  }
  tap("Ranking/Close");
  EXPECT_TRUE(dayRuns());
}

TEST_F(Ranking, HasNoBoardWithoutASignIn) {
  // Only the sign-in to the leaderboard fails here. The game still starts, and tapping the board
  // simply opens nothing.
  setup.game.settings.services.fail.leaderboardSignIn = true;
  start();
  tap("TopBar/Rank");
  tap("Ranking/LicenceBoard");
  EXPECT_FALSE(game->isShown("Leaderboard"));
}

TEST_F(ReviewPrompt, IsRememberedOnceShownAndLeadsToTheStorePage) {
  start();
  EXPECT_FALSE(host().preferences.getBool("b_ReviewPopup"));
  UI_FixedManager::Instance().active_ReviewPopup();
  // The mark is set as soon as the prompt shows, before the player answers, so leaving it
  // unanswered counts as having seen it.
  EXPECT_TRUE(host().preferences.getBool("b_ReviewPopup"));
  tap("Review/Accept");
  EXPECT_THAT(game->device.openedLinks(), ElementsAre("Pages/store.html"));
  EXPECT_FALSE(game->isShown("Review"));
}

}  // namespace
}  // namespace farshore
