/*
 * Builds the two kinds of guest body, both hidden until they are sent somewhere. The order of the
 * calls is the order of drawing: the left arm goes in before the trunk and is covered by it, while
 * the right arm goes in after and covers it.
 */
#include "kingdom/guests/guest_body.hpp"

namespace farshore {

Element HumanElfEntity::build() {
  Scripted<HumanElfEntity> self("Guest");
  Builder body(*self, 2.2F);
  self->sprite_Left_Hand = body.arm(10);
  self->sprite_Left_Foot = body.foot(4);
  self->sprite_Right_Foot = body.foot(-4);
  self->sprite_Bottom = body.trunk("Bottom");
  self->sprite_Top = body.trunk("Top");
  self->sprite_Right_Hand = body.arm(-10);
  self->sprite_FaceBase = body.trunk("Face");
  self->sprite_Pupil = body.trunk("Pupils");
  self->sprite_Nose_and_Mouth = body.trunk("NoseAndMouth");
  self->sprite_Accesory_Beard = body.trunk("Beard");
  self->sprite_Hair = body.trunk("Hair");
  self->sprite_Accesory_Eye = body.trunk("Eyewear");
  // Added last, so the good covers all other parts, and placed further out than the arm at 10.
  self->sprite_Item_InLeftHand = body.heldGood(16, -16);
  return self.hidden();
}

Element charater_Orc_Entity::build() {
  Scripted<charater_Orc_Entity> self("Guest");
  Builder body(*self, 1.8F);
  self->sprite_Left_Arm = body.arm(14);
  self->sprite_Left_Foot = body.foot(6);
  self->sprite_Right_Foot = body.foot(-6);
  self->sprite_Head_Body = body.trunk("Body");
  self->sprite_Rigth_Arm = body.arm(-14);
  self->sprite_Nose = body.trunk("Nose");
  self->sprite_Hair = body.trunk("Hair");
  self->sprite_Item_InLeftHand = body.heldGood(20, -15);
  return self.hidden();
}

}  // namespace farshore
