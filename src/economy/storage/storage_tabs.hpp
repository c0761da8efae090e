#pragma once

#include <array>

#include "core/prelude.hpp"

namespace farshore {

class UI_StorageManager;

// The goods and relic tabs of the storage screen, which always opens on the goods.
class UiElement_Storage : public Component {
 public:
  static constexpr int kTabCount = 2;

  std::array<Node*, kTabCount> Array_GO_ScrollView{};
  std::array<Image*, kTabCount> Image_StorageCategory_Button{};
  Label* Text_Head_Storage = nullptr;
  Label* Text_btnItem = nullptr;
  Label* Text_btnRelic = nullptr;

  void btnClick_ItemCategory(int scrollViewNum);
  void btnClick_RelicCategory(int scrollViewNum);

 protected:
  void onCreated() override;
  void onShown() override { showTab(0); }

 private:
  void showTab(int scrollViewNum);
  void initialize_buttonImage();

  int active_ScrollViewNum = 0;
  UI_StorageManager* ParentComponent_UiStorage = nullptr;
};

}  // namespace farshore
