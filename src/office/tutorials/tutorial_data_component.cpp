/*
 * Merges the table of tutorial pages with the player's saved flags, and answers which tutorial is
 * due. set_Initialize must run first: it reads the table, opens the save file and lays the saved
 * flags over the defaults. The Clear methods change the flags in memory and then write the whole
 * map.
 */
#include "office/tutorials/tutorial_data_component.hpp"

#include <algorithm>

#include "core/shortcuts.hpp"
#include "platform/host.hpp"
#include "platform/storage/save_file.hpp"
#include "tables/progression/message_tables.hpp"

namespace farshore {
namespace {

constexpr const char* fKey_Tutorial = "Tutorial";

}  // namespace

void tutorialDataComponent::set_Initialize() {
  if (std::exchange(isInitialize, true)) return;
  read_baseData();

  ES_TutorialData = &host().saves.open(FileName_TutorialData);
  if (!ES_TutorialData->exists()) return update_ESdata();
  // Saved flags replace the false ones from read_baseData, so a screen added to the table since
  // the save stays unfinished.
  for (const auto& [screen, finished] :
       ES_TutorialData->get<OrderedMap<tUiCategory, bool>>(fKey_Tutorial)) {
    dic_tutorialEndCheck.set(screen, finished);
  }
  check_QuestClear();
}

void tutorialDataComponent::read_baseData() {
  const Language chosen = language();
  D_tutorialCehck::readRows([&](const D_tutorialCehck& row) {
    const tUiCategory screen = row.f_tUiCategory();
    // A screen's first row creates its entries and settles its predecessor; later rows only add
    // pages, in the order they are read.
    if (!dic_TutorialData.contains(screen)) {
      dic_TutorialData.add(screen, {.tPreReadTutorial = row.f_preReadTutorial()});
      dic_tutorialEndCheck.add(screen, false);
    }
    const std::string& japanese = row.f_jp().empty() ? row.f_en() : row.f_jp();
    dic_TutorialData.at(screen).list_TutroalContent.push_back(
        pickText(chosen, row.f_ko(), row.f_en(), japanese));
  });
}

bool tutorialDataComponent::isDue(tUiCategory t_UiCategory) const {
  if (tutorialEndcheck || dic_tutorialEndCheck.at(t_UiCategory)) return false;
  const tUiCategory before = dic_TutorialData.at(t_UiCategory).tPreReadTutorial;
  // `none` as predecessor means there is nothing to wait for; otherwise only the direct
  // predecessor is checked.
  return before == tUiCategory::none || dic_tutorialEndCheck.at(before);
}

void tutorialDataComponent::check_QuestClear() {
  tutorialEndcheck =
      std::ranges::all_of(dic_tutorialEndCheck, [](const auto& flag) { return flag.second; });
}

void tutorialDataComponent::Clear_Tutorial(tUiCategory t_UiCategory) {
  dic_tutorialEndCheck.set(t_UiCategory, true);
  check_QuestClear();
  update_ESdata();
}

void tutorialDataComponent::Clear_AllTutorial() {
  for (const auto& [screen, tutorial] : dic_TutorialData) dic_tutorialEndCheck.set(screen, true);
  tutorialEndcheck = true;
  update_ESdata();
}

void tutorialDataComponent::update_ESdata() {
  // tutorialEndcheck is not saved, as check_QuestClear works it out from the loaded flags.
  ES_TutorialData->set(fKey_Tutorial, dic_tutorialEndCheck);
  ES_TutorialData->sync();
}

}  // namespace farshore
