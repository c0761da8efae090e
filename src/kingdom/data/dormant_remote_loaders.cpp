// Lays the records of a remote document over the kingdoms. Nothing in play calls these.

#include <stdexcept>

#include "core/dormant_saves/remote_records.hpp"
#include "kingdom/data/kingdom_data.hpp"

namespace farshore {

void KingdomDataComponent::set_FbDataLoad_kingdomData(
    const std::vector<class_KindomSaveData>& kingdoms) {
  for (const auto& saved : kingdoms) {
    auto& record = kingdom(static_cast<tKingdomTribe>(saved.iKT));
    record.t_ActiveCheck = static_cast<tActiveCheck>(saved.iACE);
    record.b_isDisplaying = saved.iD;
    record.storageID = saved.sID;
  }
}

// A district's number is counted from the order of the entries, from 0 again whenever the kingdom
// changes: tribes 0, 0, 1 give districts 0 and 1 of the first and district 0 of the second. A
// kingdom's entries must therefore stand together, or a later run would write over its first
// districts.
void KingdomDataComponent::set_FbDataLoad_districtData(
    const std::vector<class_DistricSave>& districts) {
  if (districts.empty()) throw std::invalid_argument("The remote document lists no district");

  int tribeNum = districts.front().KingdomTribeNum;
  int districtNum = 0;
  for (const auto& saved : districts) {
    if (saved.KingdomTribeNum != tribeNum) districtNum = 0;
    tribeNum = saved.KingdomTribeNum;
    es_DistrictForm& record = district(static_cast<tKingdomTribe>(tribeNum), districtNum++);
    record.isDistrictOpen = saved.isDistricOpen;
    for (const auto& [facility, level] : saved.list_propLv) {
      record.dic_PropLv.at(static_cast<tKingdomProp>(facility)) = level;
    }
  }
  // The levels were written straight into the records, so the totals made from them are out of
  // date until this.
  for (const tKingdomTribe tribe : dic_KingdomView_and_DisplayData.keys())
    set_PropLikeAbility_Total(tribe);
}

}  // namespace farshore
