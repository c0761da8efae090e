/*
 * Dresses guests in randomly drawn sprites and switches them between walking and standing. Parts
 * that have to match share one draw or one index; the others are drawn independently. Each new
 * walk empties the hand, so a good has to be put there after the walk has started.
 */
#include "kingdom/guests/guest_body.hpp"

#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "kingdom/view/draws.hpp"
#include "kingdom/view/street.hpp"

namespace farshore {
namespace {

constexpr int kEyewearPercent = 25;
constexpr int kBeardPercent = 20;
constexpr int kBaldOrcPercent = 10;

// Draws only for a part that is worn; a hidden one keeps its former sprite.
void wearIf(bool worn, SpriteRenderer& part, const std::vector<Sprite>& choices) {
  part.setShown(worn);
  if (worn) part.sprite = drawOneOf(choices);
}

}  // namespace

void peopleEntity::set_BuyItemInHand(int itemID) {
  street::showPicture(*sprite_Item_InLeftHand, itemPicture(itemID));
}

void peopleEntity::set_ItemOff() { sprite_Item_InLeftHand->hide(); }

void peopleEntity::set_WalkingDestination(Vec2 start, Vec2 destination, float seconds) {
  set_ItemOff();
  // The legs swing only if x changes, so a guest sent to the spot it stands on keeps them still.
  setWalking(start.x != destination.x);
  walk(start, destination, seconds);
}

// Lines run to the right of their stores, so the counter is on the left.
void peopleEntity::standInLine() {
  // Clears the flag but leaves the walk's tween alone, so this belongs after the arrival.
  setWalking(false);
  node().scale.x = -1;
}

void HumanElfEntity::set_Guest_Visual(tKingdomTribe t_KingdomTribe) {
  const GR_CharactersParts& parts = *sprites().gr_CharacterParts;
  sprite_Hair->sprite = drawOneOf(parts.Human_Elf_Hair);
  wearIf(drawBelowPercent(kEyewearPercent), *sprite_Accesory_Eye, parts.Human_Elf_Accesory_Eye);
  sprite_Pupil->sprite = drawOneOf(parts.Human_Elf_Pupil);
  sprite_Nose_and_Mouth->sprite = drawOneOf(parts.Human_Elf_EyeNose);
  wearIf(drawBelowPercent(kBeardPercent), *sprite_Accesory_Beard, parts.Human_Elf_Accesory_Beard);
  // The face base is the one part that depends on the tribe.
  sprite_FaceBase->sprite = drawOneOf(parts.dic_Human_Elf_FaceBase.at(t_KingdomTribe));
  sprite_Left_Hand->sprite = sprite_Right_Hand->sprite = drawOneOf(parts.Human_Elf_Arm);
  sprite_Top->sprite = drawOneOf(parts.Human_Elf_Top);

  // The index drawn for the bottom also picks the feet: outfit 2 takes entry 2 of both lists. The
  // list of feet must therefore be at least as long as each list of bottoms, or at() fails.
  const auto& bottoms = drawOneOf(parts.List_Human_Elf_Bottom_Type);
  const int outfit = drawIndexOf(bottoms);
  sprite_Bottom->sprite = bottoms.at(outfit);
  sprite_Left_Foot->sprite = sprite_Right_Foot->sprite = parts.Human_Elf_Bottom_Foot.at(outfit);
}

void charater_Orc_Entity::set_Guest_Visual(tKingdomTribe /*t_KingdomTribe*/) {
  const GR_CharactersParts& parts = *sprites().gr_CharacterParts;
  wearIf(!drawBelowPercent(kBaldOrcPercent), *sprite_Hair, parts.Orc_Hair);

  // The noses set the range of the draw, so the lists of bodies, arms and feet need at least as
  // many entries, in the same order of skins.
  const int skin = drawIndexOf(parts.Orc_Nose);
  sprite_Nose->sprite = parts.Orc_Nose.at(skin);
  sprite_Head_Body->sprite = parts.Orc_Head_Body.at(skin);
  sprite_Left_Arm->sprite = sprite_Rigth_Arm->sprite = parts.Orc_Arm.at(skin);
  sprite_Left_Foot->sprite = sprite_Right_Foot->sprite = parts.Orc_Foot.at(skin);
}

}  // namespace farshore
