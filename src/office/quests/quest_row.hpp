#pragma once

#include "office/quests/quest_display.hpp"

namespace farshore {

enum class tQuestDay { oneDay, longDay };

// One long quest in the office's list, with the button that claims its reward.
class prefab_QuestSlot : public Component {
 public:
  static Element build(int questID);

  tQuestDay t_QuestDay = tQuestDay::oneDay;

  void set_Initialize(int slotID);
  void set_UpdateSlot();
  void btnClick_ReceiveQuestReward();

 protected:
  void onCreated() override { set_localize(); }
  void onShown() override { set_UpdateSlot(); }

 private:
  void set_localize();
  void redraw();

  int questID = 0;
  const OfficeDataComponent::Class_QuestForm* QuestData = nullptr;
  QuestDisplay display_;
  Button* btn_Receive = nullptr;
  Image* Image_btn = nullptr;
  Label* text_btn_Receive = nullptr;
};

}  // namespace farshore
