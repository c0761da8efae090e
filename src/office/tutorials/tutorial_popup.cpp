/*
 * Runs one tutorial from its first page to its last. set_Initialize opens page 0 with a pop-in,
 * btnClick_NextPage steps on through showPage, and the click on the last page marks the tutorial
 * finished and hides the pop-up. Texts and flags live in the hub's tutorialData, looked up by
 * tTutorialKey.
 */
#include "office/tutorials/tutorial_popup.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "office/data/office_data_component.hpp"
#include "office/tutorials/tutorial_data_component.hpp"
#include "office/tutorials/tutorial_page.hpp"
#include "platform/host.hpp"
#include "platform/storage/save_store.hpp"

namespace farshore {
namespace {

constexpr float kPopInDelay = 0.3F;
constexpr float kPopInSeconds = 0.3F;

}  // namespace

void tutorialCom::set_Initialize(tUiCategory t_uiKindomTribe) {
  // A tutorial that is asked for twice counts as seen, though it stays open.
  hub().tutorialData->dic_tutorialEndCheck.set(tTutorialKey, true);
  tTutorialKey = t_uiKindomTribe;
  if (std::exchange(isInitialize, true)) return;

  showPage(0);
  lsit_tutorialSlot.front()->node().scale = {};
  active_PopupAni(0).start(*this);
}

Routine tutorialCom::active_PopupAni(int count) {
  co_await waitSeconds(kPopInDelay);
  Node& page = lsit_tutorialSlot.at(count)->node();
  tweenScale(page, 1.F, kPopInSeconds).ease(Ease::OutBack).ignoringPauseAll();
}

void tutorialCom::showPage(int page) {
  // Hiding comes first: on the first call the old and the new page are both 0, and the other order
  // would leave it hidden.
  lsit_tutorialSlot.at(pageCount)->hide();
  pageCount = page;
  const auto& texts = hub().tutorialData->dic_TutorialData.at(tTutorialKey).list_TutroalContent;
  lsit_tutorialSlot.at(page)->show();
  lsit_tutorialSlot.at(page)->set_Slot(texts.at(page));
}

void tutorialCom::btnClick_NextPage() {
  playEffect(tSoundEffect::btnUiSelect);
  // With three pages, clicks at 0 and 1 turn the page; at 2, 2 + 1 < 3 fails and the tutorial
  // ends.
  if (pageCount + 1 < std::ssize(lsit_tutorialSlot)) return showPage(pageCount + 1);
  // Hiding may open the first quests, which belong in the same commit.
  host().saves.commitTogether([this] {
    hub().tutorialData->Clear_Tutorial(tTutorialKey);
    hide();
  });
}

void tutorialCom::onHidden() {
  if (tTutorialKey == tUiCategory::none) hub().officeData->Check_NextOrderQuestActive();
}

}  // namespace farshore
