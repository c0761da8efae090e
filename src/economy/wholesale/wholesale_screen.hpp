#pragma once

#include <array>
#include <vector>

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"

namespace farshore {

class UiElemnet_WholeSaleStore;
class WholeSaleStoreItemSlot;

// The wholesale screen. Its first page lists, level by level, the goods that the player's licences
// allow and the licence to buy next; the list is built once and then only edited.
class UI_WholeSaleStoreManager : public ObjectSingleton<UI_WholeSaleStoreManager> {
 public:
  enum class t_sorting { All, NormalProduct, FarshoreProduct, upside, downside };
  static constexpr int kPageCount = 3;

  static Element build();

  void edit_WholeSaleStoreSlot_LicenseLvUP();
  void make_replaceMentItem(int originID, int replaceID);
  void sorting_downSide();
  void sorting_upside();
  void _SwitchMiniCategory(int btnNum);

 protected:
  void onCreated() override;
  void onShown() override;

 private:
  void set_WholeSaleStore();
  void switch_LvGroupBoundary(int myLicenseLv);
  Node& openLevel(int level, const BigInt& cost);
  void addRow(int itemID, Node& group);
  void pointHeadersAtTheirRows();
  void settlePrices();

  UiElemnet_WholeSaleStore* component_uiElement = nullptr;
  std::function<Element()> prefab_WssItemSlot;
  std::function<Element()> prefab_WssItemSlotGroupPanel;
  std::function<Element()> prefab_wssItemLvBoundary;
  std::vector<Node*> List_WssObjectsForSorting;
  std::vector<Node*> List_Go_LvBoundary;
  std::vector<Node*> List_Go_itemSlotGroupPannel;
  OrderedMap<int, WholeSaleStoreItemSlot*> dic_WssItemSlot;
  std::array<Node*, kPageCount> GO_scrollView{};
  std::array<Node*, 1> ScroolViw_Content{};  // The relic catalogues hold their own cards.
  t_sorting nowSortingUpsideOrDownSide = t_sorting::downside;
  int nowMiniCategoryNum = 0;
};

}  // namespace farshore
