#pragma once

#include "kingdom/guests/figure.hpp"

namespace farshore {

// The body of one guest id. Its look is drawn once and kept for the whole run.
class peopleEntity : public Figure {
 public:
  virtual void set_Guest_Visual(tKingdomTribe t_KingdomTribe) = 0;
  void set_BuyItemInHand(int itemID);
  void set_ItemOff();

  void set_WalkingDestination(Vec2 start, Vec2 destination, float seconds);
  void standInLine();

  int i_GuestID = 0;

 protected:
  SpriteRenderer* sprite_Item_InLeftHand = nullptr;
  SpriteRenderer* sprite_Hair = nullptr;
  SpriteRenderer* sprite_Left_Foot = nullptr;
  SpriteRenderer* sprite_Right_Foot = nullptr;
};

// A human or an elf, who differ only in their faces.
class HumanElfEntity final : public peopleEntity {
 public:
  static Element build();

  void set_Guest_Visual(tKingdomTribe t_KingdomTribe) override;

 private:
  SpriteRenderer* sprite_Accesory_Eye = nullptr;
  SpriteRenderer* sprite_Pupil = nullptr;
  SpriteRenderer* sprite_Nose_and_Mouth = nullptr;
  SpriteRenderer* sprite_Accesory_Beard = nullptr;
  SpriteRenderer* sprite_FaceBase = nullptr;
  SpriteRenderer* sprite_Left_Hand = nullptr;
  SpriteRenderer* sprite_Top = nullptr;
  SpriteRenderer* sprite_Right_Hand = nullptr;
  SpriteRenderer* sprite_Bottom = nullptr;
};

// An orc, whose parts all go with one skin.
class charater_Orc_Entity final : public peopleEntity {
 public:
  static Element build();

  void set_Guest_Visual(tKingdomTribe t_KingdomTribe) override;

 private:
  SpriteRenderer* sprite_Nose = nullptr;
  SpriteRenderer* sprite_Head_Body = nullptr;
  SpriteRenderer* sprite_Left_Arm = nullptr;
  SpriteRenderer* sprite_Rigth_Arm = nullptr;
};

}  // namespace farshore
