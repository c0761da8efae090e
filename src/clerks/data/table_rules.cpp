#include "clerks/data/table_rules.hpp"

#include <fmt/core.h>

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "clerks/clerk_texts.hpp"
#include "clerks/data/clerk_forms.hpp"
#include "core/data/ui_text_rules.hpp"
#include "platform/support/enum_names.hpp"
#include "tables/core_and_simulation/clerk_tables.hpp"
#include "tables/rules.hpp"

namespace farshore {
namespace {

using tables::atLeast;
using tables::CellError;
using tables::fileOf;
using tables::TableError;
using tables::within;

// A store adds, for each of its two staff slots, the grade's and the clerk's own goods units to
// the amounts that its guests buy. With each at most this, clerks add at most 4,000,000 to a
// store's amounts, which leaves the store's own amounts all but the whole of a 32-bit int.
constexpr int kMostGoodsUnits = 1'000'000;
// Seconds off a sale, like-ability points and diamond tips are summed over a store's staff, and
// the tips over every sale of a day: kept this low, they stay far from what a float can hold. The
// staff card shows a clerk's own sums, 2,000,000 at most, in full; ten digits would not fit.
constexpr int kMostOfAnAbility = 1'000'000;
constexpr int kMostPercent = 100;

void requireAGrade(tClerkGrade grade) {
  if (grade == tClerkGrade::none) throw CellError("none is no grade that a clerk can hold");
}

// The grades of a table keyed by grade, each once.
template <typename View>
std::set<tClerkGrade> uniqueGrades(tClerkGrade (View::*key)() const) {
  tables::FirstLines<tClerkGrade> grades;
  View::readRows([&](const View& row) {
    const tClerkGrade grade = (row.*key)();
    grades.note(row, grade, fmt::format("the grade {}", platform::enumName(grade)));
  });
  return grades.keys();
}

struct GradeRows {
  std::set<tClerkGrade> abilities;
  std::set<tClerkGrade> promotions;

