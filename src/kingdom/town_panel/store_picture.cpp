/*
 * Builds the layered picture of a store in its street and later fills it from a store's record.
 * build() must come first, because it binds the image pointers that show() writes through. show()
 * picks the ground by tribe, the building by level and tribe, the goods by what the tribe's stand
 * displays, and the clerks by who is working in each slot.
 */
#include "kingdom/town_panel/store_picture.hpp"

#include "clerks/clerk_portrait.hpp"
#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/theme/widgets.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/data/kingdom_data.hpp"

namespace farshore {
namespace {

// Empty while the tribe's stand shows nothing.
Sprite goodsOnSale(tKingdomTribe tribe) {
  const auto& kingdom = hub().kingdomData->kingdom(tribe);
  if (!kingdom.b_isDisplaying) return {};
  const int itemID = hub().storageData->dic_StorageItemDatas.at(kingdom.storageID).i_ItemID;
  return itemPicture(itemID);
}

}  // namespace

Element StorePicture::build(float scale) {
  using namespace store_shape;
  // Sizes and positions are both multiplied by the scale, so the parts keep their places on the
  // building whatever its size.
  const auto clerk = [&](int slot) {
    return picture(&clerks_.at(slot), kClerkSize * scale)
        .pinned({0.5F, 1}, (kBase + clerkSpot(slot)) * scale);
  };
  const auto good = [&](int place) {
    return picture(&goods_.at(place), kGoodSize * scale)
        .pinned({0.5F, 0.5F}, (kBase + goodCentre(place)) * scale);
  };
  // Later children lie over earlier ones: the clerks stand between the back of the building and
  // its counter, and the goods lie on top.
  Element building = stack({}, image().bind(&building_), each(kStaffPerStore, clerk),
                           image().bind(&counter_), each(kGoodCount, good))
                         .size(kSize.x * scale, kSize.y * scale);
  Element street = stack({}, image({}, Fit::Cover).bind(&ground_).floating(),
                         building.floating(Align::Center, Align::Center))
                       .clipping();
  return stack({}, street.margin(3), image(chrome("ring")).colored(color::kInk).floating());
}

void StorePicture::show(class_StoreDataForm& store) const {
  const tKingdomTribe tribe = store.t_KingdomTribe;
  // Store levels count from 1 and the list from 0, so level 1 takes entry 0.
  const StoreLook& look =
      sprites().gr_storePrefab->list_storePrefab.at(store.storeLvID - 1).at(tribe);
  ground_->setSprite(sprites().gr_KingdomBg->dic_kingdomBgBase.at(tribe));
  building_->setSprite(look.back);
  counter_->setSprite(look.front);
  const Sprite onSale = goodsOnSale(tribe);
  for (Image* good : goods_) {
    good->setShown(static_cast<bool>(onSale));
    good->setSprite(onSale);
  }
  for (int slot = 0; slot < kStaffPerStore; ++slot) {
    Image& face = *clerks_.at(slot);
    face.setShown(store.return_arrayIsWorking(slot));
    // A slot without a working clerk stops here, because the lookup below needs a clerkID that is
    // present in dic_MyClerk.
    if (!face.isShown()) continue;
    const int clerkID = store.arrayClass_StaffData.at(slot).clerkID;
    face.setSprite(portraitOf(hub().clerkData->dic_MyClerk.at(clerkID).i_birthID));
  }
}

}  // namespace farshore
