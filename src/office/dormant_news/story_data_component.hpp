#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "core/records/shared_records.hpp"

namespace platform {
class SaveFile;
}

namespace farshore {

// Story lines that would move a kingdom's prices, and the news they would leave behind. Play calls
// only the first three operations, so every collection here stays empty.
class StoryDataComponent : public Component {
 public:
  static constexpr const char* FileName_storySaveData = "StoryData.es3";
  static constexpr const char* fKey_KingdomStoryEvent = "kingdomEvent";
  static constexpr const char* fKey_NewsRecord = "NewRecord";

  struct class_StoryDataForm {
    std::string storyID;
    tStoryType t_StoryType = tStoryType::start;
    std::vector<std::string> sArray_Distractor;  // The stories that may follow.
    std::string StoryContent;
    int turnCount = 0;
    int fSmall_Up_Percentage = 0;
    std::vector<int> iArray_Small_Up_ItemID;
    int fBig_Up_Percentage = 0;
    std::vector<int> iArray_Big_Up_ItemID;
    int fSmall_Down_Percentage = 0;
    std::vector<int> iArray_Small_Down_ItemID;
    int fBig_Down_Percentage = 0;
    std::vector<int> iArray_Big_Down_ItemID;
  };

  OrderedMap<std::string, class_StoryDataForm> dic_StoryEventDatas;
  std::vector<std::string> list_StoryEvent_open_StartIDs;
  OrderedMap<tKingdomTribe, std::string> dic_Kingdom_StoryEvent;  // Each kingdom's present story.
  std::vector<class_NewsRecord> list_NewsRecord;                  // Oldest first.
  bool isStartInitialize = false;

  void set_Initialize() { isStartInitialize = true; }
  // Hooks for the day that stories are switched on; they have no effect.
  void add_StoryEventKingdom(tKingdomTribe /*t_kingdomTribe*/) {}
  void update_StoryEventSave(tKingdomTribe /*t_Kingdom*/, const std::string& /*newsID*/) {}

  void set_StoryEventDatas();
  void set_StoryEvent_StartIDs(int i_nowLv);
  // Moves a random kingdom on to its next story.
  class_StoryEventResult update_StoryEvent();

  void save_ESdata();
  void update_ESdata();

  // These two log what the stories name and the game lacks.
  void Check_StoryEvent() const;
  void check_itemID() const;

 private:
  SaveFile& file();

  SaveFile* ES_StoryData = nullptr;
};

}  // namespace farshore
