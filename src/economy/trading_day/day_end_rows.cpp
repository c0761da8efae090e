/*
 * Builds and fills the two kinds of row in the day-end lists. Each build() makes a row with empty
 * pictures and labels, and the setters fill it from the data hub and the text tables. The page
 * keeps its rows in pools, so a setter has to overwrite whatever an earlier use may have left
 * behind.
 */
#include "economy/trading_day/day_end_rows.hpp"

#include "core/hub/data_manager.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/numbered_words.hpp"
#include "core/text/place_names.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/widgets.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "economy/trading_day/day_end_texts.hpp"

namespace farshore {
namespace {

// Both kinds of row share this height, and the page's limit for a list is measured against it.
constexpr float kRowHeight = 42;
constexpr TextStyle kRowText = font::kLight.sized(22);
constexpr Color kExpiredRed = Color::rgb(0xff6b5e);  // Bright enough for dark wood.

}  // namespace

Element prefab_NeedClerkStore::build() {
  Scripted<prefab_NeedClerkStore> self("Store");
  return self.height(kRowHeight)
      .with(row({.gap = 10}, picture(&self->badge_, 36),
                text(&self->text_Context, kRowText).named("Text").grow(),
                text(&self->district_, font::kSmall.colored(color::kGold)).named("District")));
}

// The kingdom number picks both the badge and the kingdom's name. at() throws for a kingdom
// without a badge. The district label is left alone, so a reused row keeps its old district until
// showDistrict() is called.
void prefab_NeedClerkStore::set_Context(int kingdom, const std::string& store, int count) {
  badge_->setSprite(
      sprites().gr_ClerkIicon->dic_clerkSmallKingdom.at(static_cast<tKingdomTribe>(kingdom)));
  text_Context->setText(StringEx::Format(uiText(DayEndText::StoreLacksClerks),
                                         uiText(tUiCategory::tTribeKingdom, kingdom), store,
                                         count));
}

void prefab_NeedClerkStore::showDistrict(int districtNum) {
  district_->setText(districtText(districtNum));
}

Element ExpirationDateSlot::build() {
  Scripted<ExpirationDateSlot> self("Entry");
  return self.height(kRowHeight)
      .with(row({.gap = 10}, picture(&self->picture_, 36),
                text(&self->ItemName, kRowText).named("Name").grow(),
                text(&self->ExpiraionDate, kRowText).named("DaysLeft")));
}

// Takes kNoEntry or the ID of an entry that is still in storage; at() throws for any other ID.
void ExpirationDateSlot::set_Slot(int storageID) {
  node().setName(storageID == kNoEntry ? "NoEntry" : fmt::format("Entry{}", storageID));
  if (storageID == kNoEntry) {
    picture_->setSprite(icon("calendar"));
    ItemName->setText(uiText(DayEndText::NothingSpoils));
    // Cleared because a reused row may still hold the days of another entry.
    ExpiraionDate->setText("");
    return;
  }
  const class_StorageItemForm& entry = hub().storageData->dic_StorageItemDatas.at(storageID);
  // Zero days left means expired: an entry with 2 shows its days in white, one with 0 shows the
  // expired text in red.
  const bool expired = entry.expirationDate == 0;
  picture_->setSprite(itemPicture(entry.i_ItemID));
  ItemName->setText(hub().itemData->item(entry.i_ItemID).s_Name);
  ExpiraionDate->setText(expired ? uiText(DayEndText::Expired) : daysText(entry.expirationDate));
  // Set in both cases, or a row that was red once would stay red for fresh goods.
  ExpiraionDate->setColor(expired ? kExpiredRed : Color::white());
}

}  // namespace farshore
