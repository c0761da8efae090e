/*
 * Declares the office screen, whose tab numbers index three parallel arrays of pages, labels and
 * images. build fills the pointers, the protected hooks react to creation and showing, and the
 * public methods serve clicks and queries.
 */
#pragma once

#include <array>

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"

namespace farshore {

class autoRewardComponent;
class longdayQuest;
class reportComponent;
class researchComponent;

// The office screen, with a tab each for the long quests, the report and research.
class OfficeManager : public ObjectSingleton<OfficeManager> {
 public:
  static constexpr int kQuestTab = 0;
  static constexpr int kReportTab = 1;
  static constexpr int kResearchTab = 2;
  static constexpr int kTabCount = 3;

  static Element build();

  longdayQuest* Com_LongdayQuest = nullptr;
  reportComponent* Com_Report = nullptr;
  researchComponent* com_Research = nullptr;
  autoRewardComponent* Com_AutoReward = nullptr;

  void btnClick_ChangeMiniCategory(int categoryNum);
  bool ActiveCheck_miniCategory(int cateNum) const;
  void update_expMaxCount() const;
  static void check_Exclamation();

 protected:
  void onCreated() override;
  void onShown() override;

 private:
  void set_Initialize();
  void showTab(int tab);

  // -1 matches no tab, so until showTab has run no click is taken for a repeat.
  int nowMinicategoryNum = -1;
  std::array<Node*, kTabCount> GO_MiniCategorys{};
  std::array<Label*, kTabCount> btn_Text_MiniCategory{};
  std::array<Image*, kTabCount> btn_Image_MiniCategory{};
};

}  // namespace farshore
