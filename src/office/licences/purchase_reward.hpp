#pragma once

#include <string>

#include "core/prelude.hpp"
#include "platform/ui/row_pool.hpp"

namespace farshore {

class prefab_autoRewardSlot;

// The pop-up after a licence or a visa was bought. It stays until its reward is collected.
class itemRewardComponent : public Component {
 public:
  static Element build();

  // `ItemCost` is the price that was paid, in decimal digits.
  void Initialize_ItemBuyReward(tItemPanelType panelType, const std::string& ItemCost);
  void btnClick_recieveReward();

 protected:
  void onCreated() override { set_Localize(); }

 private:
  void set_Localize();
  void itemSlotSet(tGoods t_goods, const std::string& IndexValue);

  Label* text_TitleItemReward = nullptr;
  Label* text_BtnReceive = nullptr;
  RowPool<prefab_autoRewardSlot> cells_;
  OrderedMap<tGoods, prefab_autoRewardSlot*> dic_ItemRewardSlot;
  tItemPanelType t_ItemPanelType = tItemPanelType::item;
  int diaReward = 0;
  int expReward = 0;
  BigInt coinReward;
};

}  // namespace farshore
