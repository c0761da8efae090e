/*
 * Fills the research tab with one row for each research entry and shows the banked experience. The
 * rows are mounted once, at creation, while the experience is rewritten at each showing.
 */
#include "office/research/research_page.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "office/data/office_data_component.hpp"
#include "office/research/research_row.hpp"

namespace farshore {

void researchComponent::onCreated() {
  set_Localize();
  set_InitializeSlot();
}

void researchComponent::set_Localize() {
  text_title_Research->setText(uiText(tUiCategory::ui4_OfficeResearch, 0));
}

void researchComponent::set_InitializeSlot() {
  for (const auto& [goods, entry] : hub().officeData->dic_Class_ResearchEntryData) {
    // The number given to the factory only names the row. The goods passed to set_Initialize are
    // what the row later finds its entry by.
    auto& row = mount<prefab_researchSlot>(*transform_ScrollViewContent,
                                           prefab_ResearchSlot(entry.researchNum));
    dic_ResearchSlot.add(goods, &row);
    row.set_Initialize(goods, entry.researchNum);
  }
}

void researchComponent::update_ExpMaxCount() {
  text_ExpMaxCount->setText(StringEx::Format("{0:#,0}", hub().officeData->banked(tGoods::exp)));
}

}  // namespace farshore
