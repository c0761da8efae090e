/*
 * Fills the holders of interface pictures: goods icons, tribe and grade badges, button faces and
 * the backgrounds of list rows. Each holder loads its pictures in onCreated, and FixedSpriteHolder
 * raises isStartInitialize only at the first update, so the flag is never up before the pictures
 * are in place. Goods icons and tribe badges are kept both in a named member, for code that knows
 * which one it wants, and in a map, for code that chooses by key.
 */
#include "core/sprites/interface_sprites.hpp"

#include "core/theme/chrome.hpp"

namespace farshore {
namespace {

// Loads each picture, whose file is named after its key and `size`, and lists them by key.
template <class Key>
OrderedMap<Key, Sprite> icons(std::string_view size,
                              std::initializer_list<std::pair<Key, Sprite*>> pictures) {
  // The file name is the key's enum name followed by the size: the pair {coin, &miniCoin} with
  // "Small" loads enumName(coin) + "Small". Renaming an enumerator therefore changes the file that
  // is looked for. One load serves both the map and the member.
  OrderedMap<Key, Sprite> byKey;
  for (const auto& [key, picture] : pictures) {
    *picture = byKey.add(key, icon(enumName(key).append(size)));
  }
  return byKey;
}

// A card in another colour.
Sprite cardIn(const std::string& colour) {
  // The border is taken from the plain card, so a coloured card must be drawn with the same frame
  // or it will stretch wrongly.
  return loadSprite("Sprite/Ui/card" + colour).sliced(chrome("card").border);
}

}  // namespace

void GR_Icons::set_Icon() {
  using enum tGoods;
  using enum tKingdomTribe;
  // The fullest of the three goods maps, with nine keys. The flower's picture goes to miniRuby
  // here, and to Flower in the big set.
  dic_miniGoods = icons<tGoods>("Small", {{coin, &miniCoin},
                                          {dia, &miniDia},
                                          {storage, &miniStorage},
                                          {exp, &miniExp},
                                          {epicCommonConnectionCard, &miniCmommonEpicCard},
                                          {epicHumanConnectionCard, &miniHumanEpicCard},
                                          {epicElfConnectionCard, &miniElfCard},
                                          {epicOrcConnectionCard, &miniOrcEpicCard},
                                          {flower, &miniRuby}});
  // The same keys as the small set except storage, which has no big icon.
  dic_bigGoods = icons<tGoods>("Large", {{coin, &Coin},
                                         {dia, &RewardDiaIcon},
                                         {exp, &ExpIcon},
                                         {epicCommonConnectionCard, &CmommonEpicCard},
                                         {epicHumanConnectionCard, &HumanEpicCard},
                                         {epicElfConnectionCard, &ElfCard},
                                         {epicOrcConnectionCard, &OrcEpicCard},
                                         {flower, &Flower}});
  // Only six of the nine small icons have a shadow form: coin, storage and exp are absent, so
  // check before looking one of them up.
  dic_shadowMiniGoods =
      icons<tGoods>("Shadow", {{dia, &shadowMiniDiaIcon},
                               {epicCommonConnectionCard, &shadowMiniCmommonEpicCard},
                               {epicHumanConnectionCard, &shadowMiniHumanEpicCard},
                               {epicElfConnectionCard, &shadowMiniElfCard},
                               {epicOrcConnectionCard, &shadowMiniOrcEpicCard},
                               {flower, &shadowMiniRuby}});
  // Uses the same "BadgeMiddle" files as GR_ClerkIcon, but without an entry for farshore.
  dic_tribeIcon = icons<tKingdomTribe>(
      "BadgeMiddle", {{human, &middleIcon_Human}, {elf, &middleIcon_Elf}, {orc, &middleIcon_Orc}});
  noAd = icon("noAd");
}

void GR_ClerkIcon::set_dictionary() {
  using enum tKingdomTribe;
  // Inside this function `farshore` is the tribe, since the using-declaration hides the namespace.
  // Neither map has an entry for commun, the default tribe of es_ClerkDataForm.
  dic_clerkSmallKingdom = icons<tKingdomTribe>("BadgeSmall", {{human, &humanSmallIcon},
                                                              {elf, &elfSmallIcon},
                                                              {orc, &orcSmallIcon},
                                                              {farshore, &farshoreSmallIcon}});
  dic_clerkMiddleKingdom = icons<tKingdomTribe>("BadgeMiddle", {{human, &humanMiddleIcon},
                                                                {elf, &elfMiddleIcon},
                                                                {orc, &orcMiddleIcon},
                                                                {farshore, &farshoreMiddleIcon}});
  // A position in kEnumValues serves as the index, so the array is ordered by grade number only
  // while the enum lists its grades from 0 without gaps. It needs at least ten of them.
  for (std::size_t grade = 0; grade < icon_ClerkGrade.size(); ++grade) {
    icon_ClerkGrade[grade] =
        loadSprite("Sprite/Card/frame" + enumName(kEnumValues<tClerkGrade>[grade]));
  }
  icon_ClerkPlus = glyph("plus");
  exclamationMark = icon("exclamation");
}

// redBtn and red_LongBtn share Tone::Stop, so a change to that tone alters both.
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
  // The arrays above must be filled first, because these two calls copy from them. The maps hold
  // sprites of their own: after replacing an array element, call the matching method again.
  set_WssSlotStyle();
  set_StorageSlotStyle();
}

void GR_SlotStyleComponent::set_WssSlotStyle() {
  // Pairs by position: goods get the plain card, licences gold, relics violet, elf visas green and
  // inactive rows grey. Reordering the array in onCreated would recolour the rows.
  dic_gr_WssSlotStyle = {{tItemPanelType::item, WoleSaleStore_SlotSprite[0]},
                         {tItemPanelType::license, WoleSaleStore_SlotSprite[1]},
                         {tItemPanelType::FarshoreRelic, WoleSaleStore_SlotSprite[2]},
                         {tItemPanelType::elfVisa, WoleSaleStore_SlotSprite[3]},
                         {tItemPanelType::inActive, WoleSaleStore_SlotSprite[4]}};
}

void GR_SlotStyleComponent::set_StorageSlotStyle() {
  // Only the plain card is listed by key; the violet one is reached through Storage_SlotSprite[1].
  dic_gr_StorageStyle = {{tItemPanelType::item, Storage_SlotSprite[0]}};
}

}  // namespace farshore
