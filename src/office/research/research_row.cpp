/*
 * Shows one research entry and buys its next level with banked experience. A click pays first,
 * then Research_Upgrade raises the level and fills the row again, and progress is saved last. The
 * row keeps only its goods as a key and reads the level, effect and cost from the office data each
 * time.
 */
#include "office/research/research_row.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/catalogue_sprites.hpp"
#include "core/sprites/interface_sprites.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/string_ex.hpp"
#include "office/data/office_data_component.hpp"
#include "office/screen/office_manager.hpp"

namespace farshore {
namespace {

// The idle cap is kept in minutes and shown in hours.
float asShown(tGoods goods, float value) {
  // 90 minutes come out as 1.5 hours, since the float division keeps the fraction.
  return goods == tGoods::accumulateTime ? value / 60 : value;
}

}  // namespace

void prefab_researchSlot::set_Initialize(tGoods t_goods, int researchID) {
  t_researchGoods = t_goods;
  const OfficeDataComponent& office = *hub().officeData;
  const auto& entry = office.dic_Class_ResearchEntryData.at(t_goods);
  const float value = office.return_Research_BuffCalcul_tGoods(t_goods);

  Image_ResearchIcon->setSprite(sprites().gr_Office->dic_researchIcon.at(researchID));
  Image_UpgradeGoods->setSprite(sprites().gr_icons->dic_miniGoods.at(entry.t_upgradeGoods));
  text_ResearchName->setText(StringEx::Format("{0} Lv.{1}", entry.researchTitle, entry.nowLv));
  // researchMemo is itself the pattern, and the current effect is its one argument.
  text_ResearchContent->setText(StringEx::Format(entry.researchMemo, asShown(t_goods, value)));
  // The gain of a level goes through asShown too, so it has the same unit as the effect above.
  text_Btn_UpgradeIndex->setText(StringEx::Concat("+ ", asShown(t_goods, entry.fLvBuffIndex)));
  text_Btn_UpgradeCost->setText(StringEx::Format("{0:0.#}", entry.upgradeExp));
}

void prefab_researchSlot::btnClick_UpgradeSlot() {
  OfficeDataComponent& office = *hub().officeData;
  const float price = office.dic_Class_ResearchEntryData.at(t_researchGoods).upgradeExp;
  // A refused payment ends the click here, with no sound, no new level and no save.
  if (!office.abs_ExpAccumulate(price)) return;
  playEffect(tSoundEffect::autoReward);
  Research_Upgrade();
  saveProgress();
}

void prefab_researchSlot::Research_Upgrade() {
  OfficeDataComponent& office = *hub().officeData;
  office.Upgrade_Research(t_researchGoods);
  set_Initialize(t_researchGoods,
                 office.dic_Class_ResearchEntryData.at(t_researchGoods).researchNum);
  // The experience total lies outside this row, so the office screen is asked to refresh it.
  OfficeManager::Instance().update_expMaxCount();
}

}  // namespace farshore
