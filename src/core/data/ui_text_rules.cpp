// The interface texts that the game shows, which UiLocalize.tsv must hold.

#include "core/data/ui_text_rules.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <utility>

#include "core/text/string_ex.hpp"
#include "tables/core_and_simulation/goods_tables.hpp"
#include "tables/core_and_simulation/text_tables.hpp"
#include "tables/progression/shop_tables.hpp"
#include "tables/rules.hpp"

namespace farshore {
namespace {

using enum tUiCategory;

struct TextNumbers {
  tUiCategory category;
  int first;
  int last = first;
};

// The texts that the screens look up by a number of their own. A screen that shows a new one adds
// it here; `uiText` reports any that is missing the first time a test shows the screen.
constexpr TextNumbers kTextsTheScreensShow[] = {
    {option, 0, 2},
    {option, 100, 105},
    {tTribeKingdom, 1, 4},  // The tribes of stores and clerks, commun aside.
    {date, 1, 10},
    {informationGroup, 0, 1},
    {informationGroup, 100, 102},
    {alertMessage, 0, 5},  // An alert without its text would pop up empty.
    {alertMessage, 8, 15},
    {alertMessage, 20, 21},
    {alertMessage, 23},
    {alertMessage, 25, 28},
    {alertMessage, 150},
    {alertMessage, 200, 204},
    {localize_Commun, 0, 5},
    {localize_Commun, 8, 9},
    {ui_Fixed, 0, 4},
    {ui_KingdomInfo, 0, 5},
    {ui_KingdomInfo, 100, 111},
    {ui_ItemOrderSheet, 0, 24},
    {ui_ItemOrderSheet, 100},
    {ui1_Clerk_clerkInfo, 0},
    {ui1_Clerk, 0, 26},  // 0 to 9 are the grades' names.
    {ui1_Clerk, 100, 109},
    {ui2_WholeSaleStore, 0},
    {ui2_WholeSaleStore, 3, 9},
    {ui2_WholeSaleStore, 120},
    {ui2_WholeSaleStoreSlot, 0},
    {ui3_SalesCategory, 0},
    {ui3_SalesCategory, 2},
    {ui3_SalesCategory, 4, 6},
    {ui3_SalesCategory, 100},
    {ui3_PersuadingBar, 0, 1},
    {ui3_Storage, 0, 6},
    {ui3_Storage, 100, 102},
    {ui3_StorageItemSlot, 0},
    {ui3_StorageItemSlot, 2, 6},
    {ui3_ItemDisplayStandSlot, 0, 6},
    {ui3_ItemDisplayStandSlot, 100, 101},
    {ui3_KingdomInfo, 0, 7},  // 1 to 6 are the facilities' names.
    {ui4_OfficeReport, 0, 6},
    {ui4_OfficeReport, 8, 11},
    {ui4_OfficeReport, 13, 18},
    {ui4_OfficeReport, 100, 102},
    {ui4_OfficeReport, 150},
    {ui4_OfficeResearch, 0},
    {ui4_OfficeLongQuest, 0},
    {ui4_OfficeLongQuest, 100},
    {ui4_OfficeQuestSlot, 0},
    {ui5_Shop, 1, 4},
    {ui5_Shop, 8, 11},
    {ui5_Shop, 13, 14},
    {ui5_Shop, 100, 111},
    {ui3_EndDay, 0, 14},
    {ui3_EndDay, 100},
    {ui3_EndDay, 102},
    {thiefArrestPage, 0, 4},
    {thiefArrestPage, 100},
    {QuestAlarmPopup, 0},
    {QuestAlarmPopup, 100, 101},
    {uiRanking, 0, 3},
    {uiRanking, 100, 104},
    {none, 100, 102},
    {none, 110, 119},
};

// A guest's balloon draws one of these lines at random, from 0 to the category's count - 1.
constexpr tUiCategory kGuestLines[] = {Dialogue_guest_noClerk_line, Dialogue_guest_noItem_line};

// Categories whose numbers the other tables give, checked against them below.
constexpr tUiCategory kNumberedByTables[] = {itemMajorClass, ui5_ShopSlotName};

bool isAmong(std::span<const tUiCategory> categories, tUiCategory category) {
  return std::ranges::find(categories, category) != categories.end();
}

bool isShownByAScreen(tUiCategory category, int number) {
  return std::ranges::any_of(kTextsTheScreensShow, [&](const TextNumbers& texts) {
    return texts.category == category && number >= texts.first && number <= texts.last;
  });
}

std::string fileName() { return D_UiLocalize::MetaDefault().file(); }

// The numbers of each category, read once for the whole check.
using Numbers = std::map<tUiCategory, std::set<int>>;

Numbers readNumbers() {
  Numbers numbers;
  tables::FirstLines<std::pair<tUiCategory, int>> texts;
  D_UiLocalize::readRows([&](const D_UiLocalize& row) {
    const tUiCategory category = row.f_tUiCategory();
    const int number = row.f_ID();
    texts.note(row, {category, number}, fmt::format("text {} of {}", number, enumName(category)));
    numbers[category].insert(number);
  });
  return numbers;
}

bool holds(const Numbers& numbers, tUiCategory category, int number) {
  const auto texts = numbers.find(category);
  return texts != numbers.end() && texts->second.contains(number);
}

void requireGuestLines(const Numbers& numbers) {
  for (const tUiCategory category : kGuestLines) {
    const auto texts = numbers.find(category);
    if (texts == numbers.end()) {
      throw tables::TableError(fmt::format("{} has no {} text, and a guest needs one to say",
                                           fileName(), enumName(category)));
    }
    const int count = static_cast<int>(texts->second.size());
    for (int number = 0; number < count; ++number) {
      if (texts->second.contains(number)) continue;
      throw tables::TableError(fmt::format(
          "{} has no {} text {}: a guest draws one of the {} lines by number, from 0 to {}",
          fileName(), enumName(category), number, count, count - 1));
    }
  }
}

// Every major class of a good, and the contents of every shop slot, have a name.
void requireTextsThatTablesName(const Numbers& numbers) {
  const auto need = [&](tUiCategory category, int number, std::string_view what) {
    if (holds(numbers, category, number)) return;
    throw tables::CellError(fmt::format("{} has no {} text {} to {}",
                                        tables::fileOf<D_UiLocalize>(), enumName(category), number,
                                        what));
  };
  D_ItemInfo::readRows([&](const D_ItemInfo& row) {
    need(itemMajorClass, static_cast<int>(row.f_tMajorClass()), "name the major class");
  });
  D_InAppSlot::readRows([&](const D_InAppSlot& row) {
    need(ui5_ShopSlotName, row.f_contentID(), "name what the slot sells");
  });
}

}  // namespace

bool isCheckedAtLaunch(tUiCategory category, int number) {
  return isAmong(kGuestLines, category) || isAmong(kNumberedByTables, category) ||
         isShownByAScreen(category, number);
}

void requireFillable(std::string_view text, std::size_t count) {
  if (const auto fault = StringEx::FormatFault(text, count)) throw tables::CellError(*fault);
}

void requireFillableUiText(tUiCategory category, int number, std::size_t count) {
  D_UiLocalize::readRows([&](const D_UiLocalize& row) {
    if (row.f_tUiCategory() != category || row.f_ID() != number) return;
    requireFillable(row.f_ko(), count);
    requireFillable(row.f_en(), count);
    requireFillable(row.f_jp(), count);
  });
}

void checkUiTexts() {
  const Numbers numbers = readNumbers();
  for (const auto& [category, first, last] : kTextsTheScreensShow) {
    for (int number = first; number <= last; ++number) {
      if (holds(numbers, category, number)) continue;
      throw tables::TableError(fmt::format("{} has no {} text {}, which the game shows", fileName(),
                                           enumName(category), number));
    }
  }
  requireGuestLines(numbers);
  requireTextsThatTablesName(numbers);
}

}  // namespace farshore