  // A clerk of grade `from` may rise as far as `best`, no worse a grade, and holds every grade on
  // the way: each needs its abilities, and each but the best its promotion rule.
  void requireCareer(tClerkGrade from, tClerkGrade best) const {
    for (auto grade = from; grade >= best; grade = gradeAbove(grade)) {
      if (!abilities.contains(grade)) {
        throw CellError(fmt::format("{} has no row of {}, a grade that this clerk can hold",
                                    fileOf<D_ClerkGradeAbility>(), platform::enumName(grade)));
      }
      if (grade != best && !promotions.contains(grade)) {
        throw CellError(fmt::format("{} has no row of {}, a grade that this clerk can rise from",
                                    fileOf<D_ClerkPromotionCondition>(),
                                    platform::enumName(grade)));
      }
      if (grade == tClerkGrade::Myth) break;
    }
  }
};

GradeRows checkGradeTables() {
  GradeRows rows{uniqueGrades(&D_ClerkGradeAbility::f_tClerkGrade),
                 uniqueGrades(&D_ClerkPromotionCondition::f_tClerkGrade)};
  D_ClerkGradeAbility::readRows([](const D_ClerkGradeAbility& row) {
    requireAGrade(row.f_tClerkGrade());
    within(row.f_fBaseSpeed(), 0, kMostOfAnAbility);
    within(row.f_fBaseLikeability(), 0, kMostOfAnAbility);
    within(row.f_BaseAdditionBuyAmount(), 0, kMostGoodsUnits);
    within(row.f_BaseDiaTip(), 0, kMostOfAnAbility);
  });
  D_ClerkPromotionCondition::readRows([](const D_ClerkPromotionCondition& row) {
    // A grade that is never promoted out of leaves the rest of its row unread.
    if (row.f_tPromotionCondition() == tPromotionCondition::none) return;
    // The promotion page shows both grades of every rule that promotes.
    const tClerkGrade grade = row.f_tClerkGrade();
    requireAGrade(grade);
    const tClerkGrade materials = row.f_tMaterialClerkGrade();
    requireAGrade(materials);
    // Automatic promotion merges clerks of one identity and one grade.
    const bool isAutomatic =
        grade == tClerkGrade::epic || grade == tClerkGrade::rare || grade == tClerkGrade::normal;
    if (isAutomatic && materials != grade) {
      throw CellError(fmt::format("{} clerks are promoted automatically, from clerks of {} alone",
                                  platform::enumName(grade), platform::enumName(grade)));
    }
    // The promotion screen has one or two places for materials.
    within(row.f_iNeedUnitCount(), 2, 3);
  });
  return rows;
}

// The grade that promotion can bring each clerk to, by identity.
std::map<int, tClerkGrade> checkIdentities(const GradeRows& grades) {
  tables::requireRows<D_ClerkIdentity>();
  tables::requireUniqueKeys<D_ClerkIdentity>(&D_ClerkIdentity::f_ID);
  std::map<int, tClerkGrade> bestGrades;
  tables::WeightTotal weights(std::numeric_limits<int>::max());
  const int last = D_ClerkIdentity::CountEntities() - 1;
  D_ClerkIdentity::readRows([&](const D_ClerkIdentity& row) {
    const tClerkGrade birth = row.f_tClerkGrade();
    requireAGrade(birth);
    const tClerkGrade best = row.f_tClerkMaxPromotionGrade();
    requireAGrade(best);
    if (best > birth) {
      throw CellError(fmt::format("{} is below the birth grade {}, and clerks only rise",
                                  platform::enumName(best), platform::enumName(birth)));
    }
    grades.requireCareer(birth, best);
    bestGrades.emplace(row.f_ID(), best);

    if (row.f_tKingdomTribe() == tKingdomTribe::commun) {
      throw CellError("commun is no tribe that a clerk can belong to");
    }
    // A draw picks a whole number below the total.
    weights.add(row.f_probability());
    if (row.index() == last && weights.total() == 0) {
      throw CellError("no clerk can be drawn: every probability is 0");
    }

    within(row.f_fPersonalitySpeed(), 0, kMostOfAnAbility);
    within(row.f_iPersonalityBuyMaxAmountBuff(), 0, kMostGoodsUnits);
    within(row.f_fPersonalLikeAbilityPercentage(), 0, kMostOfAnAbility);
    within(row.f_fPersonalityDiaTip(), 0, kMostOfAnAbility);
  });
  return bestGrades;
}

// The clerks of a new game. They are checked at every launch, so that a slip is found before a
// new game is started on another profile.
void checkStartingClerks(const GradeRows& grades, const std::map<int, tClerkGrade>& bestGrades) {
  D_ClerkSaveList::readRows([&](const D_ClerkSaveList& row) {
    const auto best = bestGrades.find(row.f_birthID());
    if (best == bestGrades.end()) {
      throw CellError(
          fmt::format("{} has no clerk {}", fileOf<D_ClerkIdentity>(), row.f_birthID()));
    }
    const tClerkGrade grade = row.f_tClerkGrade();
    requireAGrade(grade);
    if (grade < best->second) {
      throw CellError(fmt::format("{} is above {}, the best grade that clerk {} can reach",
                                  platform::enumName(grade), platform::enumName(best->second),
                                  best->first));
    }
    grades.requireCareer(grade, best->second);
  });
}

void checkDraws() {
  tables::requireUniqueKeys<D_gachaCost>(&D_gachaCost::f_id);
  std::set<int> sizes;
  D_gachaCost::readRows([&](const D_gachaCost& row) {
    sizes.insert(row.f_id());
    atLeast(row.f_diaCost(), 0);
  });
  for (const int size : kDrawSizes) {
    if (!sizes.contains(size)) {
      throw TableError(fmt::format("{} has no draw of {}, which the draw page offers",
                                   D_gachaCost::MetaDefault().file(), size));
    }
  }
  D_info_ClerkGachaPercent::readRows([](const D_info_ClerkGachaPercent& row) {
    requireAGrade(row.f_tClerkGrade());
    within(row.f_fPercent(), 0, static_cast<float>(kMostPercent));
  });
}

}  // namespace

void checkClerksTables() {
  const GradeRows grades = checkGradeTables();
  checkStartingClerks(grades, checkIdentities(grades));
  checkDraws();
  // A vacancy left by a promotion is given the store's tribe, district and letter, and the clerk.
  requireFillableUiText(tUiCategory::ui1_Clerk, static_cast<int>(ClerkText::Vacancy), 4);
}

}  // namespace farshore
