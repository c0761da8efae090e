/*
 * Fills a small cell with the picture and caption of one kind of goods. Both layouts bind the same
 * image and label, so set_Initialize works on either without knowing which was built. It picks a
 * sprite and a text by category and passes them to fill, which writes both or neither.
 */
#include "shop/screen/goods_cell.hpp"

#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {

Element prefab_InAppItemSlot::build(float pictureSize) {
  Scripted<prefab_InAppItemSlot> self("Goods");
  return self
      .with(
          inset(column({.gap = 2, .padding = {8, 8, 8, 6}, .align = Align::Center},
                       picture(&self->image_Goods, pictureSize),
                       text(&self->text_Amount, font::kBody.sized(22).centered()).named("Amount"))))
      .minSize(pictureSize + 40, 0);
}

Element prefab_InAppItemSlot::buildInline() {
  Scripted<prefab_InAppItemSlot> self("Goods");
  return self.with(
      row({.gap = 4}, picture(&self->image_Goods, 36), text(&self->text_Amount).named("Amount")));
}

// The meaning of goodsAmount depends on the category. For Character and bountyScaleFour it is the
// key of a clerk's portrait, for the two ad categories it is ignored, and otherwise it is a
// quantity.
void prefab_InAppItemSlot::set_Initialize(tInAppGoodsCategory t_InAppGoodsCategory,
                                          int goodsAmount) {
  using enum tInAppGoodsCategory;
  const GR_Icons& icons = *sprites().gr_icons;
  const auto& portraits = sprites().gr_Clerk->Dic_ClerkSprite;
  const tGoods goods = inAppDataComponent::translate_InAppGoodsToGoods(t_InAppGoodsCategory);
  switch (t_InAppGoodsCategory) {
    case none: return;
    case noRewardAds:
    case noRewardTodaysGift: return fill(&icons.noAd, "No AD");
    case bountyScaleFour: return fill(&portraits.at(goodsAmount), "x4");
    case Character:
      // A clerk without a portrait leaves the cell unchanged, and the name is not looked up.
      if (!portraits.contains(goodsAmount)) return;
      return fill(&portraits.at(goodsAmount),
                  hub().clerkData->dic_Clerk_Identity.at(goodsAmount).s_ClerkName);
    default:
      // Flowers take their picture from the shadowed miniatures, other goods from the big icons.
      // The amount gets thousands separators, so 12000 reads "12,000".
      const auto& pictures =
          goods == tGoods::flower ? icons.dic_shadowMiniGoods : icons.dic_bigGoods;
      return fill(pictures.find(goods), StringEx::Format("{0:#,0}", goodsAmount));
  }
}

void prefab_InAppItemSlot::fill(const Sprite* picture, std::string amount) {
  // A null picture, as when the icon table has no entry, also leaves the amount untouched, so an
  // amount never appears beside the wrong picture.
  if (!picture) return;
  image_Goods->setSprite(*picture);
  text_Amount->setText(std::move(amount));
}

// Appends to the present text, so a repeated call repeats the suffix. Callers must make sure to
// add it once.
void prefab_InAppItemSlot::set_addAmountText(const std::string& addText) {
  text_Amount->setText(text_Amount->text() + addText);
}

void showGoods(GoodsCells& cells, const inAppDataComponent::Pack& pack) {
  cells.resize(pack.size());
  for (std::size_t i = 0; i < pack.size(); ++i) {
    cells[i].set_Initialize(pack[i].t_InAppGoodsCategory, pack[i].i_GoodsAmount);
  }
}

}  // namespace farshore
