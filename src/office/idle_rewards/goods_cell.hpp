#pragma once

#include <string>

#include "core/prelude.hpp"

namespace farshore {

// A goods icon over an amount: one cell of a reward.
class prefab_autoRewardSlot : public Component {
 public:
  static Element build();

  tGoods t_goods = tGoods::none;

  void set_InitailizeSlot(tGoods goods);
  void update_tGoodsIndex(float tGoodsIndex);
  void update_tGoodsIndex_forItemBuyReward(const std::string& tGoodsIndex);

 private:
  Image* Image_tGoods = nullptr;
  Label* Text_tGoodsIndex = nullptr;
};

}  // namespace farshore
