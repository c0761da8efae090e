/*
 * Fills a scrolling column, once at creation, with a card for each row of the myth relic table,
 * passing on both the row's index and its item id.
 */
#include "office/relics/myth_relic_catalogue.hpp"

#include "office/relics/myth_relic_card.hpp"
#include "tables/progression/relic_tables.hpp"

namespace farshore {

Element MythRelicSlot::build() {
  Scripted<MythRelicSlot> self("MythRelicCatalogue");
  return self.hidden().with(scrollView(column({.gap = 8}).bind(&self->cards_)));
}

void MythRelicSlot::set_Initialize() {
  D_MythRelicInfo::readRows([&](const D_MythRelicInfo& row) {
    mount<MythRelicCom>(*cards_, MythRelicCom::build()).set_Initialize(row.index(), row.f_iID());
  });
}

}  // namespace farshore
