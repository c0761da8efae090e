#pragma once

#include <vector>

#include "core/sprites/sprite_holder.hpp"

namespace farshore {

// The parts from which guests are put together.
class GR_CharactersParts : public FixedSpriteHolder {
 public:
  using Parts = std::vector<Sprite>;

  Parts Human_Elf_Hair;
  Parts Human_Elf_Accesory_Eye;
  Parts Human_Elf_Accesory_Beard;
  Parts Human_Elf_Pupil;
  Parts Human_Elf_EyeNose;
  Parts Human_FaceBase;
  Parts Elf_FaceBase;
  Parts Human_Elf_Arm;
  Parts Human_Elf_Top;
  Parts Human_Elf_Bottom_TypeA;
  Parts Human_Elf_Bottom_TypeB;
  Parts Human_Elf_Bottom_Foot;
  Parts Orc_Hair;
  Parts Orc_Nose;
  Parts Orc_Head_Body;
  Parts Orc_Arm;
  Parts Orc_Foot;

  OrderedMap<tKingdomTribe, Parts> dic_Human_Elf_FaceBase;
  std::vector<Parts> List_Human_Elf_Bottom_Type;

 private:
  void onCreated() override;
};

// A store's building, and the counter that is drawn in front of its clerks.
struct StoreLook {
  Sprite back;
  Sprite front;
};

// What the stores are built from.
class GR_storePrefab : public FixedSpriteHolder {
 public:
  // By store level - 1, then tribe.
  std::vector<OrderedMap<tKingdomTribe, StoreLook>> list_storePrefab;

 private:
  void onCreated() override;
};

// The ground, landscapes and facilities of the kingdoms. The kingdom data has them loaded.
class GR_KingdomBgComponent : public SpriteHolder {
 public:
  // By tribe, district and level - 1; a missing picture keeps its place.
  OrderedMap<tKingdomTribe, std::vector<std::vector<Sprite>>> dic_List_kingdomBgDistrict;
  OrderedMap<tKingdomTribe, Sprite> dic_kingdomBgBase;
  OrderedMap<tKingdomProp, Sprite> dic_kingdomPropSprite;
  // By tribe and facility, in the order of the levels.
  OrderedMap<tKingdomTribe, OrderedMap<tKingdomProp, std::vector<Sprite>>> dic_dic_GR_KingdomBg;

  void check_start_Initialize();
  void set_KingdomBgResources();

 private:
  void loadLandscapes();
  void loadFacilities(tKingdomTribe tribe);
};

}  // namespace farshore
