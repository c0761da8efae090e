/*
 * Checks the shipped texts for what the screens and the mail need of them: three languages that
 * agree in their placeholders, a glyph for each letter, and a row for each text looked up by
 * number. The row checks funnel into expectTranslated, which compares the Korean and Japanese
 * texts with the English one. The mail test leans on that agreement and reads just the English
 * column. The wanted numbers are written out here, so a screen that looks up another number needs
 * an entry as well.
 */
#include <regex>

#include "platform/render/font.hpp"
#include "platform/support/utf8.hpp"
#include "tables/shipped/shipped_tables.hpp"

namespace farshore::shipped {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSubsetOf;

// Gives whole placeholders and, by the second alternative, braces left without a partner: "{0} of
// {1" gives "{0}" and "{". Since no allowed set holds a lone brace, a broken placeholder fails.
// Repeats count once.
std::set<std::string> placeholdersOf(const std::string& text) {
  static const std::regex braces(R"(\{[^{}]*\}|[{}])");
  return {std::sregex_token_iterator(text.begin(), text.end(), braces),
          std::sregex_token_iterator()};
}

bool hasLetterIn(const std::string& text, char32_t first, char32_t last) {
  return std::ranges::any_of(platform::decodeUtf8(text),
                             [&](char32_t letter) { return letter >= first && letter <= last; });
}

bool hasHangul(const std::string& text) { return hasLetterIn(text, U'가', U'힣'); }
// The range ends just before the middle dot and the long-vowel mark, so those signs do not make a
// text Japanese. Kanji do not count either.
bool hasKana(const std::string& text) { return hasLetterIn(text, U'ぁ', U'ヺ'); }

// One text in its three languages, which may use no placeholders but `allowed`.
void expectTranslated(const std::string& ko, const std::string& en, const std::string& jp,
                      const std::set<std::string>& allowed = {}) {
  // Checking English against the allowed set is enough, as the loop then holds the other two
  // languages to the same placeholders as English.
  EXPECT_THAT(placeholdersOf(en), IsSubsetOf(allowed));
  for (const std::string& text : {ko, en, jp}) {
    EXPECT_NE(text, "");
    EXPECT_EQ(placeholdersOf(text), placeholdersOf(en)) << text;
    // A text may be split at '@', as the purchase mail is below, so each language needs as many
    // parts.
    EXPECT_EQ(std::ranges::count(text, '@'), std::ranges::count(en, '@')) << text;
  }
  // Latin letters may stand in all three columns; Hangul or kana in a foreign column point to
  // swapped cells.
  EXPECT_FALSE(hasHangul(en) || hasHangul(jp) || hasKana(en) || hasKana(ko))
      << "a text is in another language's column";
}

TEST_F(ShippedTables, EveryTextIsInThreeLanguagesWithTheSamePlaceholders) {
  const std::set<std::string> one{"{0}"};
  // An upper bound: a text may use fewer of these, provided that its three languages use the same
  // ones.
  const std::set<std::string> any{"{0}", "{1}", "{2}", "{3}"};
  const auto plain = [](auto row) { expectTranslated(row.f_ko(), row.f_en(), row.f_jp()); };
  const auto formatted = [&](auto row) {
    expectTranslated(row.f_ko(), row.f_en(), row.f_jp(), any);
  };
  const auto article = [](auto row) {
    expectTranslated(row.f_sKoName(), row.f_sEnName(), row.f_sJpName());
    expectTranslated(row.f_sKoExplanation(), row.f_sEnExplanation(), row.f_sJpExplanation());
  };
  const auto quest = [&](auto row) {
    expectTranslated(row.f_koName(), row.f_EnName(), row.f_JpName(), one);
  };

  eachRow<D_UiLocalize>(formatted);
  eachRow<D_mailContentLocalize>(formatted);
  eachRow<D_mainSceneLocalize>(plain);
  eachRow<D_tutorialCehck>(plain);
  eachRow<D_ItemInfo>(article);
  eachRow<D_relicInfo>(article);
  eachRow<D_MythRelicInfo>(article);
  eachRow<D_LongQuest>(quest);
  eachRow<D_OneDayQuest>(quest);
  eachRow<D_ClerkIdentity>(
      [](auto row) { expectTranslated(row.f_KoName(), row.f_EnName(), row.f_JpName()); });
  eachRow<D_StoryEvent>(
      [](auto row) { expectTranslated(row.f_koStory(), row.f_en(), row.f_jp()); });
  eachRow<D_ResearchEntryBase>([&](auto row) {
    expectTranslated(row.f_sKoResearchTitle(), row.f_En(), row.f_Jp());
    expectTranslated(row.f_koMemo(), row.f_EnMemo(), row.f_JpMemo(), one);
  });
  eachRow<D_Notice>([](auto row) {
    expectTranslated(row.f_sKoSendFrom(), row.f_sEnSendFrom(), row.f_sJpSendFrom());
    expectTranslated(row.f_sKo(), row.f_sEn(), row.f_sJp());
  });
}

TEST_F(ShippedTables, TheFontHasEveryGlyph) {
  platform::Font font(platform::assetDirectory() / "font.ttc");
  for (const auto* factory : tables::rowFactories()) {
    const auto table = store.find(tables::idOf(factory->tableName()));
    for (const auto& schema : factory->columns()) {
      // std::get throws on a cell that holds no string, so columns of other kinds are passed over.
      if (schema.kind != tables::Kind::Text) continue;
      for (const auto& cell : table->column(schema)->cells) {
        for (const char32_t letter : platform::decodeUtf8(std::get<std::string>(cell))) {
          EXPECT_TRUE(font.hasGlyph(letter)) << platform::encodeUtf8(letter) << " in "
                                             << factory->tableName() << ", " << schema.name;
        }
      }
    }
  }
}

TEST_F(ShippedTables, EveryTextThatAScreenLooksUpExistsOnce) {
  using enum tUiCategory;
  struct Numbers {
    tUiCategory category;
    int first;
    int last;
  };
  // Both ends are included, and a category with gaps has several entries: alertMessage 0 to 5 and
  // 8 to 15 leave 6 and 7 unchecked.
  const Numbers wanted[] = {{option, 0, 2},
                            {tTribeKingdom, 1, 4},
                            {date, 2, 9},
                            {informationGroup, 0, 1},
                            {alertMessage, 0, 5},
                            {alertMessage, 8, 15},
                            {alertMessage, 20, 21},
                            {alertMessage, 23, 23},
                            {alertMessage, 25, 28},
                            {localize_Commun, 0, 5},
                            {localize_Commun, 8, 9},
                            {ui_Fixed, 0, 4},
                            {ui_KingdomInfo, 0, 5},
                            {ui_ItemOrderSheet, 0, 24},
                            {ui1_Clerk_clerkInfo, 0, 0},
                            {ui1_Clerk, 0, 26},
                            {ui2_WholeSaleStore, 0, 0},
                            {ui2_WholeSaleStore, 3, 9},
                            {ui2_WholeSaleStoreSlot, 0, 0},
                            {ui3_SalesCategory, 0, 0},
                            {ui3_SalesCategory, 2, 2},
                            {ui3_SalesCategory, 4, 6},
                            {ui3_PersuadingBar, 0, 1},
                            {ui3_Storage, 0, 6},
                            {ui3_StorageItemSlot, 0, 0},
                            {ui3_StorageItemSlot, 2, 6},
                            {ui3_ItemDisplayStandSlot, 0, 6},
                            {ui3_KingdomInfo, 0, 7},
                            {ui4_OfficeReport, 0, 11},
                            {ui4_OfficeReport, 13, 18},
                            {ui4_OfficeResearch, 0, 0},
                            {ui4_OfficeLongQuest, 0, 0},
                            {ui4_OfficeQuestSlot, 0, 0},
                            {ui5_Shop, 1, 4},
                            {ui5_Shop, 8, 11},
                            {ui5_Shop, 13, 14},
                            {ui3_EndDay, 0, 14},
                            {thiefArrestPage, 0, 4},
                            {QuestAlarmPopup, 0, 0},
                            {uiRanking, 0, 3}};

  // Building the set is itself the check for repeats, by category and number together; the loop
  // below then looks for what is lacking.
  const auto keys =
      uniqueKeys<D_UiLocalize>([](auto row) { return std::pair(row.f_tUiCategory(), row.f_ID()); });
  for (const auto& [category, first, last] : wanted) {
    for (int number = first; number <= last; ++number) {
      EXPECT_TRUE(keys.contains({category, number}))
          << platform::enumName(category) << " " << number;
    }
  }
  EXPECT_GE(D_mainSceneLocalize::CountEntities(), 11);
}

TEST_F(ShippedTables, GuestLinesAreNumberedWithoutGaps) {
  using enum tUiCategory;
  const auto texts = groupRows<D_UiLocalize>([](auto row) { return row.f_tUiCategory(); });
  for (const auto category :
       {Dialogue_guest_noClerk_line, Dialogue_guest_noItem_line, Dialogue_guest_failPersuade}) {
    // With n texts the numbers must be 0 to n-1: three texts numbered 0, 1 and 3 fail at 2. A
    // category without a row throws in at().
    for (int number = 0; number < std::ssize(texts.at(category)); ++number) {
      EXPECT_TRUE(hasUiText(category, number)) << platform::enumName(category) << " " << number;
    }
  }
}

TEST_F(ShippedTables, MailTextsCarryWhatThePostBoxFillsIn) {
  const auto mails = groupRows<D_mailContentLocalize>([](auto row) { return row.f_tMail(); });
  // English stands for the other languages, which the translation test holds to the same
  // placeholders.
  EXPECT_THAT(placeholdersOf(mails.at(tMail::GODSAID).front().f_en()), ElementsAre("{0}"));

  const auto purchase = split(mails.at(tMail::IAP).front().f_en(), '@');
  // Both parts are read below, so another count has to stop the test.
  ASSERT_EQ(purchase.size(), 2U);
  EXPECT_THAT(placeholdersOf(purchase[0]), ElementsAre("{0}", "{1}"));
  EXPECT_THAT(placeholdersOf(purchase[1]), IsEmpty());
}

}  // namespace
}  // namespace farshore::shipped
