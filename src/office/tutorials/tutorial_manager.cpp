/*
 * Decides when a tutorial appears. At the start it shows the opening tutorial if that is due, or
 * else sees to the first quests and hides itself if every tutorial is finished. Afterwards screens
 * ask through chekc_Tutorial, and the flags live in tutorialDataComponent.
 */
#include "office/tutorials/tutorial_manager.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "office/data/office_data_component.hpp"
#include "office/tutorials/tutorial_data_component.hpp"
#include "office/tutorials/tutorial_popup.hpp"
#include "platform/host.hpp"
#include "platform/storage/save_store.hpp"

namespace farshore {

void TutorialManager::onStarted() {
  const tutorialDataComponent& tutorials = *hub().tutorialData;
  if (tutorials.isDue(tUiCategory::none)) return chekc_Tutorial(tUiCategory::none);

  // Only the end of the opening tutorial opens the first quests: a save that missed it has none.
  if (!hub().officeData->hasOpenedAnyQuest()) hub().officeData->Check_NextOrderQuestActive();
  if (tutorials.tutorialEndcheck) hide();
}

void TutorialManager::chekc_Tutorial(tUiCategory t_UiCategory) {
  if (!hub().tutorialData->isDue(t_UiCategory)) return;
  for (std::size_t i = 0; i < kScreens.size(); ++i) {
    // A due screen that kScreens does not list runs through the loop and shows nothing.
    if (kScreens.at(i) != t_UiCategory) continue;
    array_Tutorialcom.at(i)->show();
    array_Tutorialcom.at(i)->set_Initialize(t_UiCategory);
  }
}

void TutorialManager::btnClick_AllTutorialEndCheck() {
  playEffect(tSoundEffect::btnUiSelect);
  // One commit takes in the flags and anything that hiding writes.
  host().saves.commitTogether([this] {
    hub().tutorialData->Clear_AllTutorial();
    hide();
  });
}

}  // namespace farshore
