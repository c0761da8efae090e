/*
 * Runs the overlay that holds the information pages: it opens a page by number, pays its reward
 * and closes it again. The number is the page's position among the child nodes and also selects
 * its flag in the info check data, so both must keep the same order.
 */
#include "office/information/information_manager.hpp"

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "office/information/info_check_data.hpp"
#include "office/information/information_pages.hpp"

namespace farshore {

Element InfomationManager::build() {
  Scripted<InfomationManager> self("Information");
  const Action close = self.call(&InfomationManager::btnClick_exit_InfoPanel);
  const Action reward = self.call(&InfomationManager::btnClick_RewardBtn);
  // This order gives the pages their numbers: kDrawOddsPage is 0, kPromotionPage is 1.
  return self.hidden().with(info_GachaPercent::build(close, reward),
                            info_PromotionCondition::build(close, reward));
}

void InfomationManager::set_List_Component() {
  for (const auto& page : node().children())
    list_component_Info.push_back(&page->get<infomationComponent>());
}

void InfomationManager::active_Infomation(int infoNum) {
  infomationComponent& page = *list_component_Info.at(infoNum);
  nowActiveInfoNum = infoNum;
  page.show();
  page.active_Infomation_setinfoNum(infoNum);
}

void InfomationManager::btnClick_RewardBtn() {
  infoCheckDataComponent& flags = *hub().infoCheckData;
  // A page that has paid already stops here, so a repeated click adds no diamonds.
  if (flags.list_Class_infoData.at(nowActiveInfoNum)) return;
  playEffect(tSoundEffect::autoReward);
  list_component_Info.at(nowActiveInfoNum)->activeFalse_RewardBtn();
  // Set before saving, because the callback below writes the flag list as it stands.
  flags.set_IsReadUpdate_True(nowActiveInfoNum);
  hub().startingVariableIndexData->add_Dia_UpdateFixedUi_Top(kRewardDiamonds);
  saveProgress([&flags] { flags.update_ESdata(); });
}

void InfomationManager::btnClick_exit_InfoPanel() {
  playEffect(tSoundEffect::btnBack);
  hide();
}

// Without this the page would stay shown inside the overlay and appear beside another one opened
// next.
void InfomationManager::onHidden() { list_component_Info.at(nowActiveInfoNum)->hide(); }

}  // namespace farshore
