/*
 * Keeps a row of licence pictures in step with the player's licence level. set_License runs at
 * each showing and adds only what is new, so the length of list_LicenseImage doubles as the
 * highest level already on the shelf.
 */
#include "office/report/licence_shelf.hpp"

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/catalogue_sprites.hpp"
#include "core/sprites/sprite_registry.hpp"

namespace farshore {

Sprite licencePicture(int level) {
  const Sprite* picture = sprites().gr_Item->dic_gr_ItemImage.find(10000 + 100 * level);
  return picture ? *picture : Sprite{};
}

void haveLicenseCom::onCreated() { text_Title->setText(uiText(tUiCategory::ui4_OfficeReport, 18)); }

void haveLicenseCom::set_License() {
  const int held = hub().startingVariableIndexData->tradeLicenseLv - 1;
  // With 3 pictures on the shelf and a tradeLicenseLv of 6, held is 5, so levels 4 and 5 are
  // added.
  for (auto level = static_cast<int>(list_LicenseImage.size()) + 1; level <= held; ++level) {
    // A reference into the vector, which the next emplace_back may invalidate, so it is used
    // within this pass only.
    Image*& icon = list_LicenseImage.emplace_back();
    mount(*tr_scrollViewContent, prefab_Image(&icon));
    // A level without a picture still keeps its entry, or the size would no longer match the
    // level.
    if (const Sprite picture = licencePicture(level)) icon->setSprite(picture);
  }
  emptyNote_->setShown(list_LicenseImage.empty());
}

}  // namespace farshore
