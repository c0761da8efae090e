#include "office/relics/relic_card.hpp"

#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/string_ex.hpp"
#include "economy/data/item_data.hpp"
#include "economy/data/storage_data.hpp"
#include "kingdom/town_panel/town_captions.hpp"

namespace farshore {

namespace {

constexpr int kOwnedCountText = 5;  // In ui3_Storage.

std::string buffText(const class_ItemBuff& buff) {
  const auto line = [&](const char* format, TownText stat) {
    return StringEx::Format(format, townText(stat), buff.buffIndex);
  };
  switch (buff.t_Buff) {
    case tBuff::buyAmount: return line("{0} : +{1}", TownText::BuyAmount);
    case tBuff::tradeSpeed: return line("{0} : -{1}s", TownText::SaleTime);
    case tBuff::coolLuck: return line("{0} : +{1}%", TownText::LikeAbility);
    case tBuff::diaTip: return line("{0} : +{1}", TownText::Tip);
    case tBuff::none: break;
  }
  return StringEx::Format("{0} : {1}", "unkown", buff.buffIndex);
}

}  // namespace

void FSrelicSlot::set_Initialize(int itemNum, int fsRelicSlotMadeNum) {
  storageSlotID = itemNum;
  node().setName("Relic" + std::to_string(itemNum));
  if (fsRelicSlotMadeNum == kInCatalogue) Text_ItemCount->hide();
  if (fsRelicSlotMadeNum == kInStorage) {
    Text_ItemCount->show();
    update_ItemHaveCount();
  }

  const auto& relic = hub().itemData->dic_FSrelicItem_infoData.at(itemNum);
  std::vector<std::string> buffs;
  for (const class_ItemBuff& buff : relic.list_Buff) buffs.push_back(buffText(buff));
  Text_ItemName->setText(relic.s_Name);
  Image_Item->setSprite(sprites().gr_Item->dic_gr_ItemImage.at(itemNum));
  Text_Buff->setText(StringEx::Join(", ", buffs));
  Text_FlowerCost->setText(std::to_string(relic.flowerCost));
}

void FSrelicSlot::update_ItemHaveCount() {
  const auto& held = hub().storageData->dic_FSrelicItem_userHave.at(storageSlotID);
  Text_ItemCount->setText(
      StringEx::Format(uiText(tUiCategory::ui3_Storage, kOwnedCountText), held.i_HaveAmount));
}

void FSrelicSlot::btnClick_FSrelic_ItemOrderSheet() {
  UI_FixedManager::Instance().On_FsRelicOrderSheet(storageSlotID);
}

}  // namespace farshore
