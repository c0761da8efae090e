#pragma once

#include <array>

#include "core/sprites/sprite_holder.hpp"

namespace farshore {

// Icons of the currencies: small beside a price, big on a reward, with a shadow in the street.
class GR_Icons : public FixedSpriteHolder {
 public:
  OrderedMap<tGoods, Sprite> dic_miniGoods;
  OrderedMap<tGoods, Sprite> dic_bigGoods;
  OrderedMap<tGoods, Sprite> dic_shadowMiniGoods;
  OrderedMap<tKingdomTribe, Sprite> dic_tribeIcon;

  Sprite miniCoin, miniDia, miniStorage, miniExp, miniCmommonEpicCard, miniHumanEpicCard,
      miniElfCard, miniOrcEpicCard, miniRuby;
  Sprite Coin, RewardDiaIcon, ExpIcon, CmommonEpicCard, HumanEpicCard, ElfCard, OrcEpicCard, Flower;
  Sprite shadowMiniDiaIcon, shadowMiniCmommonEpicCard, shadowMiniHumanEpicCard, shadowMiniElfCard,
      shadowMiniOrcEpicCard, shadowMiniRuby;
  Sprite middleIcon_Human, middleIcon_Elf, middleIcon_Orc;
  Sprite noAd;

  void set_Icon();

 private:
  void onCreated() override { set_Icon(); }
};

// The badges of a clerk's tribe and grade.
class GR_ClerkIcon : public FixedSpriteHolder {
 public:
  OrderedMap<tKingdomTribe, Sprite> dic_clerkSmallKingdom;
  OrderedMap<tKingdomTribe, Sprite> dic_clerkMiddleKingdom;

  Sprite humanSmallIcon, elfSmallIcon, orcSmallIcon, farshoreSmallIcon;
  Sprite humanMiddleIcon, elfMiddleIcon, orcMiddleIcon, farshoreMiddleIcon;
  std::array<Sprite, 10> icon_ClerkGrade;  // By the number of the grade.
  Sprite icon_ClerkPlus;
  Sprite exclamationMark;

  void set_dictionary();

 private:
  void onCreated() override { set_dictionary(); }
};

// The faces of buttons that change with their state.
class GR_Buttons : public FixedSpriteHolder {
 public:
  Sprite miniCategory_AvtiveBtn;
  Sprite miniCategory_inAvtiveBtn;
  Sprite greenBtn;
  Sprite redBtn;
  Sprite grayBtn;
  Sprite ornage_LongBtn;
  Sprite red_LongBtn;

 private:
  void onCreated() override;
};

// The backgrounds of the rows of the wholesale and storage lists.
class GR_SlotStyleComponent : public FixedSpriteHolder {
 public:
  std::array<Sprite, 5> WoleSaleStore_SlotSprite;
  std::array<Sprite, 2> Storage_SlotSprite;
  OrderedMap<tItemPanelType, Sprite> dic_gr_WssSlotStyle;
  OrderedMap<tItemPanelType, Sprite> dic_gr_StorageStyle;

  void set_WssSlotStyle();
  void set_StorageSlotStyle();

 private:
  void onCreated() override;
};

}  // namespace farshore
