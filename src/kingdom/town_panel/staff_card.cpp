/*
 * Fills a staff card from a clerk's record and abilities, and dismisses that clerk on a tap. The
 * card keeps the store and clerk ids it was last given, and the dismissal acts on those. The store
 * data changes first, and the views that depend on it follow.
 */
#include "kingdom/town_panel/staff_card.hpp"

#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/text/string_ex.hpp"
#include "kingdom/data/stat_text.hpp"
#include "kingdom/data/store_data.hpp"
#include "kingdom/town_panel/hire_list.hpp"
#include "kingdom/town_panel/town_captions.hpp"
#include "kingdom/view/kingdom_manager.hpp"

namespace farshore {

void StoreinfoClerkIcon::set_ClerkIcon(int store, int clerk) {
  storeID = store;
  clerkID = clerk;
  const ClerkDataComponent& clerks = *hub().clerkData;
  const es_ClerkDataForm& record = clerks.dic_MyClerk.at(clerkID);
  portrait_.show(record.i_birthID, record.t_ClerkPresentGrade);
  text_clerkName->setText(clerks.identityOf(clerkID).s_ClerkName);

  const ClerkAbilities abilities = clerks.abilitiesOf(clerkID);
  text_amountIndex->setText(StringEx::Concat(abilities.buyAmount));
  // The minus sign is added here, so secondsSaved is expected as a positive amount.
  text_speedIndex->setText(
      StringEx::Format("-{0}{1}", statText(abilities.secondsSaved), secondsUnit()));
  text_likeAbilityIndex->setText(StringEx::Format("{0}%", statText(abilities.likeAbility)));
  text_diaTipIndex->setText(statText(abilities.diaTip));
}

// The store's tribe and district tell the kingdom view which store to update. The hire list is
// touched only while it is shown, because it works out its blocks afresh whenever it opens.
void StoreinfoClerkIcon::btnClick_fireClerk() {
  playEffect(tSoundEffect::btnBack);
  StoreDataComponent& stores = *hub().storeDataComponent;
  stores.fire_ClerkToStore(storeID, clerkID);

  const class_StoreDataForm& store = stores.dic_myStoreData.at(storeID);
  KingdomManager::Instance().update_WorkingClerk(store.t_KingdomTribe, store.districtNum, storeID);
  ClerkListManager& hireList = *UI_FixedManager::Instance().Component_ClerkList_forStoreInfo;
  if (hireList.isShown()) hireList.set_fireClerkinActiveBlock(clerkID);
}

}  // namespace farshore
