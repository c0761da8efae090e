/*
 * Fills the sprite holders of the world with pictures found by path: guest parts, store looks, and
 * the ground, landscapes and facilities of the kingdoms. Guests and stores are filled in
 * onCreated, while the kingdoms wait for check_start_Initialize, since they read the kingdom data,
 * which must be loaded by then. Paths are put together from enum members' names and numbers, so
 * renaming a member also changes which picture is looked for.
 */
#include "core/sprites/world_sprites.hpp"

#include <algorithm>

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "tables/core_and_simulation/kingdom_tables.hpp"

namespace farshore {
namespace {

constexpr int kStoreLooks = 5;

// Every picture of the series, from number 0 to the first that is missing.
GR_CharactersParts::Parts guestParts(std::string_view series) {
  GR_CharactersParts::Parts parts;
  // The count found so far is the next number to look for, so with hair0, hair1 and hair3 present
  // the series ends after two parts.
  while (const Sprite part = findSprite(StringEx::Concat("Sprite/Guest/", series, parts.size()))) {
    parts.push_back(part);
  }
  return parts;
}

// An empty table gives 0, and the stores then get no looks.
int highestStoreLevel() {
  int highest = 0;
  D_StoreLv::readRows([&](const D_StoreLv& row) { highest = std::max(highest, row.f_iStoreLv()); });
  return highest;
}

StoreLook storeLook(tKingdomTribe tribe, int look) {
  const std::string path = StringEx::Concat("Sprite/Store/", tribe, look);
  return {loadSprite(path + "Back"), loadSprite(path + "Front")};
}

}  // namespace

void GR_CharactersParts::onCreated() {
  Human_Elf_Hair = guestParts("hair");
  Human_Elf_Accesory_Eye = guestParts("eyewear");
  Human_Elf_Accesory_Beard = guestParts("beard");
  Human_Elf_Pupil = guestParts("pupil");
  Human_Elf_EyeNose = guestParts("noseMouth");
  Human_FaceBase = guestParts("humanFace");
  Elf_FaceBase = guestParts("elfFace");
  Human_Elf_Arm = guestParts("arm");
  Human_Elf_Top = guestParts("top");
  Human_Elf_Bottom_TypeA = guestParts("bottomA");
  Human_Elf_Bottom_TypeB = guestParts("bottomB");
  Human_Elf_Bottom_Foot = guestParts("foot");
  Orc_Hair = guestParts("orcHair");
  Orc_Nose = guestParts("orcNose");
  Orc_Head_Body = guestParts("orcBody");
  Orc_Arm = guestParts("orcArm");
  Orc_Foot = guestParts("orcFoot");

  // Both collections hold copies, so they must be filled after the lists above.
  dic_Human_Elf_FaceBase = {{tKingdomTribe::human, Human_FaceBase},
                            {tKingdomTribe::elf, Elf_FaceBase}};
  List_Human_Elf_Bottom_Type = {Human_Elf_Bottom_TypeA, Human_Elf_Bottom_TypeB};
}

// The looks, from stall to emporium, share the levels evenly.
void GR_storePrefab::onCreated() {
  const int levels = highestStoreLevel();
  for (int index = 0; index < levels; ++index) {
    auto& looks = list_storePrefab.emplace_back();
    for (const auto tribe : kKingdoms) {
      // The division drops the remainder: of 10 levels, the first two get look 1 and the last two
      // look 5. With 3 levels the looks are 1, 2 and 4. The index stays below levels, so the look
      // never passes kStoreLooks.
      looks.add(tribe, storeLook(tribe, 1 + index * kStoreLooks / levels));
    }
  }
}

void GR_KingdomBgComponent::check_start_Initialize() {
  if (isStartInitialize) return;
  set_KingdomBgResources();
  // Set after the loading, so that a load that throws is not taken for done.
  isStartInitialize = true;
}

void GR_KingdomBgComponent::set_KingdomBgResources() {
  loadLandscapes();
  for (const tKingdomTribe tribe : hub().kingdomData->dic_KingdomPropLvData.keys()) {
    // A tribe without a ground picture gets no entry.
    if (const Sprite ground = findSprite(StringEx::Format("Sprite/Prop/{0}/groundBase", tribe))) {
      dic_kingdomBgBase.add(tribe, ground);
    }
    loadFacilities(tribe);
  }
}

void GR_KingdomBgComponent::loadLandscapes() {
  // The human kingdom's count of landscape levels is used for all kingdoms.
  const std::size_t levels =
      hub().kingdomData->facilityLevels(tKingdomTribe::human, tKingdomProp::landscape).size();
  D_KindomOpen::readRows([&](const D_KindomOpen& kingdom) {
    const tKingdomTribe tribe = kingdom.f_tKingdomTribe();
    auto& districts = dic_List_kingdomBgDistrict.add(tribe, {});
    for (int district = 0; district < kingdom.f_districCount(); ++district) {
      auto& pictures = districts.emplace_back();
      for (std::size_t level = 1; level <= levels; ++level) {
        pictures.push_back(findSprite(
            StringEx::Format("Sprite/Prop/{0}/landscape{1}{2}", tribe, district, level)));
      }
    }
  });
}

void GR_KingdomBgComponent::loadFacilities(tKingdomTribe tribe) {
  auto& facilities = dic_dic_GR_KingdomBg.add(tribe, {});
  for (const auto& [kind, levels] : hub().kingdomData->dic_KingdomPropLvData.at(tribe)) {
    // The path holds no tribe, so a kind that several tribes share finds the same icon each time.
    if (const Sprite icon = findSprite(StringEx::Format("Sprite/icon/{0}Icon", kind))) {
      dic_kingdomPropSprite.set(kind, icon);
    }
    // Landscapes go by district and are loaded in loadLandscapes; here they need just their icon.
    if (kind == tKingdomProp::landscape) continue;

    auto& pictures = facilities.add(kind, {});
    for (const auto& level : levels) {
      const std::string path = StringEx::Format("Sprite/Prop/{0}/{1}{2}", tribe, kind, level.i_lv);
      // Unlike a landscape, a missing picture keeps no place: if level 2 of 3 is missing, index 1
      // holds level 3.
      if (const Sprite picture = findSprite(path)) {
        pictures.push_back(picture);
      } else {
        logInfo(path);
      }
    }
  }
}

}  // namespace farshore
