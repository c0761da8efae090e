/*
 * Fills the four dropdowns from the clerk data and, on a click, turns the chosen texts back into
 * IDs and grades for the simulator. A dropdown deals in texts, so onCreated also fills two maps
 * that lead from a text to its key, and btnClick_Update relies on them.
 */
#include "clerks/dormant_simulator/choice_bar.hpp"

#include <algorithm>

#include "clerks/data/clerk_data.hpp"
#include "clerks/dormant_simulator/balance_simulator.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"

namespace farshore {
namespace {

// Leaves the list as it is when the option is missing. The options must be set before this is
// called, as the search runs over them.
void preselect(Dropdown& list, const std::string& option) {
  const auto found = std::ranges::find(list.options(), option);
  if (found != list.options().end()) list.choose(static_cast<int>(found - list.options().begin()));
}

}  // namespace

void characterSelect::onCreated() {
  for (const auto& [id, identity] : hub().clerkData->dic_Clerk_Identity) {
    dic_Character.add(identity.s_ClerkName, id);
    list_ClerkName.push_back(identity.s_ClerkName);
  }
  for (const tClerkGrade grade : hub().clerkData->dic_Clerk_GradeAblility.keys()) {
    // emplace_back returns the stored text, which then becomes the map's key, so the list and the
    // map agree.
    dic_Grade.add(list_ClerkGrade.emplace_back(enumName(grade)), grade);
  }
  for (Dropdown* list : {DropDown_MaxChar, DropDown_MiniChar}) list->setOptions(list_ClerkName);
  for (Dropdown* list : {DropDown_MaxGrade, DropDown_MiniGrade}) list->setOptions(list_ClerkGrade);

  // The two sides start out far apart.
  preselect(*DropDown_MiniChar, list_ClerkName.back());
  preselect(*DropDown_MaxGrade, enumName(tClerkGrade::Myth));
  preselect(*DropDown_MiniGrade, enumName(tClerkGrade::normal));
}

void characterSelect::btnClick_Update() {
  const auto chosen = [](const Dropdown* list) { return list->options().at(list->value()); };
  testManager::Instance().update_Simulator(
      dic_Character.at(chosen(DropDown_MaxChar)), dic_Grade.at(chosen(DropDown_MaxGrade)),
      dic_Character.at(chosen(DropDown_MiniChar)), dic_Grade.at(chosen(DropDown_MiniGrade)));
}

}  // namespace farshore
