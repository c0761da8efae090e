/*
 * Builds the list of goods and licences from the catalogue and keeps it in step with the player's
 * level, the sort order and the open page. Each level has a header and a group of rows, held at
 * index level - 1 in two parallel lists. Rows out of the player's reach are created hidden, so a
 * level-up only shows and hides what is there. Prices are refreshed when the screen is shown, if
 * the refresh book asks for it.
 */
#include "economy/wholesale/wholesale_screen.hpp"

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/refresh_book.hpp"
#include "core/shortcuts.hpp"
#include "core/text/unit_letters.hpp"
#include "economy/data/item_data.hpp"
#include "economy/wholesale/level_header.hpp"
#include "economy/wholesale/wholesale_row.hpp"

namespace farshore {
namespace {

int playerLevel() { return hub().startingVariableIndexData->tradeLicenseLv; }
const auto& catalogue() { return hub().itemData->dic_ItemInfoDatas; }

}  // namespace

void UI_WholeSaleStoreManager::onCreated() { set_WholeSaleStore(); }

void UI_WholeSaleStoreManager::onShown() {
  settlePrices();
  nowMiniCategoryNum = 0;
  for (int page = 0; page < kPageCount; ++page) GO_scrollView[page]->setShown(page == 0);
}

void UI_WholeSaleStoreManager::set_WholeSaleStore() {
  Node* group = nullptr;
  int nextLevel = 1;
  // Relies on the catalogue giving the levels in rising order from 1: the first item of a level
  // opens its group, and later items join the group opened last. Items that come before level 1
  // have no group and are left out.
  for (const auto& [itemID, item] : catalogue()) {
    if (item.i_LicenseLevel == nextLevel)
      group = &openLevel(nextLevel++, item.bigI_miniunMaginotCost);

    // The licence of level 3 is the one to buy at player level 3, so licences 1 and 2 get no row
    // then.
    const bool isLicenceToCome = item.isLicence() && item.i_LicenseLevel >= playerLevel();
    if (group && (item.t_PanelType == tItemPanelType::item || isLicenceToCome))
      addRow(itemID, *group);
  }
  switch_LvGroupBoundary(playerLevel());
}

Node& UI_WholeSaleStoreManager::openLevel(int level, const BigInt& cost) {
  auto& header = mount<UiElement_LvBoundary>(*ScroolViw_Content[0], prefab_wssItemLvBoundary());
  header.set_BoundaryLv(level, goldText(cost));
  Node& group = mount(*ScroolViw_Content[0], prefab_WssItemSlotGroupPanel());
  List_Go_LvBoundary.push_back(&header.node());
  List_Go_itemSlotGroupPannel.push_back(&group);
  List_WssObjectsForSorting.insert(List_WssObjectsForSorting.end(), {&header.node(), &group});
  return group;
}

void UI_WholeSaleStoreManager::addRow(int itemID, Node& group) {
  auto& row = mount<WholeSaleStoreItemSlot>(group, prefab_WssItemSlot());
  dic_WssItemSlot.add(itemID, &row);
  row.set_WholeSaleStoreItemSlot(itemID);
}

void UI_WholeSaleStoreManager::switch_LvGroupBoundary(int myLicenseLv) {
  for (int index = 0; index < std::ssize(List_Go_LvBoundary); ++index) {
    List_Go_itemSlotGroupPannel[index]->setShown(index < myLicenseLv);
    List_Go_LvBoundary[index]->setShown(index < myLicenseLv);
  }
}

void UI_WholeSaleStoreManager::edit_WholeSaleStoreSlot_LicenseLvUP() {
  const int level = playerLevel();
  switch_LvGroupBoundary(level);
  for (const auto& [itemID, row] : dic_WssItemSlot) {
    const class_ItemInfoDataForm& item = catalogue().at(itemID);
    // On reaching level 3, the licence of level 2 hides, while the goods of level 2 and the
    // licence of level 3 show. One step is handled at a time, so this must run after each level
    // gained.
    const bool justPassed = item.i_LicenseLevel == level - 1;
    if (item.isLicence() && justPassed) {
      row->hide();
    } else if (item.isLicence() ? item.i_LicenseLevel == level : justPassed) {
      row->show();
      // A row hidden since it was filled in has had no background or margins yet.
      row->set_ActiveSlot();
    }
  }
}

void UI_WholeSaleStoreManager::make_replaceMentItem(int originID, int replaceID) {
  dic_WssItemSlot.at(originID)->hide();
  if (dic_WssItemSlot.contains(replaceID)) return;  // A licence to come has its row already.
  addRow(replaceID, *List_Go_itemSlotGroupPannel.at(catalogue().at(replaceID).i_LicenseLevel - 1));
}

void UI_WholeSaleStoreManager::sorting_downSide() {
  if (std::exchange(nowSortingUpsideOrDownSide, t_sorting::downside) == t_sorting::downside) return;
  // Each object goes to the end in turn, which restores the list's order: header 1, group 1,
  // header 2, group 2.
  for (Node* object : List_WssObjectsForSorting) object->bringToFront();
  pointHeadersAtTheirRows();
}

void UI_WholeSaleStoreManager::sorting_upside() {
  if (std::exchange(nowSortingUpsideOrDownSide, t_sorting::upside) == t_sorting::upside) return;
  // Each object goes to the start in turn, so the last one ends up first: group 2, header 2, group
  // 1, header 1. Rows inside a group keep their order.
  for (Node* object : List_WssObjectsForSorting) object->setSiblingIndex(0);
  pointHeadersAtTheirRows();
}

void UI_WholeSaleStoreManager::pointHeadersAtTheirRows() {
  for (Node* header : List_Go_LvBoundary) {
    header->get<UiElement_LvBoundary>().pointUp(nowSortingUpsideOrDownSide == t_sorting::upside);
  }
}

void UI_WholeSaleStoreManager::_SwitchMiniCategory(int btnNum) {
  // Without this check the open page would be shown and then hidden, leaving none.
  if (btnNum == nowMiniCategoryNum) return;
  GO_scrollView.at(btnNum)->show();
  GO_scrollView.at(nowMiniCategoryNum)->hide();
  nowMiniCategoryNum = btnNum;
}

void UI_WholeSaleStoreManager::settlePrices() {
  auto& book = ActiveFalseCategory_UpdateManager::Instance();
  if (!book.b_Update_WholeSaleStore_Price) return;
  for (const auto& [itemID, row] : dic_WssItemSlot) {
    // Hidden rows can be skipped, because set_ActiveSlot refreshes their margins when a level-up
    // shows them.
    if (row->isShown()) row->update_itemCost();
  }
  book.Initialize_WholeSaleStore_Price_Variable();
}

}  // namespace farshore
