/*
 * Builds a scrolling list with one card for each relic in the item data, in the order of that map.
 * The cards are mounted once, at creation, and each is filled right after mounting.
 */
#include "office/relics/relic_catalogue.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/data/item_data.hpp"
#include "office/relics/relic_card.hpp"

namespace farshore {

Element FSrelicCom::build() {
  Scripted<FSrelicCom> self("RelicCatalogue");
  return self.hidden().with(scrollView(column({.gap = 8}).bind(&self->cards_)));
}

void FSrelicCom::set_Initialize() {
  for (const auto& [relicID, relic] : hub().itemData->dic_FSrelicItem_infoData) {
    mount<FSrelicSlot>(*cards_, FSrelicSlot::build())
        .set_Initialize(relicID, FSrelicSlot::kInCatalogue);
  }
}

}  // namespace farshore
