/*
 * Fills the office's records at launch and derives research effects, storage capacity, experience
 * prices and the best property record from them. Table rows give the entries their starting
 * values; then the save file is laid over them, or is first written from them when there is none.
 * Figures that depend on saved levels and claims are worked out only after that. Later upgrades
 * and record checks change the same entries in memory and leave the writing of the file to their
 * callers.
 */
#include "office/data/office_data_component.hpp"

#include "core/data/game_clock.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/catalogue_sprites.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "office/quests/quest_ids.hpp"
#include "platform/host.hpp"
#include "platform/storage/save_store.hpp"
#include "tables/progression/office_tables.hpp"

namespace farshore {

void OfficeDataComponent::check_isStartInitialize() {
  // The flag is set before the work starts, so a repeated or nested call returns at once instead
  // of resetting the records.
  if (std::exchange(isStartInitialize, true)) return;
  hub().kingdomData->check_start_Initialize();  // An older save asks it for the open districts.
  set_OnlyReadData();
  set_ReadData();

  ES_OfficeData = &host().saves.open(FileName_OfficeSaveData);
  if (host().saves.exists(FileName_OfficeSaveData)) {
    // Only what the save names is overwritten; entries that it lacks keep the values just read
    // from the tables.
    load_ESdata();
  } else {
    save_ESdata();
  }

  // These lines must follow the load: capacity depends on the saved storage level, and
  // QuestMaxOrder on the saved claims. In a new game no order is claimed, so QuestMaxOrder stays
  // -1.
  hub().storageData->set_MaxStorageAmount(return_CalculStorageMaxBuff());
  QuestMaxOrder = return_Quest_OrderMax();
  QuestOrderEndNum = return_QuestEndNum();
  sprites().gr_Office->set_OfficeResearchIcon();
}

void OfficeDataComponent::set_OnlyReadData() {
  // This step has a guard of its own, so it can run ahead of the full start, which then does not
  // add the rows a second time.
  if (std::exchange(isOnlyReadData, true)) return;
  readAutoRewardTable();
  readResearchTable();
  readQuestTable();
}

void OfficeDataComponent::readAutoRewardTable() {
  // The login time is set up before the rows are read, since each bank takes Access_ServerTime as
  // its first collection time.
  hub().timeData->Initialized_LoginTime();
  D_autoReward::readRows([&](const D_autoReward& row) {
    dic_AutoRewardData.add(row.f_IdTMiningGoods(),
                           {.t_CalculTime = row.f_tCalculTime(),
                            .isLimit = row.f_bIsLimit(),
                            .InitialiDayTime = hub().timeData->Access_ServerTime,
                            .i_usingUnit = row.f_iUsingUnit()});
  });
}

void OfficeDataComponent::readResearchTable() {
  // Titles and memos stay empty here. The row number is kept in researchNum so that
  // localize_Research can return to the same row for them.
  D_ResearchEntryBase::readRows([&](const D_ResearchEntryBase& row) {
    const tGoods goods = row.f_tAutoRewardConnectedGoods();
    dic_Class_ResearchEntryData.add(goods, {.researchNum = row.index(),
                                            .nowLv = row.f_iNowLV(),
                                            .t_buffStyle = row.f_tBuffStyle(),
                                            .tAutoRewardConnectedGoods = goods,
                                            .t_upgradeGoods = row.f_tGoods(),
                                            .upgradeExp = calculate_Exp(row.f_iNowLV()),
                                            .fStartIndex = row.f_fStartIndex(),
                                            .fLvBuffIndex = row.f_fLvBuffIndex()});
  });
}

void OfficeDataComponent::readQuestTable() {
  D_LongQuest::readRows([&](const D_LongQuest& row) {
    const Class_QuestForm quest{.QuestID = row.f_iID(),
                                .QuestCount = row.index(),
                                .isQuestTitleABC = row.f_bTitleIndexABC(),
                                .isAlwaysQuestActive = row.f_bAlwaysActive(),
                                .QuestActiveOrder = row.f_iActiveOrder(),
                                .t_QuestStyle = row.f_tQuestStyle(),
                                .startGoalIndex = row.f_startGoalIndex(),
                                .endGoalIndex = row.f_endGoalIndex(),
                                .t_CalculProgress = row.f_tCalculProgress(),
                                .accumulateIndex = row.f_accumulateIndex(),
                                .t_GoodsReward = row.f_tGoods(),
                                .rewardIndex = row.f_rewardIndex(),
                                .AccumulateQuestIndex = row.f_baseAccumulateQuestIndex(),
                                .isQuestIndexAccumulate = row.f_bQuestIndexAccumulate()};
    // The quest must be in the map first, because renewGoal looks it up by its id. QuestLv is
    // still 0 here, so this sets the first goal.
    renewGoal(dic_LongQuest.add(quest.QuestID, quest));
  });
}

// Gives starting values to what no table row holds; load_ESdata replaces all but the texts when a
// save exists.
void OfficeDataComponent::set_ReadData() {
  ondayQuestEndTime = hub().timeData->get_NewLimitDayEndTime(1);
  bI_BestRecords = 0;
  BestRecordsDay = 0;
  localize_Research();
}

void OfficeDataComponent::localize_Research() {
  const Language chosen = language();
  for (auto& [goods, entry] : dic_Class_ResearchEntryData) {
    const auto row = D_ResearchEntryBase::GetEntity(entry.researchNum);
    row.reading([&] {
      entry.researchTitle = pickText(chosen, row.f_sKoResearchTitle(), row.f_En(), row.f_Jp());
      entry.researchMemo = pickText(chosen, row.f_koMemo(), row.f_EnMemo(), row.f_JpMemo());
    });
  }
  for (auto& [id, quest] : dic_LongQuest) {
    // QuestCount is the row number, whereas the map's key is the quest's id; the two need not be
    // equal.
    const auto row = D_LongQuest::GetEntity(quest.QuestCount);
    row.reading([&] {
      quest.sQuestContent = pickText(chosen, row.f_koName(), row.f_EnName(), row.f_JpName());
    });
  }
}

float OfficeDataComponent::return_Research_BuffCalcul_tGoods(tGoods goods) const {
  const auto& entry = dic_Class_ResearchEntryData.at(goods);
  return entry.fStartIndex + entry.fLvBuffIndex * static_cast<float>(entry.nowLv - 1);
}

std::uint64_t OfficeDataComponent::return_CalculStorageMaxBuff() const {
  const float capacity = return_Research_BuffCalcul_tGoods(tGoods::storage);
  // Converting a negative float to an unsigned integer is undefined, so the value is raised to 0
  // first. A fraction is cut off.
  return static_cast<std::uint64_t>(std::max(capacity, 0.F));
}

// Multiplies the base by the coefficient once per level: base 100 and coefficient 1.5 give 225 at
// level 2. Level 0 costs the base alone, and only row 0 of the table is used.
float OfficeDataComponent::calculate_Exp(int lvCount) {
  const auto formula = D_expFomularVariable::GetEntity(0);
  auto returnBigInt = static_cast<float>(formula.f_iExpBase());
  for (int level = 0; level < lvCount; ++level) returnBigInt *= formula.f_fCoefficient();
  return returnBigInt;
}

void OfficeDataComponent::Upgrade_Research(tGoods goods) {
  auto& entry = dic_Class_ResearchEntryData.at(goods);
  // The level rises before the price is computed, so upgradeExp is already the price of the next
  // upgrade.
  entry.upgradeExp = calculate_Exp(++entry.nowLv);
  // Storage research changes the capacity, so storageData has to be told to renew its limit.
  if (goods == tGoods::storage) hub().storageData->update_StorageMaxAmount();
}

// Besides returning the sum, this leaves it and its two goods parts in the BI_ fields; coins are
// counted in the sum only.
BigInt OfficeDataComponent::calul_PropertyEvaluation() {
  const auto [goods, relicGoods] = hub().storageData->return_NomalProductPropertyValue();
  BI_NormalProductValue = goods;
  BI_FarshoreProductValue = relicGoods;
  BI_PropertyEvaluation = hub().startingVariableIndexData->Goods_GoldCoin + goods + relicGoods;
  return BI_PropertyEvaluation;
}

BigInt OfficeDataComponent::check_BestRecords() {
  // The call refreshes BI_PropertyEvaluation, which the next line stores. The comparison is
  // strict, so equalling a record of 500 keeps its earlier day and sends no quest report.
  if (calul_PropertyEvaluation() > bI_BestRecords) {
    bI_BestRecords = BI_PropertyEvaluation;
    BestRecordsDay = hub().startingVariableIndexData->MorvastelDate;
    Quest_Update_AccumulateQuestIndex(quest::kBestRecord, bI_BestRecords);
  }
  return bI_BestRecords;
}

}  // namespace farshore
