#include "kingdom/town_panel/store_picture.hpp"

#include "clerks/clerk_portrait.hpp"
#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {

namespace {

// As the stores are drawn: see assets/art.
constexpr Vec2 kBuildingSize{150, 175};
constexpr float kClerkSize = 40;
constexpr float kClerkSpacing = 44;
constexpr float kClerkRise = 40;

}  // namespace

Element StorePicture::build(float scale) {
  const auto clerk = [&](int slot) {
    const Vec2 place{(static_cast<float>(slot) - 0.5F) * kClerkSpacing, -kClerkRise};
    return picture(&clerks_.at(slot), kClerkSize * scale)
        .floating(Align::Center, Align::End, place * scale);
  };
  Element street = stack({}, image({}, Fit::Cover).bind(&ground_).floating(),
               stack({}, image().bind(&building_), each(kStaffPerStore, clerk),
                     image().bind(&counter_))
                   .size(kBuildingSize.x * scale, kBuildingSize.y * scale)
                   .floating(Align::Center, Align::Center))
      .clipping();
  return stack({}, street.margin(3), image(chrome("ring")).colored(color::kInk).floating());
}

void StorePicture::show(class_StoreDataForm& store) const {
  const tKingdomTribe tribe = store.t_KingdomTribe;
  const StoreLook& look =
      sprites().gr_storePrefab->list_storePrefab.at(store.storeLvID - 1).at(tribe);
  ground_->setSprite(sprites().gr_KingdomBg->dic_kingdomBgBase.at(tribe));
  building_->setSprite(look.back);
  counter_->setSprite(look.front);
  for (int slot = 0; slot < kStaffPerStore; ++slot) {
    Image& face = *clerks_.at(slot);
    face.setShown(store.return_arrayIsWorking(slot));
    if (!face.isShown()) continue;
    const int clerkID = store.arrayClass_StaffData.at(slot).clerkID;
    face.setSprite(portraitOf(hub().clerkData->dic_MyClerk.at(clerkID).i_birthID));
  }
}

}  // namespace farshore
