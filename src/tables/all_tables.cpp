/*
 * Gathers one row factory for each listed table view and hands them out as a span. The view types
 * are expanded at compile time into pointers to static factories, so a table joins by having its
 * view added to the list.
 */
#include "tables/all_tables.hpp"

#include <array>

namespace farshore::tables {
namespace {

template <typename View>
const RowFactory* factoryOf() {
  // One static per view type, so the returned pointer stays valid after the call.
  static const typename View::Factory factory;
  return &factory;
}

template <typename... Views>
auto factoriesOf() {
  return std::array{factoryOf<Views>()...};
}

}  // namespace

std::span<const RowFactory* const> rowFactories() {
  // Static because the span only refers to the array, which must outlive the call; it is filled on
  // the first call and reused afterwards.
  static const auto factories = factoriesOf<
      D_StartingVariableIndex, D_StartingItem, D_StartingStore, D_infomationCheck, D_tutorialCehck,
      D_KindomOpen, D_PropSaveLv, D_PropData, D_itemReward, D_ItemInfo, D_visaInfo, D_StoreLv,
      D_thiefReward, D_relicInfo, D_MythRelicInfo, D_InAppCategory, D_InAppSlot, D_lostArticle,
      D_playerPrefsList, D_mailContentLocalize, D_mainSceneLocalize, D_UiLocalize,
      D_KingdomTribePopulation, D_expFomularVariable, D_autoReward, D_ResearchEntryBase,
      D_OneDayQuest, D_LongQuest, D_StoryEvent, D_info_ClerkGachaPercent, D_gachaCost,
      D_ClerkPromotionCondition, D_ClerkSaveList, D_ClerkSaveScreenshot, D_ClerkGradeAbility,
      D_ClerkIdentity, D_FluctuationScenario, D_timerList, D_Notice, D_Type, D_itemCosetVersion>();
  return factories;
}

}  // namespace farshore::tables
