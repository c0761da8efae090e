#include "office/data/message_rules.hpp"

#include <fmt/core.h>

#include <array>
#include <map>
#include <string>

#include "platform/support/enum_names.hpp"
#include "tables/progression/message_tables.hpp"
#include "tables/rules.hpp"

namespace farshore {
namespace {

using platform::enumName;
using tables::CellError;

// The tutorials that the game asks for, the opening one first.
constexpr std::array kShownTutorials{tUiCategory::none, tUiCategory::ui1_Clerk,
                                     tUiCategory::ui3_SalesCategory, tUiCategory::ui3_Storage,
                                     tUiCategory::ui3_KingdomInfo};

constexpr int kInformationPages = 2;

void checkNotices() {
  D_Notice::readRows([](const D_Notice& row) {
    // A notice is found by its number, which is therefore the number of its row.
    const int number = row.f_no();
    if (number != row.index()) {
      throw CellError(fmt::format("{} must be {}, the number of the notice's row counting from 0",
                                  number, row.index()));
    }
    if (!row.f_bIsReward()) return;
    // Receiving a notice pays its reward in diamonds, whatever goods it shows.
    if (row.f_tGoods() != tInAppGoodsCategory::dia) {
      throw CellError(fmt::format("a notice pays diamonds, so it shows dia and not {}",
                                  enumName(row.f_tGoods())));
    }
    tables::atLeast(row.f_iGoodsAmount(), 0);
  });
}

void checkTutorials() {
  // Each tutorial's prerequisite is the one that its first row names.
  std::map<tUiCategory, tUiCategory> waitsFor;
  D_tutorialCehck::readRows([&](const D_tutorialCehck& row) {
    waitsFor.try_emplace(row.f_tUiCategory(), row.f_preReadTutorial());
  });
  for (const tUiCategory shown : kShownTutorials) {
    if (waitsFor.contains(shown)) continue;
    const std::string tutorial = shown == tUiCategory::none
                                     ? std::string("the opening tutorial, keyed none,")
                                     : fmt::format("the tutorial {}", enumName(shown));
    throw tables::TableError(fmt::format("{} has no page of {} which the game shows",
                                         D_tutorialCehck::MetaDefault().file(), tutorial));
  }

  D_tutorialCehck::readRows([&](const D_tutorialCehck& row) {
    const tUiCategory tutorial = row.f_tUiCategory();
    const tUiCategory before = row.f_preReadTutorial();
    if (waitsFor.at(tutorial) != before || before == tUiCategory::none) return;
    if (!waitsFor.contains(before)) {
      throw CellError(
          fmt::format("the tutorial {} has no pages to be read first", enumName(before)));
    }
    // Tutorials that wait for each other in a ring are never shown.
    tUiCategory next = before;
    for (std::size_t step = 0; step < waitsFor.size() && next != tUiCategory::none; ++step) {
      if (next == tutorial) {
        throw CellError(fmt::format("the tutorial {} would wait for itself, and never be shown",
                                    enumName(tutorial)));
      }
      const auto found = waitsFor.find(next);
      next = found == waitsFor.end() ? tUiCategory::none : found->second;
    }
  });
}

}  // namespace

void checkMessageTables() {
  checkNotices();
  tables::requireRows<D_infomationCheck>(kInformationPages);
  checkTutorials();
}

}  // namespace farshore
