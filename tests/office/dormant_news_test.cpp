/*
 * Calls the stories, their news list and the ticker directly, because ordinary play leaves them
 * asleep, as the first test makes sure. The story data has to be loaded with set_StoryEventDatas
 * before anything else uses it. The list and the ticker are mounted by hand on the office screen
 * and then read as a player would see them.
 */
#include "office/dormant_news/news_list.hpp"
#include "office/dormant_news/news_ticker.hpp"
#include "office/dormant_news/story_data_component.hpp"
#include "office/office_fixture.hpp"
#include "platform/host.hpp"
#include "platform/storage/save_store.hpp"

namespace farshore {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Stories : public OfficeTest {
 protected:
  // Launches before the test body, as stories() reaches into the running game's data.
  Stories() { start(); }

  static StoryDataComponent& stories() { return *hub().storyData; }
  static Node& screenArea() {
    return *UI_FixedManager::Instance().GO_UI_MainCategory[screen::kOffice];
  }
};

TEST_F(Stories, PlayNeverStartsOne) {
  hub().update_KingdomData(tKingdomTribe::elf, 0);
  game->wait(55);
  EXPECT_TRUE(stories().dic_StoryEventDatas.empty());
  EXPECT_TRUE(stories().dic_Kingdom_StoryEvent.empty());
  EXPECT_FALSE(host().saves.exists(StoryDataComponent::FileName_storySaveData));
}

TEST_F(Stories, AnOpenKingdomRunsThroughALineAndThenStartsOneItsLicenceAllows) {
  // The stories are loaded first, then those that licence 2 allows are chosen as beginnings.
  stories().set_StoryEventDatas();
  stories().set_StoryEvent_StartIDs(2);
  stories().save_ESdata();
  std::vector<std::string> told(4);
  // Four steps: the beginning, one of two branches, the end they share, and then a new beginning,
  // which is gulls1 again.
  for (std::string& id : told) id = stories().update_StoryEvent().storyEventID;
  EXPECT_THAT(told, ElementsAre("gulls1", AnyOf("gulls2", "gulls3"), "gulls4", "gulls1"));

  stories().list_NewsRecord.push_back({7, tKingdomTribe::human, "gulls1"});
  stories().update_ESdata();
  EXPECT_EQ(readSave(StoryDataComponent::FileName_storySaveData), parseJson(R"({
      "kingdomEvent": {"human": "gulls1"},
      "NewRecord": [{"newsDate": 7, "t_kingdomTribe": "human", "newsID": "gulls1"}]})"));
}

TEST_F(Stories, TheChecksNameWhatAStoryUsesAndTheGameLacks) {
  stories().set_StoryEventDatas();
  auto& story = stories().dic_StoryEventDatas.at("gulls1");
  // A choice that leads to no story and an item that is in no table.
  story.sArray_Distractor.emplace_back("nowhere");
  story.iArray_Big_Up_ItemID.push_back(77);
  story.iArray_Big_Down_ItemID.push_back(88);  // It has no big fall.
  stories().Check_StoryEvent();
  stories().check_itemID();
  EXPECT_TRUE(log.hasLogged("Story ID Error // Key : gulls1, code : nowhere"));
  EXPECT_TRUE(log.hasLogged("Item ID Error // Error Key : gulls1, code : 77"));
  EXPECT_FALSE(log.hasLogged("code : 88"));
}

TEST_F(Stories, TheNewsListGrowsWithTheRecordsAndShiftsOnceItIsFull) {
  stories().set_StoryEventDatas();
  auto& records = stories().list_NewsRecord;
  // A year has 360 days and a month 30, and only the day counts from 1: 395 = 360 + 30 + 5 reads
  // 1.1.6.
  records.push_back({395, tKingdomTribe::elf, "gulls1"});
  goTo(screen::kOffice);
  auto& news = mount<newsComponent>(screenArea(), newsComponent::build());
  game->wait(0.1F);
  EXPECT_THAT(game->textOf("News"), HasSubstr("Kingdom News 1.1.6 (Sat) Gulls have seized"));

  const auto showAgain = [&] {
    news.hide();
    news.show();
  };
  // Adds 19 equal records to the first, which makes 20.
  records.resize(20, {396, tKingdomTribe::orc, "gulls2"});
  showAgain();
  EXPECT_EQ(game->findAll("News/Story").size(), 20);

  // The number stays 20 while the records move up by one, so entries already built must be filled
  // again.
  records.erase(records.begin());
  records.push_back(records.back());
  showAgain();
  EXPECT_THAT(game->textOf("News"), HasSubstr("Kingdom News 1.1.7 (Sun) Townsfolk"));
}

TEST_F(Stories, TheTickerUnfoldsHoldsAndFoldsAway) {
  stories().set_StoryEventDatas();
  goTo(screen::kOffice);
  auto& ticker = mount<farshoreNews>(screenArea(), farshoreNews::build());
  ticker.show();
  ticker.set_NewsContent("gulls1");
  EXPECT_EQ(ticker.node().scale.y, 0);
  // Long enough to be fully unfolded, yet before it folds away within the next half second.
  game->wait(5.4F);
  EXPECT_EQ(ticker.node().scale.y, 1);
  EXPECT_THAT(game->textOf("Ticker"), HasSubstr("Gulls have seized"));
  game->wait(0.5F);
  EXPECT_FALSE(ticker.isShown());
}

}  // namespace
}  // namespace farshore
