#pragma once

#include "core/prelude.hpp"

namespace farshore {

class prefab_QuestSlot;

// The office's list of open long quests, those that can be claimed first.
class longdayQuest : public Component {
 public:
  static Element build();

  // Shows the rows of the open, unfinished quests and hides the others.
  void chek_OpenQuest();
  void set_Localize();
  void set_Initialize();  // Builds the rows, once.
  void set_Sorting_ClearQuestFirst();

 protected:
  void onCreated() override;
  void onShown() override { chek_OpenQuest(); }

 private:
  Label* text_title_Research = nullptr;
  Node* transform_ScrollViewContent = nullptr;
  Node* moreToCome_ = nullptr;
  OrderedMap<int, prefab_QuestSlot*> dic_LongQuest;
  bool isInitialize = false;
};

// The place of a panel of daily quests. There are none in play.
class ondayQuestComponent : public Component {};

}  // namespace farshore
