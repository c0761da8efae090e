#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "shop/data/shop_data.hpp"

namespace farshore {

class prefab_InAppItemSlot;

// The card of one pack: its goods, the purchases left, and its price or the daily gift's buttons.
class prefab_InAppSlot final : public Component {
 public:
  // As wide as the list, or a third of that.
  static Element build(Color color);
  static Element buildTile(Color color);

  void set_Initialize(tInAppCategory category, int SlotNum);
  void update_ItemBuyCount();
  void btnClick_BuyItem();
  void btnClick_WatchRewardAd();

 private:
  void onShown() override;

  Element buttons();
  const inAppDataComponent::class_InAppSlot& pack() const;
  const inAppDataComponent::class_InAppPurchaseCount& purchases() const;
  void showGoods();
  void showPrice();
  void showGiftState();
  void markTripled();
  void showPurchasesLeft();

  tInAppCategory t_InAppCategory = tInAppCategory::None;
  int slotNum = 0;
  bool isNowAdMode = false;  // The buy button claims the tripled gift.
  bool isMarkedTripled_ = false;

  Label* text_SlotTitle = nullptr;
  Label* text_remainButCount = nullptr;
  Label* text_butCost = nullptr;
  Label* text_whatchAd = nullptr;
  Label* explanation_ = nullptr;  // Wide cards only.
  Image* art_ = nullptr;          // Tiles only.
  Button* btn_Buy = nullptr;
  Button* btn_WhatchAd = nullptr;
  std::function<Element()> pre_InappItemSlot;
  Node* transform_ItemSlotGroop = nullptr;
  std::vector<prefab_InAppItemSlot*> list_PrefabSlot;
};

}  // namespace farshore
