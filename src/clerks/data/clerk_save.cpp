// The clerks' save file.

#include "clerks/data/clerk_data.hpp"
#include "core/data/profile_key.hpp"
#include "core/shortcuts.hpp"
#include "platform/storage/save_file.hpp"
#include "tables/core_and_simulation/clerk_tables.hpp"

namespace farshore {
namespace {

// Loading and saving share these names. Changing one would cut the game off from what existing
// saves hold under it.
constexpr const char* fKey_AccumulateClerkID = "AccumulateClerkID";
constexpr const char* fKey_Clerk = "Clerk";
constexpr const char* fKey_Guid = "Guide";

}  // namespace

// Sets ES_ClerkData, which the other save methods use, so it has to run before them. Without a
// file it writes one at once, and the next launch takes the loading path.
void ClerkDataComponent::loadOrStartAfresh() {
  ES_ClerkData = &openOwnSave(FileName_ClerkSaveData);
  if (ES_ClerkData->exists()) {
    load_ESdata();
  } else {
    save_ESdata();
  }
}

void ClerkDataComponent::save_ESdata() {
  read_MyClerk();
  // The stamp goes in before update_ESdata, whose sync ends the write.
  stampProfileKey(*ES_ClerkData);
  update_ESdata();
}

void ClerkDataComponent::load_ESdata() {
  dictionaryKey_intAccumulator = ES_ClerkData->get<int>(fKey_AccumulateClerkID);
  dic_MyClerk = ES_ClerkData->get<OrderedMap<int, es_ClerkDataForm>>(fKey_Clerk);
  list_ClerkCollectionID_ForClerkGuide = ES_ClerkData->get<std::vector<int>>(fKey_Guid);
  // The check must precede the sorting below, which looks up a list for each clerk's grade and
  // relies on that list being there.
  checkLoadedClerks();
  // The lists by grade are not saved but rebuilt from the clerks. They must hold no keys yet, or
  // clerks would be listed twice.
  for (const auto& [key, clerk] : dic_MyClerk)
    dic_MyClerk_SortingByGrade.at(clerk.t_ClerkPresentGrade).push_back(key);
}

// Throws at the first entry that cannot be right, so play does not start on such a save.
void ClerkDataComponent::checkLoadedClerks() const {
  // A negative key could not be told from the -1 of an empty staff slot.
  if (dictionaryKey_intAccumulator < 0)
    throw ES_ClerkData->damaged(fKey_AccumulateClerkID, "it is negative");
  for (const auto& [key, clerk] : dic_MyClerk) {
    // Each clerk's key is saved twice, as the map's key and inside the clerk, and the two must
    // agree.
    if (key < 0 || key != clerk.i_DictionaryID ||
        !dic_MyClerk_SortingByGrade.contains(clerk.t_ClerkPresentGrade)) {
      throw ES_ClerkData->damaged(fKey_Clerk,
                                  "there can be no such clerk as " + std::to_string(key));
    }
    // Comes first because the tribe comparison below looks the identity up.
    requireIdentity(clerk.i_birthID);
    // A clerk of another tribe than the table's: a damage, or the table moved the clerk.
    if (dic_Clerk_Identity.at(clerk.i_birthID).t_KingdomTribe != clerk.t_kingdomTribe) {
      throw ES_ClerkData->beyondTheTables(
          fKey_Clerk, "there can be no such clerk as " + std::to_string(key),
          {fmt::format("clerk {} of the {} tribe", clerk.i_birthID, enumName(clerk.t_kingdomTribe)),
           D_ClerkIdentity::MetaDefault().file(), "has no"});
    }
  }
  // The guide's identities need not belong to owned clerks, so the loop above does not cover them.
  for (const int birthID : list_ClerkCollectionID_ForClerkGuide) requireIdentity(birthID);
}

// A clerk whose identity the tables no longer hold was met under other tables.
void ClerkDataComponent::requireIdentity(int birthID) const {
  if (!dic_Clerk_Identity.contains(birthID)) {
    throw tables::SaveDisagreesWithTables(FileName_ClerkSaveData,
                                          "clerk " + std::to_string(birthID),
                                          D_ClerkIdentity::MetaDefault().file());
  }
}

// Sets all three entries before the one sync, so that the counter, the clerks and the guide are
// written together.
void ClerkDataComponent::update_ESdata() {
  ES_ClerkData->set(fKey_AccumulateClerkID, dictionaryKey_intAccumulator);
  ES_ClerkData->set(fKey_Clerk, dic_MyClerk);
  ES_ClerkData->set(fKey_Guid, list_ClerkCollectionID_ForClerkGuide);
  ES_ClerkData->sync();
}

void ClerkDataComponent::save_ClerkAndStoreSituation() { saveProgress(); }

}  // namespace farshore
