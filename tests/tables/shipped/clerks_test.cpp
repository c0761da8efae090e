/*
 * Checks the shipped clerk tables against each other: who the clerks are, how far each may rise,
 * what a draw costs and yields, and whom a new game starts with. A better grade has a smaller enum
 * value, and the career check and the loops over grades lean on that order. weightOf supplies the
 * totals for both the price test and the odds test, while expectCareer is run on the identity rows
 * and again on the starting clerks.
 */
#include <cstdint>
#include <limits>

#include "tables/shipped/shipped_tables.hpp"

namespace farshore::shipped {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

const auto gradeOf = [](auto row) { return row.f_tClerkGrade(); };

std::int64_t weightOf(const std::vector<D_ClerkIdentity>& identities) {
  // Summed in 64 bits, so that a total too large for an int still reaches the range check on draws
  // undamaged.
  std::int64_t total = 0;
  for (const auto identity : identities) total += identity.f_probability();
  return total;
}

// Every grade on the way up from `start` has its abilities, and all but `best` a promotion rule.
void expectCareer(tClerkGrade start, tClerkGrade best) {
  // A failed ASSERT leaves only this helper; the calling test goes on to its next row.
  ASSERT_LE(start, tClerkGrade::normal);
  ASSERT_LE(best, start);
  const auto withAbilities = uniqueKeys<D_ClerkGradeAbility>(gradeOf);
  const auto withPromotion = uniqueKeys<D_ClerkPromotionCondition>(gradeOf);
  for (const tClerkGrade grade : platform::kEnumValues<tClerkGrade>) {
    // A clerk who starts at the best grade needs an ability row but no promotion rule, because
    // there is nothing left to rise to.
    if (grade < best || grade > start) continue;
    EXPECT_THAT(withAbilities, Contains(grade));
    EXPECT_TRUE(grade == best || withPromotion.contains(grade)) << platform::enumName(grade);
  }
}

TEST_F(ShippedTables, EveryClerkHasATribeANameOfTheirOwnAndACareer) {
  clerkIds();
  uniqueKeys<D_ClerkIdentity>([](auto row) { return row.f_KoName(); });
  uniqueKeys<D_ClerkIdentity>([](auto row) { return row.f_EnName(); });
  uniqueKeys<D_ClerkIdentity>([](auto row) { return row.f_JpName(); });
  EXPECT_THAT(uniqueKeys<D_ClerkGradeAbility>(gradeOf), Not(Contains(tClerkGrade::none)));
  eachRow<D_ClerkIdentity>([](auto row) {
    EXPECT_NE(row.f_tKingdomTribe(), tKingdomTribe::commun);
    expectCareer(row.f_tClerkGrade(), row.f_tClerkMaxPromotionGrade());
  });
}

TEST_F(ShippedTables, EachTribeHasFourClerksOfEachBirthGradeAndEveryGradeCanBeReached) {
  using enum tClerkGrade;
  std::map<tKingdomTribe, std::map<tClerkGrade, int>> counts;
  std::set<tClerkGrade> reachable;
  eachRow<D_ClerkIdentity>([&](auto row) {
    const auto tribe = row.f_tKingdomTribe();
    // Ids are the tribe's enum value times 100 plus a number from 1, so a kingdom with value 2
    // owns 201 to 212.
    const int number = row.f_ID() - 100 * static_cast<int>(tribe);
    EXPECT_THAT(number, IsBetween(1, tribe == tKingdomTribe::farshore ? 4 : 12));
    ++counts[tribe][row.f_tClerkGrade()];
    for (auto grade = row.f_tClerkGrade(); grade >= row.f_tClerkMaxPromotionGrade();
         grade = static_cast<tClerkGrade>(static_cast<int>(grade) - 1)) {
      reachable.insert(grade);
      // Leaves at Myth before the cast can form a value below it.
      if (grade == Myth) break;
    }
  });
  const std::map<tClerkGrade, int> fourOfEach{{normal, 4}, {rare, 4}, {epic, 4}};
  for (const auto tribe : kKingdoms)
    EXPECT_EQ(counts[tribe], fourOfEach) << platform::enumName(tribe);
  EXPECT_EQ(counts[tKingdomTribe::farshore], (std::map<tClerkGrade, int>{{epic, 4}}));
  // The lookups above add an empty entry for a tribe that had none, so a fifth entry can only come
  // from a row with some other tribe.
  EXPECT_EQ(counts.size(), 4U);
  for (const auto grade : platform::kEnumValues<tClerkGrade>) {
    if (grade == none) continue;
    EXPECT_THAT(reachable, Contains(grade)) << platform::enumName(grade);
  }
}

TEST_F(ShippedTables, PromotionsTakeOneOrTwoMaterials) {
  eachRow<D_ClerkPromotionCondition>([](auto row) {
    if (row.f_tPromotionCondition() == tPromotionCondition::none) return;
    // The count includes the clerk being promoted, so 2 or 3 units mean one or two materials.
    EXPECT_THAT(row.f_iNeedUnitCount(), AnyOf(2, 3));

    // Automatic promotion merges clerks of one grade.
    const tClerkGrade grade = row.f_tClerkGrade();
    if (grade == tClerkGrade::epic || grade == tClerkGrade::rare || grade == tClerkGrade::normal) {
      EXPECT_EQ(row.f_tMaterialClerkGrade(), grade);
    }
  });
}

TEST_F(ShippedTables, EveryKindOfDrawHasAPriceAndSomeoneToYield) {
  EXPECT_THAT(uniqueKeys<D_gachaCost>([](auto row) { return row.f_id(); }), IsSupersetOf({1, 10}));
  eachRow<D_gachaCost>([](auto row) { EXPECT_GE(row.f_diaCost(), 0); });
  eachRow<D_ClerkIdentity>([](auto row) { EXPECT_GE(row.f_probability(), 0); });
  // Single weights may be 0, but their sum may not, or there would be nothing to draw.
  EXPECT_THAT(weightOf(D_ClerkIdentity::rows()), IsBetween(1, std::numeric_limits<int>::max()));

  for (const auto tribe : kKingdoms) {
    EXPECT_TRUE(D_ClerkIdentity::FindEntity([&](auto row) {
      return row.f_tKingdomTribe() == tribe && row.f_tClerkGrade() == tClerkGrade::epic;
    })) << platform::enumName(tribe)
        << " has no epic clerk for its referral";
  }
}

TEST_F(ShippedTables, TheOddsPageShowsWhatTheWeightsGive) {
  const auto byGrade = groupRows<D_ClerkIdentity>(gradeOf);
  const auto total = static_cast<double>(weightOf(D_ClerkIdentity::rows()));
  double shown = 0;
  eachRow<D_info_ClerkGachaPercent>([&](auto row) {
    // Weights of 30 in a total of 1000 must be shown as 3 percent. A grade on the page that no
    // clerk has makes at() throw.
    const auto weight = static_cast<double>(weightOf(byGrade.at(row.f_tClerkGrade())));
    EXPECT_NEAR(row.f_fPercent(), 100 * weight / total, 1e-4);
    shown += row.f_fPercent();
  });
  // Catches a weighted grade that the page leaves out, which the row checks cannot notice. The
  // tolerance is wider because the rounding of the rows adds up.
  EXPECT_NEAR(shown, 100, 1e-3);
}

TEST_F(ShippedTables, StartingClerksAreDifferentPeopleAndCountTowardsTheAlbumQuest) {
  constexpr int kAlbumQuest = 206;
  const auto identities = groupRows<D_ClerkIdentity>([](auto row) { return row.f_ID(); });
  eachRow<D_ClerkSaveList>([&](auto row) {
    ASSERT_TRUE(identities.contains(row.f_birthID()));
    // The climb starts at the grade in the starting list, while its ceiling comes from the clerk's
    // identity row.
    expectCareer(row.f_tClerkGrade(),
                 identities.at(row.f_birthID()).front().f_tClerkMaxPromotionGrade());
  });

  const auto people = uniqueKeys<D_ClerkSaveList>([](auto row) { return row.f_birthID(); });
  const auto quest = D_LongQuest::FindEntity([](auto row) { return row.f_iID() == kAlbumQuest; });
  EXPECT_EQ(quest.value().f_baseAccumulateQuestIndex(), std::ssize(people));
}

}  // namespace
}  // namespace farshore::shipped
