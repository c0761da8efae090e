/*
 * Builds a page of themed widgets with a hidden dialog over it, then works through it with taps,
 * drags and typing, once for each language. The builders hand out pointers to the live widgets
 * through bind, and the test reads results from those pointers or from the screen. Its steps build
 * on one another: the option list and the dialog must be closed again before the next widget
 * behind them can be reached. At three points the layout is audited and may be photographed.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/theme/popup.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text_field.hpp"
#include "playtest/audit.hpp"
#include "support/bare_runtime.hpp"

namespace farshore {
namespace {

// The language list at the end fills these by position. All eight are strings, so two swapped
// entries would still compile and merely show the wrong text.
struct Words {
  std::string code, title, buy, stop, stock, paragraph, option, hint;
};

// GoogleTest finds this by its name and signature, and then names a failing parameter by its
// language code.
void PrintTo(const Words& words, std::ostream* out) { *out << words.code; }

// One scene with every widget of the theme. With FARSHORE_SHOTS set to a folder, its pictures are
// saved there.
class Gallery : public testing::TestWithParam<Words>, protected BareRuntime {
 protected:
  // The member initialisers have run by now, so words is ready for the builders, and the null
  // defaults below cannot overwrite the pointers that bind stores during this call.
  Gallery() {
    show(stack({}, page(), dialog()));
    step();
  }

  void expectClean(const std::string& state) {
    EXPECT_THAT(playtest::audit(), testing::IsEmpty());
    if (const char* folder = std::getenv("FARSHORE_SHOTS")) {
      // The language code keeps the runs apart, as in widgets_ko.png and widgets_en.png.
      shot(std::filesystem::path(folder) / (state + '_' + words.code + ".png"));
    }
  }

  const Words& words = GetParam();
  Node* dialogNode = nullptr;
  Toggle* toggle = nullptr;
  Slider* volume = nullptr;
  Dropdown* choice = nullptr;
  TextField* field = nullptr;

 private:
  Element stand() const {
    return headedCard(
        color::kHuman, label(font::kLight.centered(), words.title),
        column({.gap = 8},
               row({.gap = 10}, slot(nullptr, 88, loadSprite("Sprite/item/10101")),
                   column({.gap = 4}, label(font::kCaption, words.stock),
                          tag(color::kElf, label(font::kLight, "+30%")))),
               rule(), statRow(label(font::kCaption, words.stock), label(font::kBody, "1,240")),
               textButton({.name = "Stop", .tone = Tone::Stop, .text = words.stop})));
  }

  // The click handler captures this and reads dialogNode when tapped, so the button may be built
  // before the dialog exists.
  Element buttons() {
    Label* price = nullptr;
    Element buy = priceButton({.name = "Buy",
                               .text = words.buy,
                               .icon = icon("coinSmall"),
                               .onClick = [this] { dialogNode->show(); }},
                              &price);
    // The pointer is filled in by priceButton, so the text can be set only after that call.
    price->setText("12.3b");
    return column(
        {.gap = 10}, buy.with(cornerBadge()),
        row({.gap = 8}, glyphButton("Left", Tone::Plain, "left", {}, 64),
            textButton({.name = "Ad", .tone = Tone::Go, .text = words.buy, .icon = icon("ad")})
                .grow(),
            glyphButton("Right", Tone::Farshore, "right", {}, 64)),
        well(label(font::kLight.alignedRight(), "1625 / 3000")).height(48),
        speechBubble(label(font::kSmall, words.stop)).aligned(Align::Center));
  }

  Element form() {
    Image* fill = nullptr;
    Element content =
        column({.gap = 12}, label(font::kParagraph, words.paragraph), progressBar(&fill),
               checkBox("Check", label(font::kBody, words.option)).bind(&toggle),
               slider("Slider").bind(&volume), dropdown("Choice").bind(&choice),
               textField("Field", words.hint).bind(&field), inset(emptyNotice(words.option)));
    // Building the content has filled these pointers, so they can be used from here on. Options
    // count from 0: the Option2 that the test taps is words.stock.
    fill->setFillAmount(0.6F);
    choice->setOptions({words.buy, words.stop, words.stock});
    return card(scrollView(std::move(content)));
  }

  Element page() {
    Element tabs =
        row({.gap = 8}, each(3, [&](int) { return tab({.name = "Tab", .text = words.stock}); }));
    // One tab is marked so that both looks are on the page. This has to come before tabs is moved
    // into the column.
    setSelected(*tabs.node().children().front(), true);
    return column({.gap = 14, .padding = 16}, std::move(tabs),
                  row({.gap = 14}, stand().grow(), buttons().grow()), form().grow())
        .filled(color::kWood);
  }

  Element dialog() {
    return popup(Element("Dialog"),
                 {.title = words.title, .onClose = [this] { dialogNode->hide(); }},
                 column({.gap = 16}, label(font::kParagraph.centered(), words.paragraph),
                        textButton({.name = "Confirm", .text = words.buy})))
        .bind(&dialogNode);
  }
};

TEST_P(Gallery, EveryWidgetFitsAndAnswersAFinger) {
  tap("Check");
  EXPECT_TRUE(toggle->isOn());

  const Rect track = screenRect(volume->fill->node());
  // The finger leaves the track by 200 upwards while moving to a quarter of its width. The
  // expected 0.25 shows that the height is ignored.
  drag(track.center(), {track.x + track.width / 4, track.y - 200});
  EXPECT_NEAR(volume->value(), 0.25, 0.01);

  tap("Field");
  // The tab character is not accepted. After eraseLast takes the x away, the composed syllable
  // follows the first two letters directly; a stored tab would show up between them.
  type("오あ\tx");
  field->eraseLast();
  field->compose("한");
  EXPECT_EQ(textOf("Field"), "오あ한");
  step();
  expectClean("widgets");

  tap("Choice");
  expectClean("options");
  tap("Option2");
  EXPECT_EQ(choice->value(), 2);
  EXPECT_FALSE(isShown("Options"));

  tap("Buy");
  expectClean("popup");
  // The open dialog covers the page, so a tap meant for a widget behind it has to fail.
  EXPECT_THROW(tap("Check"), playtest::Failure);
  // A bare point near the top of the screen, beside the dialog's panel, closes it.
  tap(Vec2{360, 40});
  EXPECT_FALSE(dialogNode->isShown());

  tap("Buy");
  // The return value says whether a popup was there to close, so the second call gives false.
  EXPECT_TRUE(closeTopmostPopup());
  EXPECT_FALSE(closeTopmostPopup());
}

// A new language needs one more entry. Its code must be unique, since it is part of the picture
// names.
INSTANTIATE_TEST_SUITE_P(
    Languages, Gallery,
    testing::Values(
        Words{"ko", "인간 왕국 1구역", "구매", "판매 중지", "재고",
              "싸게 사서 비싸게 파세요. 세 왕국의 시세는 하루에도 몇 번씩 바뀝니다.",
              "다시 보지 않기", "이름"},
        Words{"en", "Human - District 1", "Buy", "Stop selling", "In stock",
              "Buy cheap and sell dear. The prices of the three kingdoms move several times a day.",
              "Do not show again", "Name"},
        Words{"ja", "人間の国 第1地区", "購入", "販売をやめる", "在庫",
              "安く仕入れて、高く売りましょう。三つの王国の相場は、一日に何度も動きます。",
              "次から表示しない", "名前"}));

}  // namespace
}  // namespace farshore
