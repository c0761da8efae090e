/*
 * Fills a table with one line per store level, showing the sales amounts, seconds per sale,
 * like-ability and diamond tips reached with a best and a worst choice of clerk. update_Simulator
 * stores the two choices and then fills the lines. Each calcul method works its figures out afresh
 * from the stored choices and the store's level data, so nothing has to be reset between updates.
 * The table data is taken once, in onCreated, which therefore has to run before the first update.
 */
#include "clerks/dormant_simulator/balance_simulator.hpp"

#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "kingdom/data/kingdom_data.hpp"

namespace farshore {
namespace {

// Both slots are taken to hold the same clerk at the same grade, so every ability counts twice.
constexpr int kStaffSlots = 2;

float likeAbilityOfTopFacilities() {
  float total = 0;
  for (const auto& [facility, levels] :
       hub().kingdomData->dic_KingdomPropLvData.at(tKingdomTribe::human)) {
    // Levels count from 0, so the last is one below their number.
    total += levels.at(levels.size() - 1).f_LikeAbilityBuff;
  }
  return total;
}

}  // namespace

// Keeps copies, so the hub's store and clerk tables must be filled by now.
void testManager::onCreated() {
  list_StoreData = hub().readOnlyData->dic_StoreLv.at(tKingdomTribe::human).at(0);
  dic_ClerkGradeAbility = hub().clerkData->dic_Clerk_GradeAblility;
}

void testManager::update_Simulator(int Max_ClerkID, tClerkGrade Max_tClerkGrade, int Mini_ClerkID,
                                   tClerkGrade Mini_tClerkGrade) {
  // The choices must be stored before any line is filled, as best() and worst() read them.
  MaxClerkID = Max_ClerkID;
  t_MaxClerKGrade = Max_tClerkGrade;
  MiniClerkID = Mini_ClerkID;
  t_MiniClerkGrade = Mini_tClerkGrade;

  hint->hide();
  list_PrefabLine.resize(list_StoreData.size());
  for (int storeLv = 0; prefab_Line * line : list_PrefabLine) fill(*line, storeLv++);
}

// Adds the clerk's own ability to that of the grade, then doubles the sum: 3 goods units of its
// own and 2 from the grade give 2 * (3 + 2) = 10.
ClerkAbilities testManager::staffOf(int clerkID, tClerkGrade grade) const {
  const auto& own = hub().clerkData->dic_Clerk_Identity.at(clerkID);
  const auto& base = dic_ClerkGradeAbility.at(grade);
  return {kStaffSlots * (own.i_personalityBuyMaxAmountBuff + base.i_BaseAdditionBuyAmount),
          kStaffSlots * (own.f_personalitySpeed + base.f_SpeedBuff_Index),
          kStaffSlots * (own.f_PersonalityLikeAbilityPercentage + base.f_LikeAblility_Index),
          kStaffSlots * (own.i_PersonalityDiaTip + base.i_BaseDiaTip)};
}

testManager::class_ReturnAmount testManager::calcul_Amount(int StoreLv) const {
  const int fewest = list_StoreData.at(StoreLv).iStorePurchaeQuantityMini;
  const int most = list_StoreData.at(StoreLv).iStorePurchaseQuantityMax;
  // The order follows the fields of class_ReturnAmount. A store selling 1 to 4, with 2 added by
  // the worst staff and 10 by the best, gives 3, 6, 11 and 14.
  return {fewest + worst().buyAmount, most + worst().buyAmount, fewest + best().buyAmount,
          most + best().buyAmount};
}

testManager::class_ReturnSpeed testManager::calcul_Speed(int StoreLv) const {
  const float seconds = list_StoreData.at(StoreLv).storeSpeed;
  // Speed is in seconds per sale, so MaxSpeed is the smaller number: 10 seconds less 4 for the
  // best staff is 6, less 1 for the worst is 9.
  return {seconds - best().secondsSaved, seconds - worst().secondsSaved};
}

testManager::class_ReturnCool testManager::calcul_Cool(int /*StoreLv*/) const {
  // Only the best case counts the facilities, at their top level; the worst is the staff alone.
  return {best().likeAbility + likeAbilityOfTopFacilities(), worst().likeAbility};
}

testManager::class_ReturnDia testManager::calcul_Dia(int /*StoreLv*/) const {
  return {best().diaTip, worst().diaTip};
}

void testManager::fill(prefab_Line& line, int storeLv) const {
  const auto write = [](Label* label, auto number) { label->setText(StringEx::Concat(number)); };
  const auto amount = calcul_Amount(storeLv);
  // Levels count from 0 in the data but are shown from 1.
  write(line.text_StoreLv, storeLv + 1);
  write(line.text_SalesAmountMaxSmall, amount.MaxSmall);
  write(line.text_SalesAmountMaxBig, amount.MaxBig);
  write(line.text_SalesAmountMiniSmall, amount.miniSmall);
  write(line.text_SalesAmountMiniBig, amount.miniBig);
  write(line.text_SpeedMax, calcul_Speed(storeLv).MaxSpeed);
  write(line.text_SpeedMini, calcul_Speed(storeLv).MiniSpeed);
  write(line.text_CoolMax, calcul_Cool(storeLv).MaxCool);
  write(line.text_CoolMini, calcul_Cool(storeLv).MiniCool);
  write(line.text_DiaMax, calcul_Dia(storeLv).MaxDia);
  write(line.text_DiaMini, calcul_Dia(storeLv).MiniDia);
}

}  // namespace farshore
