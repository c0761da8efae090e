/*
 * Checks the post box from the player's side: which rows it lists and in what order, what
 * receiving one pays, what an opened letter shows, and that a kill while receiving neither loses
 * nor doubles the payment. Two of the tests lay their own notices over the table before launching,
 * while the mails come from purchases made through the shop.
 */
#include "office/post_box/notice_data.hpp"
#include "shop/shop_fixture.hpp"

namespace farshore {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PostBox : public ShopTest {
 protected:
  // Has to run before the launch. Of the four, "plain" and "present" get listed; "read" and
  // "older" do not. "plain" carries 7 dia with bIsReward false, to show that the amount alone pays
  // nothing.
  void useNotices() {
    tables.overlay("Notice",
                   "name\tno\tbReadForVersion\tsVersionNum\tbReadCheck\tbIsReward\ttGoods\tiGoodsAm"
                   "ount\tsKoSendFrom\tsEnSendFrom\tsJpSendFrom\tsKo\tsEn\tsJp\n"
                   "string\tint\tbool\tstring\tbool\tbool\ttInAppGoodsCategory\tint\tstring\tstring"
                   "\tstring\tstring\tstring\tstring\n"
                   "plain\t0\tfalse\t0.1\tfalse\tfalse\tdia\t7\tk\tMayor\tj\tk\tHello\tj\n"
                   "read\t1\tfalse\t1.0.0\ttrue\tfalse\tdia\t0\tk\te\tj\tk\te\tj\n"
                   "older\t2\ttrue\t1.0\tfalse\ttrue\tdia\t5\tk\te\tj\tk\te\tj\n"
                   "present\t3\ttrue\t1.0.0\tfalse\ttrue\tdia\t50\tk\tGuild\tj\tk\tA gift\tj\n");
  }

  std::vector<std::string> rows() {
    std::vector<std::string> names;
    // The button itself has no telling name, so this climbs to the first ancestor that has one,
    // which is the row.
    for (const Node* button : game->findAll("PostBox/Read")) {
      while (button->name() == "Read" || button->name().empty()) button = button->parent();
      names.push_back(button->name());
    }
    return names;
  }
};

TEST_F(PostBox, ListsTheNoticesOfThisVersionThenARowForEachPurchase) {
  useNotices();
  start();
  for (const auto category :
       {tInAppCategory::NormalPack, tInAppCategory::StarterPack, tInAppCategory::NormalPack}) {
    // Bought as normal, starter, normal, but listed with the starter pack first. Two purchases of
    // the same pack keep two rows of the same name.
    shop().Update_IAPBuy(category, 0, true);
  }
  tap("TopBar/Mail");
  EXPECT_THAT(rows(), ElementsAre("Notice0", "Notice3", "MailStarterPack0", "MailNormalPack0",
                                  "MailNormalPack0"));

  const float diamonds = wallet().Goods_RedDia;
  receive("Notice0");
  EXPECT_EQ(wallet().Goods_RedDia, diamonds);
  receive("Notice3");
  EXPECT_EQ(wallet().Goods_RedDia, diamonds + 50);
  EXPECT_EQ(game->findAll("MailStarterPack0/Goods").size(), 3);

  // After a relaunch the list is empty: both notices stay received, and the rows for purchases are
  // gone although none of them was received.
  start();
  tap("TopBar/Mail");
  EXPECT_EQ(wallet().Goods_RedDia, diamonds + 50);
  EXPECT_TRUE(game->isShown("PostBox/Empty"));
}

TEST_F(PostBox, ALetterShowsItsOwnGoodsAndTheNicknameAsTyped) {
  useNotices();
  launch();
  // The nickname holds a placeholder, a tag and a path step, which would come out changed if it
  // were treated as anything but plain text.
  game->passTitle("{0}@<b>../x");
  game->skipIntroductions();
  shop().Update_IAPBuy(tInAppCategory::StarterPack, 0, true);
  tap("TopBar/Mail");

  tap("MailStarterPack0/Read");
  EXPECT_EQ(game->textOf("Letter/To"), "To. {0}@<b>../x");
  EXPECT_THAT(game->textOf("Letter/Message"),
              HasSubstr("Dear {0}@<b>../x, your order, “Grand Opening Pack”"));
  EXPECT_EQ(game->textOf("Letter/From"), "From. The Merchants' Guild");

  game->back();
  // Opened after a letter with other goods, so anything left over from that one would show here.
  tap("Notice3/Read");
  EXPECT_EQ(game->textOf("Letter/Goods"), "50");
  tap("PostBox/Close");
  tap("Notice0/Read");
  EXPECT_FALSE(game->isShown("Letter/Goods"));

  // Opening the box afresh must bring no old letter along, and reading alone must not have removed
  // a row.
  tap("TopBar/Mail");
  tap("TopBar/Mail");
  EXPECT_THAT(game->textOf("PostBox"), testing::Not(HasSubstr("Letter")));
  EXPECT_THAT(rows(), ElementsAre("Notice0", "Notice3", "MailStarterPack0"));
}

TEST_F(PostBox, AKillWhileReceivingANoticePaysItExactlyOnce) {
  start();
  const float diamonds = wallet().Goods_RedDia;
  // Collects what was found after each kill: true if the notice was still waiting, false if it had
  // been received.
  std::set<bool> wasStillThere;
  afterEveryKill([] { hub().noticeData->read_Notice(0); },
                 [&](const Files&) {
                   wasStillThere.insert(!hub().noticeData->shownNotices().empty());
                   // Read again in either case: a waiting notice pays its 300 now, and one already
                   // received must add nothing.
                   hub().noticeData->read_Notice(0);
                   EXPECT_EQ(wallet().Goods_RedDia, diamonds + 300);
                 });
  // Both outcomes must have occurred, or the kills all fell on one side of the save and proved
  // little.
  EXPECT_EQ(wasStillThere.size(), 2);
}

}  // namespace
}  // namespace farshore
