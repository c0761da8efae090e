/*
 * Checks where elements land on the screen, what the audit reports about labels, and where text
 * breaks into lines. The layout tests show a small tree in the top left corner, so that expected
 * positions can be worked out by hand, then change it and measure again. The line break tests need
 * no screen: they join the lines of a TextLayout into one string with a bar after each.
 */
#include <gmock/gmock.h>

#include "playtest/audit.hpp"
#include "support/bare_runtime.hpp"

namespace platform {

// Lets failed checks print a Rect as numbers. It must stand in the namespace of Rect, outside the
// unnamed one, for GoogleTest to find it.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << ',' << rect.y << ' ' << rect.width << 'x' << rect.height;
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Layouts : public testing::Test, protected BareRuntime {
 protected:
  static void showAtTop(Element element) { show(element.aligned(Align::Start, Align::Start)); }
  Rect rect(std::string_view name) { return screenRect(find(name)); }
};

// Of 420, padding takes 40, the gaps 20 and the first child 60. The remaining 300 are shared 1 to
// 2, so b gets 100 at x = 20 + 60 + 10 = 90. Once b hides, its gap goes too, and c gets 420 - 40 -
// 60 - 10 = 310.
TEST_F(Layouts, ARowSharesWhatIsLeftAndClosesUpWhenAChildHides) {
  showAtTop(row({.gap = 10, .padding = 20}, Element("a").size(60, 40),
                Element("b").grow(1).height(20), Element("c").grow(2).height(20))
                .width(420));
  EXPECT_EQ(rect("b"), (Rect{90, 30, 100, 20}));
  EXPECT_EQ(rect("c"), (Rect{200, 30, 200, 20}));
  find("b").hide();
  EXPECT_EQ(rect("c"), (Rect{90, 30, 310, 20}));
}

// Each column is (320 - 2 * 10) / 3 = 100 wide. The fourth child starts a second row at y = 60, so
// the grid is 110 high. The badge sits in the far corner, moved out by 5: 320 - 30 + 5 = 295 and
// 110 - 30 + 5 = 85.
TEST_F(Layouts, AGridFitsItsRowsAndFloatingChildrenTakeNoRoom) {
  showAtTop(grid(3, {.gap = 10},
                 each(4, [](int i) { return Element(std::to_string(i)).height(50); }),
                 Element("badge").size(30).floating(Align::End, Align::End, {5, 5}))
                .named("grid")
                .width(320));
  EXPECT_EQ(rect("3"), (Rect{0, 60, 100, 50}));
  EXPECT_EQ(rect("grid"), (Rect{0, 0, 320, 110}));
  EXPECT_EQ(rect("badge"), (Rect{295, 85, 30, 30}));
}

TEST_F(Layouts, ABoxFollowsItsText) {
  showAtTop(
      column({}, label(TextStyle{}.wrapping(), "one").named("text"), Element("below").height(10))
          .maxWidth(200));
  const Rect oneLine = rect("text");
  find("text").get<Label>().setText("one two three four five six seven");
  EXPECT_EQ(rect("text").width, 200);
  // The text now needs two lines or more and must push its neighbour down. One unit is allowed for
  // rounding.
  EXPECT_GE(rect("below").y, 2 * oneLine.height - 1);
}

TEST_F(Layouts, TextShrinksBeforeTheAuditCallsItCutOff) {
  showAtTop(label({}, "Wholesale").named("text").size(100, 30));
  EXPECT_THAT(playtest::audit(), testing::IsEmpty());
  // The text holds a backslash and an n, not a real line break, as a badly escaped translation
  // would.
  find("text").get<Label>().setText("Wholesale {0}\\n");
  EXPECT_THAT(playtest::audit(), ElementsAre(HasSubstr("does not fit"), HasSubstr("placeholder"),
                                             HasSubstr("line break")));
  // A name that the player typed so is no fault; the game's own placeholder beside it still is.
  find("text").get<Label>().setText("{0}\\n {1}");
  EXPECT_THAT(playtest::audit({"{0}\\n"}), ElementsAre(HasSubstr("placeholder")));
  find("text").get<Label>().setText("{0}\\n");
  EXPECT_THAT(playtest::audit({"{0}\\n"}), testing::IsEmpty());
}

TEST(LineBreaks, FollowEachLanguagesRules) {
  const auto broken = [](std::string_view text, float ems, bool tags = false) {
    std::string result;
    for (const auto& line : TextLayout(text, tags).lines(ems, true)) {
      // Coloured runs are put in brackets, so that the result shows where the colour begins and
      // ends.
      for (const auto& run : line.runs) result += run.color ? '[' + run.text + ']' : run.text;
      result += '|';
    }
    return result;
  };
  // The blank line between two breaks is kept as an empty one.
  EXPECT_EQ(broken("buy cheap\n\nsell", 4), "buy|cheap||sell|");
  // Korean breaks at the space, although the first syllable of the next word would still have
  // fitted.
  EXPECT_EQ(broken("물건을 진열하세요", 6), "물건을|진열하세요|");
  // Four letters fit in 4.1 ems, but the full stop after them does not and may not begin a line,
  // so it takes the letter before it along.
  EXPECT_EQ(broken("安く買う。高く", 4.1F), "安く買|う。高く|");
  // A complete colour tag is taken out of the text, while the unfinished one at the end stays as
  // written. With tags off, the whole tag is plain text.
  EXPECT_EQ(broken("a<color=#ff0000>b</color><c", 99, true), "a[b]<c|");
  EXPECT_EQ(broken("<color=#ff0000>b", 99), "<color=#ff0000>b|");
}

// Each box is just wide enough for all of its text but the end, which a plain break leaves alone on
// the last line.
TEST(LineBreaks, EvenLinesLeaveNoWordAloneAndKeepTheirCount) {
  // Measures the text on one unbroken line, to size each box from its own words instead of from
  // fixed numbers.
  const auto widthOf = [](std::string_view text) {
    return TextLayout(text, false).lines(kUnbounded, false).front().width;
  };
  // Differs from the helper above in passing on whether the lines should be evened out.
  const auto broken = [](std::string_view text, float ems, bool evens) {
    std::string result;
    for (const auto& line : TextLayout(text, false).lines(ems, false, evens)) {
      for (const auto& run : line.runs) result += run.text;
      result += '|';
    }
    return result;
  };
  struct Case {
    std::string_view text;
    std::string_view allButTheEnd;
    std::string_view plain;
    std::string_view even;
  };
  // Every case is broken twice in the same box, plainly and evenly. In the second one the first
  // paragraph stays as it is, because evening works on each paragraph by itself.
  for (const auto& [text, allButTheEnd, plain, even] : {
           Case{"Myth relics are not for sale yet.", "Myth relics are not for sale",
                "Myth relics are not for sale|yet.|", "Myth relics are|not for sale yet.|"},
           Case{"Not enough beds.\nResearch a bigger dormitory.", "Research a bigger",
                "Not enough beds.|Research a bigger|dormitory.|",
                "Not enough beds.|Research a|bigger dormitory.|"},
           Case{"a b c d e f g h", "a b c d e f", "a b c d e f|g h|", "a b c d|e f g h|"},
           Case{"神話の遺物はまだ買えません。", "神話の遺物はまだ買えませ",
                "神話の遺物はまだ買えませ|ん。|", "神話の遺物はまだ|買えません。|"},
           Case{"ポストをご確認ください。", "ポストをご確認くださ", "ポストをご確認くださ|い。|",
                "ポストを|ご確認ください。|"},
           // A honorific prefix begins a phrase only before a word in kanji or katakana.
           Case{"商品の数がすごいです。", "商品の数がすごいで", "商品の数がすごいで|す。|",
                "商品の|数がすごいです。|"},
           // With no phrase to end a line at, it breaks between any letters that allow it.
           Case{"ショップ限定セール開催中", "ショップ限定セール開催", "ショップ限定セール開催|中|",
                "ショップ限定|セール開催中|"},
           Case{"ゴールドが足りません。", "ゴールドが足りませ", "ゴールドが足りませ|ん。|",
                "ゴールドが|足りません。|"},
           Case{"通信できないため、ゲームを終了します。", "通信できないため、ゲームを終了しま",
                "通信できないため、ゲームを終了しま|す。|",
                "通信できないため、|ゲームを終了します。|"},
           Case{"이 소개장으로 만날 수 있는 점원이 없어요.", "이 소개장으로 만날 수 있는 점원이",
                "이 소개장으로 만날 수 있는 점원이|없어요.|",
                "이 소개장으로 만날 수|있는 점원이 없어요.|"},
       }) {
    // The small extra keeps rounding from pushing the last measured letter onto the next line.
    const float ems = widthOf(allButTheEnd) + 0.05F;
    EXPECT_EQ(broken(text, ems, false), plain) << text;
    EXPECT_EQ(broken(text, ems, true), even) << text;
  }
  // Text that fits on one line must not be split just to make it even.
  EXPECT_EQ(broken("Not for sale yet.", 99, true), "Not for sale yet.|");
}

}  // namespace
}  // namespace platform
