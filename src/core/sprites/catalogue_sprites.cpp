#include "core/sprites/catalogue_sprites.hpp"

#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "economy/data/item_data.hpp"
#include "tables/progression/office_tables.hpp"
#include "tables/progression/relic_tables.hpp"

namespace farshore {
namespace {

// No article has this id: its picture stands for the licence of a player who has none yet.
constexpr int kNoLicence = 10000;

void addPicture(OrderedMap<int, Sprite>& pictures, std::string_view pathStart, int id) {
  pictures.add(id, findSprite(StringEx::Concat(pathStart, id)));
}

}  // namespace

void GR_Item::set_ItemImages() {
  const ItemDataComponent& catalogue = *hub().itemData;
  addPicture(dic_gr_ItemImage, "Sprite/item/", kNoLicence);
  for (const int id : catalogue.dic_ItemInfoDatas.keys())
    addPicture(dic_gr_ItemImage, "Sprite/item/", id);
  // An id that a relic shares with an article is the relic's fault, and names the relic's row.
  D_relicInfo::readRows([&](const D_relicInfo& relic) {
    addPicture(dic_gr_ItemImage, "Sprite/item/", relic.f_iID());
  });
  D_MythRelicInfo::readRows([&](const D_MythRelicInfo& relic) {
    addPicture(dic_gr_ItemImage, "Sprite/item/MythRelic/", relic.f_iID());
  });
}

void GR_Clerk::set_ClerkSprite() {
  for (const int id : hub().clerkData->dic_Clerk_Identity.keys()) {
    if (Dic_ClerkSprite.contains(id)) {
      logInfo(StringEx::Format("clerk {0} has a portrait already", id));
    } else {
      addPicture(Dic_ClerkSprite, "Sprite/Clerk/", id);
    }
  }
}

void GR_Office::set_OfficeResearchIcon() {
  for (int entry = 0; entry < D_ResearchEntryBase::CountEntities(); ++entry) {
    addPicture(dic_researchIcon, "Sprite/Office/re", entry);
  }
  isStartInitialize = true;
}

}  // namespace farshore
