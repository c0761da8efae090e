#include "shop/data/table_rules.hpp"

#include <fmt/core.h>

#include <limits>
#include <map>
#include <set>
#include <string>

#include "core/data/ui_text_rules.hpp"
#include "platform/support/enum_names.hpp"
#include "shop/data/shop_data.hpp"
#include "shop/screen/shop_texts.hpp"
#include "tables/core_and_simulation/clerk_tables.hpp"
#include "tables/progression/shop_tables.hpp"
#include "tables/rules.hpp"

namespace farshore {
namespace {

using tables::atLeast;
using tables::CellError;
using tables::TableError;
using tables::within;

// A sale period ends this many days after a launch, and must still be a date: a hundred years
// on from any launch before the year 9899.
constexpr int kLongestSalePeriod = 36'500;
// A free slot's claims after an ad give three times its goods, which must still be a whole number.
constexpr int kMostOfAGift =
    std::numeric_limits<int>::max() / inAppDataComponent::kGiftMultipleAfterAd;

// The sections that the shop always shows. The starter pack is shown while it is on sale, which
// takes a row and slots, and is not shown without them.
constexpr tInAppCategory kAlwaysShown[] = {tInAppCategory::OnedayPack, tInAppCategory::SpecialPack,
                                           tInAppCategory::NormalPack};

std::string nameOf(tInAppCategory category) { return platform::enumName(category); }

std::set<tInAppCategory> checkCategories() {
  tables::FirstLines<tInAppCategory> categories;
  D_InAppCategory::readRows([&](const D_InAppCategory& row) {
    const tInAppCategory category = row.f_tInAppCategory();
    categories.note(row, category, fmt::format("the key {}", nameOf(category)));
    within(row.f_LimitedDay(), 0, kLongestSalePeriod);
    atLeast(row.f_numberOfPurchaseInLoop(), 0);
  });
  return categories.keys();
}

bool isClerk(int id) {
  return D_ClerkIdentity::FindEntity(
             [&](const D_ClerkIdentity& clerk) { return clerk.f_ID() == id; })
      .has_value();
}

// What the amount of one goods position means depends on the kind of its goods, which is read
// first so that a fault names the amount's column.
void checkGoods(const D_InAppSlot& row, tInAppGoodsCategory (D_InAppSlot::*kindOf)() const,
                int (D_InAppSlot::*amountOf)() const, bool isFree) {
  using enum tInAppGoodsCategory;
  const tInAppGoodsCategory kind = (row.*kindOf)();
  const int amount = (row.*amountOf)();
  switch (kind) {
    case Character:
    case bountyScaleFour:
      if (!isClerk(amount)) {
        throw CellError(
            fmt::format("{} has no clerk {}", tables::fileOf<D_ClerkIdentity>(), amount));
      }
      return;
    case coin:
    case dia:
    case exp:
    case flower:
    case epicCommonConnectionCard:
    case epicHumanConnectionCard:
    case epicElfConnectionCard:
    case epicOrcConnectionCard:
      atLeast(amount, 0);
      if (isFree && amount > kMostOfAGift) {
        throw CellError(fmt::format("{} is above {}: after an ad, a gift gives three times as much",
                                    amount, kMostOfAGift));
      }
      return;
    case noRewardAds:
    case noRewardTodaysGift:
    case none: return;
  }
}

// Slots are saved by their place in their section, and the store knows a paid slot by its
// section and number: the number must be that place.
void checkSlots(const std::set<tInAppCategory>& categories) {
  std::map<tInAppCategory, int> slotCounts;
  D_InAppSlot::readRows([&](const D_InAppSlot& row) {
    const tInAppCategory category = row.f_tInAppCategory();
    const int place = slotCounts[category]++;
    if (row.f_number() != place) {
      throw CellError(fmt::format("{} must be {}, the slot's place in {} counting from 0",
                                  row.f_number(), place, nameOf(category)));
    }
    const std::string& storeId = row.f_IapID();
    const bool isSoldInStore = storeId != "free";
    const bool isFree = row.f_CostWon() == 0;
    // A slot is a gift exactly when the store does not sell it.
    if (isFree && isSoldInStore) {
      throw CellError(fmt::format("0 makes a gift of a slot that the store sells as {}", storeId));
    }
    if (!isFree && !isSoldInStore) {
      throw CellError(fmt::format(
          "{} puts a price on a slot whose IapID is free, and a gift costs 0", row.f_CostWon()));
    }
    checkGoods(row, &D_InAppSlot::f_tGoods0, &D_InAppSlot::f_tGoodsAmount0, isFree);
    checkGoods(row, &D_InAppSlot::f_tGoods1, &D_InAppSlot::f_tGoodsAmount1, isFree);
    checkGoods(row, &D_InAppSlot::f_tGoods2, &D_InAppSlot::f_tGoodsAmount2, isFree);
  });
  for (const tInAppCategory shown : kAlwaysShown) {
    if (!categories.contains(shown)) {
      throw TableError(fmt::format("{} has no row of {}, which the shop shows",
                                   D_InAppCategory::MetaDefault().file(), nameOf(shown)));
    }
    if (!slotCounts.contains(shown)) {
      throw TableError(fmt::format("{} has no slot of {}, which the shop shows",
                                   D_InAppSlot::MetaDefault().file(), nameOf(shown)));
    }
  }
}

}  // namespace

void checkShopTables() {
  checkSlots(checkCategories());
  // The ad's countdown is given the seconds left.
  requireFillableUiText(tUiCategory::ui5_Shop, static_cast<int>(ShopText::AdRewardIn), 1);
}

}  // namespace farshore
