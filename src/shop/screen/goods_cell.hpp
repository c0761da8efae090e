#pragma once

#include <string>

#include "core/prelude.hpp"
#include "platform/ui/row_pool.hpp"
#include "shop/data/shop_data.hpp"

namespace farshore {

// One kind of goods in a pack or a letter: its picture and its amount.
class prefab_InAppItemSlot final : public Component {
 public:
  // The picture over the amount, in an inset.
  static Element build(float pictureSize);
  // The picture beside the amount, as high as a line of text.
  static Element buildInline();

  void set_Initialize(tInAppGoodsCategory t_InAppGoodsCategory, int goodsAmount);
  void set_addAmountText(const std::string& addText);

 private:
  void fill(const Sprite* picture, std::string amount);

  Image* image_Goods = nullptr;
  Label* text_Amount = nullptr;
};

using GoodsCells = RowPool<prefab_InAppItemSlot>;

// Leaves one cell for each goods of the pack.
void showGoods(GoodsCells& cells, const inAppDataComponent::Pack& pack);

}  // namespace farshore
