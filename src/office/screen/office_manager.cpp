/*
 * Keeps one tab of the office showing at a time. Creation labels the tabs, each showing of the
 * screen goes back to the quest tab, and a click goes through btnClick_ChangeMiniCategory; both of
 * the last two end in showTab. The widgets used here are bound in build, which must come first.
 */
#include "office/screen/office_manager.hpp"

#include "core/alerts/badges.hpp"
#include "core/shortcuts.hpp"
#include "core/theme/widgets.hpp"
#include "office/research/research_page.hpp"

namespace farshore {

void OfficeManager::onCreated() { set_Initialize(); }

void OfficeManager::set_Initialize() {
  btn_Text_MiniCategory[kQuestTab]->setText(uiText(tUiCategory::ui4_OfficeLongQuest, 0));
  btn_Text_MiniCategory[kReportTab]->setText(uiText(tUiCategory::ui4_OfficeReport, 0));
  btn_Text_MiniCategory[kResearchTab]->setText(uiText(tUiCategory::ui4_OfficeResearch, 0));
}

void OfficeManager::onShown() {
  showTab(kQuestTab);
  check_Exclamation();
}

void OfficeManager::showTab(int tab) {
  nowMinicategoryNum = tab;
  for (int each = 0; each < kTabCount; ++each) {
    GO_MiniCategorys.at(each)->setShown(each == tab);
    setSelected(btn_Image_MiniCategory.at(each)->node(), each == tab);
  }
}

void OfficeManager::btnClick_ChangeMiniCategory(int categoryNum) {
  playEffect(tSoundEffect::btnMiniCategory);
  // The sound has played already, so a click on the open tab is heard but changes nothing.
  if (categoryNum == nowMinicategoryNum) return;
  showTab(categoryNum);
  // Only a click that changes to the quest tab switches the badge off; onShown opens the same tab
  // through showTab alone and leaves it.
  if (categoryNum == kQuestTab) {
    exclamationManager::Instance().swtich_Off_Exclamation(tExclamation::Office_LongDayBtn);
  }
}

bool OfficeManager::ActiveCheck_miniCategory(int cateNum) const {
  return GO_MiniCategorys.at(cateNum)->isShown();
}

void OfficeManager::update_expMaxCount() const { com_Research->update_ExpMaxCount(); }

void OfficeManager::check_Exclamation() {
  exclamationManager::Instance().isExclamationCheck(tExclamation::Office_LongDayBtn);
}

}  // namespace farshore
