/*
 * Keeps a column with one card for each relic the player owns, and a notice that stays up until
 * the first card arrives. Creation and each showing walk the owned relics: one without a card gets
 * a card, and one that has a card only has its count refreshed. Cards are not taken away here.
 */
#include "economy/storage/owned_relics.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/theme/widgets.hpp"
#include "economy/data/storage_data.hpp"
#include "office/relics/relic_card.hpp"

namespace farshore {
namespace {

constexpr int kTextNoRelics = 101;

}  // namespace

Element fsRelicStorageCom::build() {
  Scripted<fsRelicStorageCom> self("Owned");
  self->prefab_fsRelicSlot = FSrelicSlot::build;
  return self.with(column({.gap = 10}).bind(&self->transform_FsrelicScrollView),
                   emptyNotice(uiText(tUiCategory::ui3_Storage, kTextNoRelics))
                       .named("Empty")
                       .height(760)
                       .bind(&self->emptyNote));
}

void fsRelicStorageCom::set_Initialize() {
  for (const auto& [relicID, holding] : hub().storageData->dic_FSrelicItem_userHave) {
    update_FsRelicSlot(relicID);
  }
}

void fsRelicStorageCom::update_FsRelicSlot(int slotId) {
  // The walk is repeated on each showing, so a relic that already has a card must stop here or it
  // would get a second one.
  if (const auto* card = dic_fsRelicSlot.find(slotId)) return (*card)->update_ItemHaveCount();
  auto& card = mount<FSrelicSlot>(*transform_FsrelicScrollView, prefab_fsRelicSlot());
  dic_fsRelicSlot.add(slotId, &card);
  card.set_Initialize(slotId, FSrelicSlot::kInStorage);
  emptyNote->hide();
}

}  // namespace farshore
