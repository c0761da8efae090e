#pragma once

// Pictures that are found by the ids of a catalogue. Whoever reads the catalogue has them loaded.

#include "core/sprites/sprite_holder.hpp"

namespace farshore {

// Goods, licences, visas and relics, by item id.
class GR_Item : public FixedSpriteHolder {
 public:
  OrderedMap<int, Sprite> dic_gr_ItemImage;

  void set_ItemImages();
};

// Portraits, by clerk identity.
class GR_Clerk : public Component {
 public:
  OrderedMap<int, Sprite> Dic_ClerkSprite;

  void set_ClerkSprite();
};

// Research icons, by the position of the entry.
class GR_Office : public SpriteHolder {
 public:
  OrderedMap<int, Sprite> dic_researchIcon;

  void set_OfficeResearchIcon();
};

}  // namespace farshore
