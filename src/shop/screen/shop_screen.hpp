#pragma once

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"

namespace farshore {

class shopCategoryComponent;

// The shop screen's title.
class shopUiElement final : public Component {
 public:
  Label* text_shopTitle = nullptr;

 protected:
  void onStarted() override;
};

// The shop screen. It passes a change of a pack's purchase count on to the list that shows it.
class shopManager final : public ObjectSingleton<shopManager> {
 public:
  static Element build();

  void add_Dic_ShopCategory(tInAppCategory category, shopCategoryComponent& list);
  void update_shopCategorySlot(tInAppCategory t_InappCategory, int slotNum);

 private:
  OrderedMap<tInAppCategory, shopCategoryComponent*> dic_shopCategory;
};

}  // namespace farshore
