/*
 * Offers the visa for a kingdom's next district and carries out the purchase. set_visaBuy must run
 * first: it chooses the district and stores the price that btnClick_BuyVisa then uses. A purchase
 * passes the district on to the kingdom data and the price to the reward pop-up.
 */
#include "office/licences/visa_panel.hpp"

#include <algorithm>
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/hud/refresh_book.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "core/text/unit_letters.hpp"
#include "core/theme/palette.hpp"
#include "economy/data/item_data.hpp"
#include "kingdom/data/kingdom_data.hpp"

namespace farshore {

void visaBuyPannel::onShown() {
  constexpr float kPopInSeconds = 0.2F;
  popIn(*body_, kPopInSeconds);
  playEffect(tSoundEffect::btnMiniCategory);
}

void visaBuyPannel::set_visaBuy(tKingdomTribe t_Tribe) {
  t_KingdomTribe = t_Tribe;
  const auto& districts = hub().kingdomData->kingdom(t_Tribe).list_KingdomDistrict;
  const auto closed = std::ranges::find(districts, false, &es_DistrictForm::isDistrictOpen);
  // Open, open, closed gives 2. When no district is closed there is no position to take, and the
  // number keeps its former value.
  if (closed != districts.end()) buyDistrictNum = static_cast<int>(closed - districts.begin());

  const ItemDataComponent& items = *hub().itemData;
  const class_ItemInfoDataForm& visa =
      items.item(items.dic_VisaIntemInfoID.at(t_Tribe).at(buyDistrictNum));
  // Kept in a field, so the price on the button, the one put to the wallet and the one the reward
  // is based on are the same.
  visaCost = visa.bigI_BaseCost;
  text_Head->setText(visa.s_Name);
  text_Head->node().parent()->findInParents<Image>()->color = color::of(t_Tribe);  // Its ribbon.
  text_visaInfo->setText(withLineBreaks(visa.s_Explanation));
  text_Cost->setText(goldText(visaCost));
  image_visa->setSprite(itemPicture(visa.i_ID));
}

void visaBuyPannel::btnClick_BuyVisa() {
  // When the wallet refuses the price, nothing below runs and the panel stays open.
  if (!hub().startingVariableIndexData->abs_GoldCoin_CheckPossible(visaCost)) return;
  ActiveFalseCategory_UpdateManager::Instance().Update_WholeSaleStore_Price();
  hub().update_KingdomData(t_KingdomTribe, buyDistrictNum);
  // One reward serves the visas of all three kingdoms.
  UI_FixedManager::Instance().active_ItemBuyReward(tItemPanelType::humanVisa, toString(visaCost));
  playEffect(tSoundEffect::btnUiSelect);
  hide();
}

void visaBuyPannel::btnClick_Exit() {
  playEffect(tSoundEffect::btnBack);
  hide();
}

}  // namespace farshore
