/*
 * Tests what surrounds the game's screens: tabs, panels, badges, alerts, sound, options, the back
 * key and the fit to differently shaped displays. Most tests start the game, tap nodes by name and
 * ask the managers or the headless driver what is shown, heard or running. Panels hold the trading
 * day, so dayRuns() is the usual check that opening and closing are balanced. The layout tests
 * work on the frame itself, through its draw commands or its pixels, since text may be shrunk or
 * wrapped at drawing time.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "core/alerts/alert_numbers.hpp"
#include "core/alerts/badges.hpp"
#include "core/data/game_clock.hpp"
#include "core/data/tuning.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/hud/refresh_book.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/view/fixed_label.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "kingdom/view/kingdom_manager.hpp"
#include "platform/render/bitmap.hpp"
#include "platform/render/font.hpp"
#include "platform/support/utf8.hpp"
#include "platform/ui/canvas.hpp"
#include "shop/services/backend_holder.hpp"
#include "support/game_fixture.hpp"
#include "support/game_state.hpp"

namespace farshore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

UI_FixedManager& hud() { return UI_FixedManager::Instance(); }

// A run of text as the frame draws it, in screen pixels.
struct DrawnText {
  std::string text;
  float left = 0;
  float right = 0;
  Vec2 start;
};

std::vector<DrawnText> drawnTexts(playtest::HeadlessGame& game) {
  DrawList list;
  game.runtime().paint(list, Rect::ofSize(camera().screenSize));
  std::vector<DrawnText> texts;
  for (const DrawCommand& command : list) {
    if (command.stamp.text.empty()) continue;
    // Adds up the glyph advances, which are in units of the text height, then scales them to
    // pixels: 3 ems at height 40 and scale 0.5 are 60 pixels wide.
    float ems = 0;
    for (const char32_t code : decodeUtf8(command.stamp.text)) ems += assetFont().advance(code);
    const Vec2 start{static_cast<float>(command.area.x), static_cast<float>(command.area.y)};
    texts.push_back({command.stamp.text, start.x,
                     start.x + ems * static_cast<float>(command.stamp.height) * command.textScale.x,
                     start});
  }
  return texts;
}

// The lines of a label drawn over everything, top to bottom: the last texts of the frame.
std::vector<std::string> linesOnTop(playtest::HeadlessGame& game, const Node& label) {
  const std::vector<DrawnText> texts = drawnTexts(game);
  // Walks back from the end of the frame and stops at the first text that starts outside the
  // label, so it relies on the label being drawn last.
  auto first = texts.end();
  while (first != texts.begin() && screenRect(label).contains(std::prev(first)->start)) --first;
  std::vector<std::string> lines;
  for (; first != texts.end(); ++first) lines.push_back(first->text);
  return lines;
}

class Hud : public GameTest {
 protected:
  void SetUp() override { start(); }

  // Skips the introductions that a screen may bring up when opened, as they would stand in the way
  // of the next tap.
  void open(const std::string& button) {
    game->tap(button);
    game->skipIntroductions();
  }

  // Returns the matching clips without their folder and then forgets everything played, other
  // folders included. Two calls in a row therefore never report the same clip, and a call with an
  // empty folder serves to clear the record.
  std::vector<std::string> takeClips(std::string_view folder) {
    std::vector<std::string> clips;
    for (const auto& played : game->audio.played()) {
      if (played.clip.starts_with(folder)) clips.push_back(played.clip.substr(folder.size()));
    }
    game->audio.forgetPlayed();
    return clips;
  }
};

// A hidden manager is only found if it was looked up while shown, and purchases call on these two
// from any screen.
TEST_F(Hud, TheDayAndTheKingdomsStayWithinReachWhenLeftAtOnce) {
  launch();
  game->passTitle();
  game->tap("BottomBar/Tab4");
  ASSERT_TRUE(hud().ActiveCheck_MainCategory(screen::kShop));
  EXPECT_TRUE(UI_SalesCategoryManager::FindInstance());
  EXPECT_TRUE(KingdomManager::FindInstance());
}

TEST_F(Hud, EachTabShowsItsScreenAloneWithItsMusic) {
  EXPECT_THAT(takeClips("Music/"), ElementsAre("title", "sales"));
  // Starts on the sales screen, so the first 2 changes nothing, and neither does the second 3.
  // Seven taps thus give five changes of music.
  for (const int number : {2, 0, 1, 3, 3, 4, 2}) {
    open("Tab" + std::to_string(number));
    for (int other = 0; other < screen::kCount; ++other) {
      EXPECT_EQ(hud().ActiveCheck_MainCategory(other), other == number);
    }
  }
  EXPECT_THAT(takeClips("Music/"), ElementsAre("clerks", "wholesale", "office", "shop", "sales"));
}

TEST_F(Hud, ThePanelsExcludeEachOtherAndHoldTheDayUntilTheLastCloses) {
  open("TopBar/Storage");
  EXPECT_FALSE(dayRuns());
  open("TopBar/Mail");
  // Opening one panel closes the other. The hold on the day must pass over without being counted
  // twice, or it would remain after the mail closes.
  EXPECT_FALSE(hud().activeCheck_Storage());
  EXPECT_FALSE(dayRuns());
  open("TopBar/Mail");
  EXPECT_TRUE(dayRuns());

  open("TopBar/Storage");
  open("Tab3");
  EXPECT_FALSE(hud().activeCheck_Storage());
  open("Tab2");
  EXPECT_TRUE(dayRuns());
}

TEST_F(Hud, ABadgeStaysUntilItsNewsIsOpened) {
  exclamationManager::Instance().swtich_On_Exclamation(tExclamation::FixedUi_MailBtn);
  exclamationManager::Instance().swtich_On_Exclamation(tExclamation::FixedUi_OfficeBtn);
  // Opening an unrelated tab must not clear a badge. The office tab then clears its own and leaves
  // the mail's alone.
  open("Tab1");
  EXPECT_TRUE(game->isShown("Tab3/Badge"));
  open("Tab3");
  EXPECT_FALSE(game->isShown("Tab3/Badge"));
  EXPECT_TRUE(game->isShown("TopBar/Mail/Badge"));
  open("TopBar/Mail");
  EXPECT_FALSE(game->isShown("TopBar/Mail/Badge"));
}

TEST_F(Hud, HiddenStorageIsOwedOnlyTheLastWordOnEachEntry) {
  auto& book = ActiveFalseCategory_UpdateManager::Instance();
  book.Initialize_Storage_NewItem_Variable();
  // The book gathers changes while the storage is hidden. Adding 8 twice leaves one entry, and
  // removing 7 takes it off the new list and puts it on the removal list; buying 7 again cancels
  // that removal.
  for (const int added : {7, 8, 8}) book.update_Storage_NewItem_Variable(added);
  hud().set_removeStorageItem(7);
  EXPECT_THAT(book.list_New_PhurchaseItemID, ElementsAre(8));
  EXPECT_THAT(book.list_reMove_storageID, ElementsAre(7));

  book.update_Storage_NewItem_Variable(7);
  EXPECT_THAT(book.list_reMove_storageID, IsEmpty());
}

TEST_F(Hud, AnAlertKeepsOthersOutForItsTimeWhateverTheWorldDoes) {
  // The alert is tried at normal speed and with the world sped up, and both times with tweens
  // paused. It must still be there after 2.4 seconds and gone after 2.6, and the second alert must
  // not replace the first.
  const std::vector<Action> worlds{[] {},
                                   [] { hub().timeData->Active_WorldTimerSpeedUp_Ingame(); }};
  for (const Action& change : worlds) {
    change();
    raiseAlert(alert::kStorageFull);
    raiseAlert(alert::kGoldShort);
    tweens().pauseAll();
    game->wait(2.4F);
    EXPECT_EQ(game->textOf("Alert"), "Your storage is full.");
    game->wait(0.2F);
    EXPECT_FALSE(game->isShown("Alert"));
  }
}

TEST_F(Hud, AnAlertCutShortByAnotherScreenDoesNotShortenTheNext) {
  raiseAlert(alert::kStorageFull);
  game->wait(1.5F);
  game->tap("Tab4");
  EXPECT_FALSE(game->isShown("Alert"));
  raiseAlert(alert::kGoldShort);
  // The first alert was cut off after 1.5 of its roughly 2.5 seconds. If its timer were still
  // running, it would take the second alert away after about one second.
  game->wait(2.4F);
  EXPECT_TRUE(game->isShown("Alert"));
}

TEST_F(Hud, ANinthEffectIsDroppedButCoinsStillRing) {
  open("Pause");
  // Gives the sounds of opening the pause panel time to end, so that they don't take up places;
  // then the record is cleared.
  game->wait(3);
  takeClips("");
  for (int count = 0; count < 9; ++count) playEffect(tSoundEffect::btnBack);
  // The coin sound has its own method and is heard even though the eight places are taken and the
  // ninth effect was dropped.
  soundManager::Instance().playSoudEffect_CoinUpdate(tSoundEffect::coinUpdate);

  std::vector<std::string> expected(8, "btnBack");
  expected.emplace_back("coinUpdate");
  EXPECT_EQ(takeClips("Effects/"), expected);
}

TEST_F(Hud, OptionsHoldAtOnceAndAfterARelaunch) {
  open("Pause");
  open("OpenOptions");
  game->wait(0.5F);
  const Rect track = screenRect(game->find("Options/Effects"));
  // Drags 10 pixels past the left end of the track, which must settle at exactly zero.
  game->drag(track.center(), {track.x - 10, track.center().y});
  game->tap("SkipWantedPage");
  game->tap("Options/Close");
  game->tap("Resume");
  // The latest clip is that of a tap made after the drag, so its volume shows that the setting
  // works at once.
  EXPECT_EQ(game->audio.played().back().volume, 0);

  start();
  PlayVevurManager::Instance().SuID = "player-7";
  open("Pause");
  open("OpenOptions");
  EXPECT_EQ(game->audio.played().back().volume, 0);
  // One switch was changed and the other was not, so both the saved choice and the untouched value
  // are checked after the restart.
  EXPECT_TRUE(game->find("SkipWantedPage").get<Toggle>().isOn());
  EXPECT_FALSE(game->find("SkipDayEnd").get<Toggle>().isOn());
  game->tap("Copy");
  EXPECT_EQ(game->device.clipboard(), "player-7");
}

TEST_F(Hud, AFixedLabelWritesItselfWithItsLineBreak) {
  Scripted<OnlyTextLocalize> self("Fixed");
  mount(hud().node(), self.with(label({}).bind(&self->Text_ForLocalize)));
  game->step();
  EXPECT_EQ(game->textOf("Fixed"), "Cancel\ndisplay");
}

// The myth relics' alert, with its picture beside it, in the device's language.
class MythRelicAlert
    : public GameTest,
      public testing::WithParamInterface<std::pair<std::string, std::vector<std::string>>> {};

TEST_P(MythRelicAlert, WrapsIntoEvenLinesOrNone) {
  const auto& [language, lines] = GetParam();
  // Set before start(), so that the game picks up the language as it starts.
  setup.deviceLanguage = language;
  start();
  for (const char* button : {"BottomBar/Tab1", "MythRelicsTab", "MythRelic40002/Order"}) {
    game->tap(button);
  }
  // Lets the alert finish appearing before its place on screen is compared with the text drawn.
  game->wait(0.6F);
  EXPECT_EQ(linesOnTop(*game, game->find("Alert/Message")), lines);
}

using Lines = std::vector<std::string>;
// Names each run after its language code. The Korean text fits on one line and must not be broken.
INSTANTIATE_TEST_SUITE_P(, MythRelicAlert,
                         testing::Values(std::pair{"en",
                                                   Lines{"Myth relics are", "not for sale yet."}},
                                         std::pair{"ja", Lines{"神話の遺物はまだ", "買えません。"}},
                                         std::pair{"ko", Lines{"신화 유물은 아직 살 수 없어요."}}),
                         [](const auto& run) { return run.param.first; });

using BackKey = Hud;

TEST_F(BackKey, ClosesOnePopUpAPressAndLeavesTheDayRunning) {
  for (const char* panel : {"TopBar/Mail", "TopBar/Storage", "TopBar/Rank"}) {
    open(panel);
    game->back();
    EXPECT_TRUE(dayRuns()) << panel;
  }

  // With no pop-up left, back opens the pause panel. The next press closes the options above it
  // and keeps the day held, and the one after closes the panel and lets the day run.
  game->back();
  open("OpenOptions");
  game->back();
  EXPECT_FALSE(game->isShown("Options"));
  EXPECT_FALSE(dayRuns());
  game->back();
  EXPECT_FALSE(game->isShown("PausePanel"));
  EXPECT_TRUE(dayRuns());
}

TEST_F(BackKey, LeavesARewardThatMustBeCollectedAndWhatLiesUnderIt) {
  open("TopBar/Storage");
  hud().active_ItemBuyReward(tItemPanelType::license, "1000");
  game->back();
  EXPECT_TRUE(game->isShown("PurchaseReward"));
  // The press must not fall through to the storage beneath the reward either.
  EXPECT_TRUE(hud().activeCheck_Storage());
  EXPECT_FALSE(dayRuns());
}

TEST_F(BackKey, LeavesTheWantedPageOpenAndTheDayHeld) {
  UI_SalesCategoryManager::Instance().swtich_thiefWantedPage();
  game->back();
  EXPECT_TRUE(game->isShown("WantedPage"));
  EXPECT_FALSE(dayRuns());
}

TEST_F(BackKey, PausesOnlyOnTheSalesScreen) {
  open("Tab4");
  game->back();
  EXPECT_FALSE(game->isShown("PausePanel"));
}

using ScreenFit = GameTest;

TEST_F(ScreenFit, TheWholeGameIsInViewOnEveryShapeOfScreen) {
  struct Case {
    Vec2 size;
    float zoom;
    bool wings;
  };
  // Runs from a narrow phone to a nearly square tablet, the one shape with wings at the sides. The
  // game is started anew for each size.
  for (const auto& [size, zoom, wings] :
       {Case{{720, 1280}, 6.6F, false}, Case{{1080, 2340}, 7.8F, false},
        Case{{1080, 2880}, 9.8F, false}, Case{{800, 1200}, 5.4F, false},
        Case{{1536, 2048}, 6.48F, true}}) {
    setup.game.screenSize = size;
    start();
    EXPECT_FLOAT_EQ(camera().orthographicSize, zoom);
    EXPECT_EQ(game->findAll("Wing").size(), wings ? 2U : 0U);
    // The interface may grow taller than its design but never shorter; the small margin absorbs
    // rounding.
    EXPECT_GE(sizeOf(game->find("Hud")).y, metrics::kDesignSize.y - 0.01F);
    game->tap("Pause");
    game->tap("OpenOptions");
    game->wait(0.5F);
    EXPECT_THAT(playtest::audit(), IsEmpty()) << size.x << " x " << size.y;
  }
}

// The rows of the screen between the bars in which neither the world nor the interface paints some
// pixel, which the screen then shows black.
std::vector<int> bareRowsBetweenTheBars(playtest::Driver& game) {
  const Bitmap screen = game.draw().pixels();
  // Rounds the lower edge of the top bar up and the upper edge of the bottom bar down, so a row
  // that a bar covers in part is not counted.
  const int top =
      static_cast<int>(std::ceil(playtest::Driver::rectOf(game.find("TopBar")).bottom()));
  const int bottom = static_cast<int>(playtest::Driver::rectOf(game.find("BottomBar")).y);
  std::vector<int> rows;
  for (int y = top; y < bottom; ++y) {
    const std::span<const Color> row(screen.row(y), screen.width());
    // One unpainted pixel is enough to report the row.
    if (std::ranges::any_of(row, [](Color pixel) { return pixel.hex() == 0; })) rows.push_back(y);
  }
  return rows;
}

TEST_F(ScreenFit, NoMainScreenLeavesABareBandOnATallScreen) {
  for (const Vec2 size :
       {Vec2{1080, 2640}, Vec2{1080, 2880}, Vec2{1080, 3400}, Vec2{720, 1280}, Vec2{1536, 2048}}) {
    setup.game.screenSize = size;
    start();
    // Back to the sales screen last, after every other screen has stood over the bands.
    for (const int number : {2, 0, 1, 3, 4, 2}) {
      // Taps the bar like a player would and clears introductions, which could otherwise cover a
      // bare band and hide it from the check.
      game->tap("BottomBar/Tab" + std::to_string(number));
      game->skipIntroductions();
      const auto rows = bareRowsBetweenTheBars(*game);
      EXPECT_TRUE(rows.empty()) << size.x << " x " << size.y << ", screen " << number << ": "
                                << rows.size() << " bare rows from "
                                << (rows.empty() ? 0 : rows.front());
    }
  }
}

// The largest amounts that the wallet can hold, beside each other.
TEST_F(ScreenFit, EachCounterShrinksItsLargestAmountIntoItsOwnBox) {
  for (const Vec2 size : {Vec2{720, 1280}, Vec2{1080, 2340}, Vec2{1536, 2048}}) {
    setup.game.screenSize = size;
    start();
    wallet().Goods_GoldCoin = pow(BigInt(10), 153) - 1;
    wallet().Goods_RedDia = 999'999'999;
    wallet().Goods_Flower = std::numeric_limits<int>::max();
    // The wallet's fields were written directly above, so the counters have to be told to redraw.
    hud().update_fixedUi_GoldCoin();
    hud().update_fixedUi_Dia();
    hud().update_fixedUi_Flower();
    ASSERT_EQ(game->textOf("Counters/Flowers"), "2,147,483,647");

    const std::vector<DrawnText> texts = drawnTexts(*game);
    for (const char* name : {"Gold", "Diamonds", "Flowers", "Stock"}) {
      const Node& value = game->find(std::string("Counters/") + name);
      const Rect box = screenRect(value);
      // Finds the counter's text in the finished frame, because the shrinking shows in the drawn
      // width and not in the label's box. One pixel of tolerance on either side allows for
      // rounding.
      const auto drawn = std::ranges::find_if(
          texts, [&](const DrawnText& text) { return text.text == value.find<Label>()->text(); });
      ASSERT_NE(drawn, texts.end()) << name;
      EXPECT_GE(drawn->left, box.x - 1) << name << " at " << size.x << " x " << size.y;
      EXPECT_LE(drawn->right, box.right() + 1) << name << " at " << size.x << " x " << size.y;
    }
    EXPECT_THAT(playtest::audit(), IsEmpty()) << size.x << " x " << size.y;
  }
}

}  // namespace
}  // namespace farshore
