/*
 * Loads the story table, moves kingdoms from story to story, and saves where each one stands. The
 * loaded stories and the list of open start stories come first, since update_StoryEvent draws from
 * both, and save_ESdata gives the kingdoms their entries. A step changes only the map in memory,
 * and update_ESdata then writes it with the news records. The two checks read the loaded stories
 * and only log.
 */
#include "office/dormant_news/story_data_component.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/item_data.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "platform/host.hpp"
#include "platform/storage/save_file.hpp"
#include "platform/support/split.hpp"
#include "tables/progression/message_tables.hpp"

namespace farshore {
namespace {

// Turns a comma-separated cell into numbers, in the order of the cell: "12,7" gives 12 and 7.
std::vector<int> itemIDs(const std::string& list) {
  std::vector<int> ids;
  for (const std::string& id : split(list, ',')) ids.push_back(toInt32(parseBigInt(id)));
  return ids;
}

// The list must not be empty, for there would be no index to draw. The upper bound of the draw is
// left out, so the size itself is never an index.
const std::string& anyOf(const std::vector<std::string>& storyIDs) {
  return storyIDs.at(chance().range(0, static_cast<int>(storyIDs.size())));
}

void logUnknownItems(const std::string& storyID, int percentage, const std::vector<int>& items) {
  // A percentage of 0 moves no price, so the items listed for it do not matter.
  if (percentage == 0) return;
  for (const int item : items) {
    if (hub().itemData->dic_ItemInfoDatas.contains(item)) continue;
    logInfo(fmt::format("Item ID Error // Error Key : {}, code : {}", storyID, item));
  }
}

}  // namespace

void StoryDataComponent::set_StoryEventDatas() {
  const Language chosen = language();
  for (const auto row : D_StoryEvent::rows()) {
    dic_StoryEventDatas.add(
        row.f_storyID(), {.storyID = row.f_storyID(),
                          .t_StoryType = row.f_tStoryType(),
                          .sArray_Distractor = split(row.f_asDistractor(), ','),
                          .StoryContent = pickText(chosen, row.f_koStory(), row.f_en(), row.f_jp()),
                          .turnCount = row.f_turnCount(),
                          .fSmall_Up_Percentage = row.f_fSmallUpPercentage(),
                          .iArray_Small_Up_ItemID = itemIDs(row.f_SmallUpItemID()),
                          .fBig_Up_Percentage = row.f_fBigUpPercentage(),
                          .iArray_Big_Up_ItemID = itemIDs(row.f_BigUpItemID()),
                          .fSmall_Down_Percentage = row.f_fSmallDownPercentage(),
                          .iArray_Small_Down_ItemID = itemIDs(row.f_SmallDownItemID()),
                          .fBig_Down_Percentage = row.f_fBigDownPercentage(),
                          .iArray_Big_Down_ItemID = itemIDs(row.f_BigDownItemID())});
  }
}

void StoryDataComponent::set_StoryEvent_StartIDs(int i_nowLv) {
  // The list is built anew for the level given, so a repeated call leaves no doubles.
  list_StoryEvent_open_StartIDs.clear();
  for (const auto row : D_StoryEvent::rows()) {
    if (row.f_tStoryType() == tStoryType::start && row.f_iLicenseLv() <= i_nowLv) {
      list_StoryEvent_open_StartIDs.push_back(row.f_storyID());
    }
  }
}

class_StoryEventResult StoryDataComponent::update_StoryEvent() {
  const auto kingdoms = static_cast<int>(dic_Kingdom_StoryEvent.size());
  // The tribe is drawn by number from the count of entries: with 3 kingdoms the draw is 0 to 2 and
  // the tribe 1 to 3. The keys must therefore run from 1 without a gap.
  const auto kingdom = static_cast<tKingdomTribe>(chance().range(0, kingdoms) + 1);
  // This is a reference into the map, so the assignment below moves the kingdom on.
  std::string& storyID = dic_Kingdom_StoryEvent.at(kingdom);

  const class_StoryDataForm* story = dic_StoryEventDatas.find(storyID);
  // A kingdom whose ID names no loaded story, or whose story is an end, begins again from an open
  // start story.
  const bool goesOn = story && story->t_StoryType != tStoryType::end;
  storyID = anyOf(goesOn ? story->sArray_Distractor : list_StoryEvent_open_StartIDs);
  return {.t_KindomTribe = kingdom, .isStoryEventUpdate = true, .storyEventID = storyID};
}

SaveFile& StoryDataComponent::file() {
  // The file is opened at its first use and the pointer kept for later calls.
  if (!ES_StoryData) ES_StoryData = &host().saves.open(FileName_storySaveData);
  return *ES_StoryData;
}

void StoryDataComponent::save_ESdata() {
  for (const auto& [tribe, kingdom] : hub().kingdomData->dic_KingdomView_and_DisplayData) {
    // This replaces the entry of each unlocked kingdom, so a story under way there is lost. To
    // keep progress, use update_ESdata.
    if (kingdom.t_ActiveCheck == tActiveCheck::unlock) dic_Kingdom_StoryEvent.set(tribe, "");
  }
  file().set(fKey_KingdomStoryEvent, dic_Kingdom_StoryEvent);
  file().sync();
}

void StoryDataComponent::update_ESdata() {
  file().set(fKey_KingdomStoryEvent, dic_Kingdom_StoryEvent);
  file().set(fKey_NewsRecord, list_NewsRecord);
  file().sync();
}

void StoryDataComponent::Check_StoryEvent() const {
  for (const auto& [id, story] : dic_StoryEventDatas) {
    // What an end story lists is not followed, since the next step draws a start story.
    if (story.t_StoryType == tStoryType::end) continue;
    for (const std::string& next : story.sArray_Distractor) {
      if (dic_StoryEventDatas.contains(next)) continue;
      logInfo(fmt::format("Story ID Error // Key : {}, code : {}", id, next));
    }
  }
}

void StoryDataComponent::check_itemID() const {
  for (const auto& [id, story] : dic_StoryEventDatas) {
    logUnknownItems(id, story.fSmall_Up_Percentage, story.iArray_Small_Up_ItemID);
    logUnknownItems(id, story.fBig_Up_Percentage, story.iArray_Big_Up_ItemID);
    logUnknownItems(id, story.fSmall_Down_Percentage, story.iArray_Small_Down_ItemID);
    logUnknownItems(id, story.fBig_Down_Percentage, story.iArray_Big_Down_ItemID);
  }
}

}  // namespace farshore
