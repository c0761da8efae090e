/*
 * Fills the list of kingdom news from the records and story texts in the hub's story data. Rows
 * match records by index. Starting mounts a row for each record, and a later showing either adds
 * the missing rows or, once the list is full, rewrites the rows in place.
 */
#include "office/dormant_news/news_list.hpp"

#include <array>

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/interface_sprites.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "office/dormant_news/story_data_component.hpp"
#include "office/report/realm_date.hpp"

namespace farshore {
namespace {

// A list this long no longer grows: each new record pushes out the oldest.
constexpr std::size_t kFullList = 20;

// Among the `date` texts, 9 is the word after a count of days.
constexpr std::array kWeekdayTexts{3, 4, 5, 6, 7, 8, 10};

const std::vector<class_NewsRecord>& records() { return hub().storyData->list_NewsRecord; }

}  // namespace

void newSlot::set_NewsSlot(const std::string& MorvastelDate, tKingdomTribe t_Tribe,
                           const std::string& newsID) {
  storyID = newsID;
  text_Date->setText(MorvastelDate);
  image_Trbe->setSprite(sprites().gr_ClerkIicon->dic_clerkSmallKingdom.at(t_Tribe));
  text_NewsContent->setText(hub().storyData->dic_StoryEventDatas.at(storyID).StoryContent);
}

void newsComponent::onStarted() {
  set_localize();
  set_Initialize();
}

void newsComponent::set_localize() {
  text_title->setText(uiText(tUiCategory::ui3_SalesCategory, 2));
}

void newsComponent::set_Initialize() {
  isInitialize = true;
  addMissingRows();
}

void newsComponent::onShown() {
  // Before the start there is nothing to refresh, and onStarted adds the rows itself.
  if (!isInitialize) return;
  if (list_newsSlot.size() < records().size()) return addMissingRows();
  // A full list keeps its length when a record pushes out the oldest, so the count cannot show the
  // change. The story ID in the first row can, and since the records have all moved up, every row
  // is refilled.
  if (list_newsSlot.size() >= kFullList && records().at(0).newsID != list_newsSlot[0]->storyID) {
    for (std::size_t index = 0; index < list_newsSlot.size(); ++index) fillRow(index);
  }
}

void newsComponent::addMissingRows() {
  while (list_newsSlot.size() < records().size()) {
    list_newsSlot.push_back(&mount<newSlot>(*transform_ScrollContent, prefab_newsSlot()));
    fillRow(list_newsSlot.size() - 1);
  }
}

void newsComponent::fillRow(std::size_t index) {
  const class_NewsRecord& news = records().at(index);
  list_newsSlot[index]->set_NewsSlot(return_Date(news.newsDate), news.t_kingdomTribe, news.newsID);
}

std::string newsComponent::return_Date(std::uint64_t dateLong) {
  // The first remainder is the day of the month, counted from 0, and the second picks the weekday:
  // day 9 gives index 2, which is text 5.
  const int weekday = kWeekdayTexts.at(dateLong % kDaysInRealmMonth % kWeekdayTexts.size());
  return StringEx::Format("{0} ({1})", realmDateText(dateLong), uiText(tUiCategory::date, weekday));
}

}  // namespace farshore
