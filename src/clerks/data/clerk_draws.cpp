// Recruiting clerks for diamonds or for connection cards.

#include <algorithm>

#include "clerks/data/clerk_data.hpp"
#include "clerks/screen/clerk_screen.hpp"
#include "core/alerts/alert_numbers.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "office/data/office_data_component.hpp"

namespace farshore {
namespace {

constexpr int kDormitoryResearchRow = 8;

// The cards are in the order of the tribes, and the common card stands for all of them.
bool invites(tGoods card, tKingdomTribe tribe) {
  // Gives the common card offset 0 and each later card the offset that must equal the tribe's
  // number. A change to the order of either enum would make cards invite the wrong tribe.
  const int cardTribe = static_cast<int>(card) - static_cast<int>(tGoods::epicCommonConnectionCard);
  return card == tGoods::epicCommonConnectionCard || cardTribe == static_cast<int>(tribe);
}

}  // namespace

// Raises the alert itself, so a caller only has to stop when this returns false.
bool ClerkDataComponent::checkFreePlaces(int needed) const {
  if (get_emptyClerkCount() >= needed) return true;
  raiseAlert(alert::kDormitoryFull,
             sprites().gr_Office->dic_researchIcon.at(kDormitoryResearchRow));
  return false;
}

int ClerkDataComponent::drawIdentity() const {
  const int ticket = chance().range(0, i_Gacha_probabilityMaxCount);
  // The table holds running totals, so the winner is the first row whose total is above the
  // ticket. With weights 5, 0 and 3 the totals are 5, 5 and 8: tickets 0 to 4 pick the first row,
  // 5 to 7 the third, and the row of weight 0 is never drawn.
  const auto winner = std::ranges::upper_bound(list_Clerk_GachaPropability, ticket, {},
                                               &Class_Clerk_GachaDataForm::i_GachaPropability);
  return list_Clerk_GachaPropability.at(winner - list_Clerk_GachaPropability.begin()).i_ID;
}

void ClerkDataComponent::Add_and_Make_GachaData(int gachCount) {
  // Places are checked before the diamonds are asked for, so that a full dormitory costs nothing.
  if (!checkFreePlaces(gachCount)) return;
  if (!hub().startingVariableIndexData->abs_Dia_UpdateFixedUi_Top(dic_GachaCost.at(gachCount))) {
    return raiseAlert(alert::kDiamondsShort, sprites().gr_icons->dic_bigGoods.at(tGoods::dia));
  }
  std::vector<int> drawn(gachCount);
  std::ranges::generate(drawn, [this] { return drawIdentity(); });
  Save_And_MakeNewClerkData(drawn);
}

void ClerkDataComponent::Add_and_Make_GachaData_OnlyEpic(int tGoodNum) {
  if (!checkFreePlaces(1)) return;
  const auto card = static_cast<tGoods>(tGoodNum);
  std::vector<int> candidates;
  for (const auto& [birthID, identity] : dic_Clerk_Identity) {
    if (identity.t_BirthGrade == tClerkGrade::epic && invites(card, identity.t_KingdomTribe)) {
      candidates.push_back(birthID);
    }
  }
  // This comes before the card is used, so that no card is spent when nobody can answer it.
  if (candidates.empty()) return raiseAlert(alert::kNoEpicCandidate);

  OfficeDataComponent& office = *hub().officeData;
  if (!office.abs_autoRewardAcuumulate(card, office.dic_AutoRewardData.at(card).i_usingUnit))
    return;
  // Every candidate has the same chance here; the draw weights play no part.
  Save_And_MakeNewClerkData({candidates[chance().range(0, static_cast<int>(candidates.size()))]});
}

// Clerk keys and identities go to the screen as parallel lists: keys[i] is the new clerk of
// identity list_gachaResult[i].
void ClerkDataComponent::Save_And_MakeNewClerkData(const std::vector<int>& list_gachaResult) {
  std::vector<int> keys;
  keys.reserve(list_gachaResult.size());
  for (const int birthID : list_gachaResult) keys.push_back(recruit(birthID));
  UI_ClerkCategoryManager::Instance().set_NewGachaClerk(keys, list_gachaResult);
  rosterChanged();
  saveProgress();
}

}  // namespace farshore
