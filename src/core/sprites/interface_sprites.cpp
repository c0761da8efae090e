#include "core/sprites/interface_sprites.hpp"

#include "core/theme/chrome.hpp"

namespace farshore {
namespace {

template <class Key>
OrderedMap<Key, Sprite> icons(std::string_view size, std::initializer_list<Key> keys) {
  OrderedMap<Key, Sprite> found;
  for (const Key key : keys) found.add(key, icon(enumName(key).append(size)));
  return found;
}

// A card in another colour.
Sprite cardIn(const std::string& colour) {
  return loadSprite("Sprite/Ui/card" + colour).sliced(chrome("card").border);
}

}  // namespace

void GR_Icons::set_Icon() {
  using enum tGoods;
  dic_miniGoods =
      icons("Small", {coin, dia, storage, exp, epicCommonConnectionCard, epicHumanConnectionCard,
                      epicElfConnectionCard, epicOrcConnectionCard, flower});
  dic_bigGoods = icons("Large", {coin, dia, exp, epicCommonConnectionCard, epicHumanConnectionCard,
                                 epicElfConnectionCard, epicOrcConnectionCard, flower});
  dic_shadowMiniGoods = icons("Shadow", {dia, epicCommonConnectionCard, epicHumanConnectionCard,
                                         epicElfConnectionCard, epicOrcConnectionCard, flower});
  dic_tribeIcon =
      icons("BadgeMiddle", {tKingdomTribe::human, tKingdomTribe::elf, tKingdomTribe::orc});
  noAd = icon("noAd");
}

void GR_ClerkIcon::set_dictionary() {
  const auto tribes = {tKingdomTribe::human, tKingdomTribe::elf, tKingdomTribe::orc,
                       tKingdomTribe::farshore};
  dic_clerkSmallKingdom = icons("BadgeSmall", tribes);
  dic_clerkMiddleKingdom = icons("BadgeMiddle", tribes);
  for (std::size_t grade = 0; grade < icon_ClerkGrade.size(); ++grade) {
    icon_ClerkGrade[grade] =
        loadSprite("Sprite/Card/frame" + enumName(kEnumValues<tClerkGrade>[grade]));
  }
  icon_ClerkPlus = glyph("plus");
  exclamationMark = icon("exclamation");
}

void GR_Buttons::onCreated() {
  miniCategory_AvtiveBtn = buttonSprite(Tone::Gold);
  miniCategory_inAvtiveBtn = buttonSprite(Tone::Wood);
  greenBtn = buttonSprite(Tone::Go);
  redBtn = buttonSprite(Tone::Stop);
  grayBtn = buttonSprite(Tone::Off);
  ornage_LongBtn = buttonSprite(Tone::Act);
  red_LongBtn = buttonSprite(Tone::Stop);
}

void GR_SlotStyleComponent::onCreated() {
  WoleSaleStore_SlotSprite = {chrome("card"), cardIn("Gold"), cardIn("Violet"), cardIn("Green"),
                              cardIn("Grey")};
  Storage_SlotSprite = {chrome("card"), cardIn("Violet")};
  set_WssSlotStyle();
  set_StorageSlotStyle();
}

void GR_SlotStyleComponent::set_WssSlotStyle() {
  dic_gr_WssSlotStyle = {{tItemPanelType::item, WoleSaleStore_SlotSprite[0]},
                         {tItemPanelType::license, WoleSaleStore_SlotSprite[1]},
                         {tItemPanelType::FarshoreRelic, WoleSaleStore_SlotSprite[2]},
                         {tItemPanelType::elfVisa, WoleSaleStore_SlotSprite[3]},
                         {tItemPanelType::inActive, WoleSaleStore_SlotSprite[4]}};
}

void GR_SlotStyleComponent::set_StorageSlotStyle() {
  dic_gr_StorageStyle = {{tItemPanelType::item, Storage_SlotSprite[0]}};
}

}  // namespace farshore
