/*
 * Builds the office screen as a column: a banner, the row of tabs, and a stack of pages that fills
 * the rest. Each widget the manager changes later is bound here to one of its pointers, and a
 * tab's label, image and page go under the same number, so that they stay matched.
 */
#include "core/alerts/badges.hpp"
#include "core/theme/widgets.hpp"
#include "office/idle_rewards/idle_timer_panel.hpp"
#include "office/quests/quest_list.hpp"
#include "office/report/report_page.hpp"
#include "office/research/research_page.hpp"
#include "office/screen/office_manager.hpp"

namespace farshore {

Element OfficeManager::build() {
  Scripted<OfficeManager> self("Office");
  const auto tabButton = [&](int number, const char* name, const char* iconName) {
    return tab({.name = name,
                .label = &self->btn_Text_MiniCategory.at(number),
                .icon = icon(iconName),
                .onClick = self.call(&OfficeManager::btnClick_ChangeMiniCategory, number)})
        .bind(&self->btn_Image_MiniCategory.at(number));
  };
  // Pages start hidden; showTab later shows the one whose number is chosen.
  const auto page = [&](int number, Element content) {
    return content.hidden().bind(&self->GO_MiniCategorys.at(number));
  };

  // Only the quest tab carries a badge, the one that btnClick_ChangeMiniCategory switches off.
  Element tabs = row({.gap = 8},
                     tabButton(kQuestTab, "QuestTab", "quest")
                         .with(aniExclamation::build(tExclamation::Office_LongDayBtn)),
                     tabButton(kReportTab, "ReportTab", "report"),
                     tabButton(kResearchTab, "ResearchTab", "research"));
  // The rewards and the report share one page, so they scroll together and the report tab shows or
  // hides both.
  Element report = scrollView(column({.gap = 10, .padding = {0, 0, 0, 16}},
                                     autoRewardComponent::build().bind(&self->Com_AutoReward),
                                     reportComponent::build().bind(&self->Com_Report)));
  Element pages = stack({}, page(kQuestTab, longdayQuest::build().bind(&self->Com_LongdayQuest)),
                        page(kReportTab, std::move(report)),
                        page(kResearchTab, researchComponent::build().bind(&self->com_Research)));

  return self.hidden().with(column({.gap = 10, .padding = {16, 12, 16, 0}},
                                   image(screenArt("officeBanner")), std::move(tabs),
                                   pages.grow()));
}

}  // namespace farshore
