#pragma once

#include "core/prelude.hpp"
#include "core/records/shared_records.hpp"

namespace platform {
class SaveFile;
}

namespace farshore {

// The pages of the first-visit tutorials, and which of them the player has finished. A tutorial is
// named by the screen it explains; `none` is the opening one.
class tutorialDataComponent : public Component {
 public:
  static constexpr const char* FileName_TutorialData = "Tutorial.es3";

  OrderedMap<tUiCategory, bool> dic_tutorialEndCheck;
  OrderedMap<tUiCategory, class_TutorialData> dic_TutorialData;
  bool tutorialEndcheck = false;  // Every tutorial is finished.

  void set_Initialize();
  // Unfinished, and not waiting for another tutorial.
  bool isDue(tUiCategory t_UiCategory) const;
  void Clear_Tutorial(tUiCategory t_UiCategory);
  void Clear_AllTutorial();
  void update_ESdata();

 private:
  void read_baseData();
  void check_QuestClear();

  SaveFile* ES_TutorialData = nullptr;
  bool isInitialize = false;
};

}  // namespace farshore
