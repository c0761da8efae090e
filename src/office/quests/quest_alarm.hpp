#pragma once

#include "office/quests/quest_display.hpp"

namespace farshore {

// Announces a newly opened order of quests over any screen, and when closed flies to the office
// button to show where they can be found.
class QuestAlarmCom : public Component {
 public:
  static Element build();

  void set_Initialize(int slotID);
  void btn_Click_OffAlarm();

 protected:
  void onCreated() override { set_Localize(); }
  void onShown() override;

 private:
  void set_Localize();
  void complet_offAlarm();

  Node* card_ = nullptr;
  Label* text_Quest = nullptr;
  Label* text_QuestRewardTitle = nullptr;
  QuestDisplay display_;
  bool leaving_ = false;
};

}  // namespace farshore
