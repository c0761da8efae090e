/*
 * Shows a goods icon with an amount beneath it. The goods and its picture are set once through
 * set_InitailizeSlot, and later updates touch just the text, given either as a number or as a
 * string the caller has already formatted.
 */
#include "office/idle_rewards/goods_cell.hpp"

#include "core/shortcuts.hpp"
#include "core/sprites/interface_sprites.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {

Element prefab_autoRewardSlot::build() {
  Scripted<prefab_autoRewardSlot> self("Goods");
  return self.minSize(150, 0).with(
      inset(column({.gap = 4, .padding = {10, 14, 10, 10}, .align = Align::Center},
                   picture(&self->Image_tGoods, 84),
                   text(&self->Text_tGoodsIndex, font::kHeading.centered()).named("Amount"))));
}

void prefab_autoRewardSlot::set_InitailizeSlot(tGoods goods) {
  t_goods = goods;
  // The goods must have an entry in dic_bigGoods, as the lookup has no fallback picture.
  Image_tGoods->setSprite(sprites().gr_icons->dic_bigGoods.at(goods));
}

void prefab_autoRewardSlot::update_tGoodsIndex(float tGoodsIndex) {
  Text_tGoodsIndex->setText(StringEx::Concat(tGoodsIndex));
}

void prefab_autoRewardSlot::update_tGoodsIndex_forItemBuyReward(const std::string& tGoodsIndex) {
  Text_tGoodsIndex->setText(tGoodsIndex);
}

}  // namespace farshore
