/*
 * Fills the facility cards of a district and hands their button taps to the kingdom data. Each
 * card is registered once under its facility and given its name and icon. Choosing a tribe and a
 * district then makes each card read its level, effect and next cost again. The card remembers the
 * values of that last refresh, and a tap sends exactly those.
 */
#include "kingdom/town_panel/facility_list.hpp"

#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "core/text/string_ex.hpp"
#include "core/text/unit_letters.hpp"
#include "kingdom/data/kingdom_data.hpp"

namespace farshore {

namespace {

// In ui3_KingdomInfo.
constexpr int kFirstFacilityNameText = 1;
constexpr int kFacilityCharmText = 7;

}  // namespace

// Card and facility are matched by number, so the enum values must run from 0 without gaps up to
// Max. The pointers in cards_ have to be bound by then, since each card is used at once.
void KindomInfoComponent::initialize_kingdomFacilitiesSlot() {
  for (int number = 0; number < kFacilityCount; ++number) {
    const auto prop = static_cast<tKingdomProp>(number);
    dic_Prefab_FacilitiesLvSlot.add(prop, cards_.at(number))->initialize_FacilitiesLvSlot(prop);
  }
}

void KindomInfoComponent::set_kingdomFacilitiesSlot(tKingdomTribe t_kingdomTribe, int districtNum) {
  for (const auto& [prop, facility] : dic_Prefab_FacilitiesLvSlot) {
    facility->set_FacilitiesLvSlot(t_kingdomTribe, districtNum, prop);
  }
}

void prefab_FacilitesLvSlot::initialize_FacilitiesLvSlot(tKingdomProp prop) {
  t_KingdomProp = prop;
  node().setName(enumName(prop));
  // The names stand in the text category in enum order, starting at 1: the facility with value 3
  // takes text 1 + 3 = 4. Reordering the enum would mix up the names.
  prop_Name = uiText(tUiCategory::ui3_KingdomInfo, kFirstFacilityNameText + static_cast<int>(prop));
  text_persuadeSucess = uiText(tUiCategory::ui3_KingdomInfo, kFacilityCharmText);
  image_PropIcon->setSprite(sprites().gr_KingdomBg->dic_kingdomPropSprite.at(prop));
}

void prefab_FacilitesLvSlot::set_FacilitiesLvSlot(tKingdomTribe tribe, int district,
                                                  tKingdomProp prop) {
  KingdomDataComponent& kingdoms = *hub().kingdomData;
  t_KingdomTribe = tribe;
  districtNum = district;
  lv = kingdoms.district(tribe, district).dic_PropLv.at(prop);
  MaxLv = static_cast<int>(kingdoms.facilityLevels(tribe, prop).size());

  const float given = kingdoms.likeAbilityOf(tribe, prop, lv);
  text_slotTitle->setText(StringEx::Format("{0} Lv.{1}", prop_Name, lv));
  text_likeAbilitiesBuff->setText(
      text_persuadeSucess + (lv == 0 ? "<color=#000000> +0%</color>"
                                     : StringEx::Format("<color=#ff8400> +{0}% </color>", given)));
  // Divided as floats, so level 2 of 5 fills 0.4 of the bar; whole numbers would give 0.
  progress_->setFillAmount(static_cast<float>(lv) / static_cast<float>(MaxLv));

  coin_->setShown(lv < MaxLv);
  const GR_Buttons& faces = *sprites().gr_buttons;
  // At the top level the method leaves here, so the cost and effect of a further level are looked
  // up only when there is one. Below it, the gain is the difference between two levels: 4% now and
  // 6.5% at the next shows +2.5%.
  if (lv >= MaxLv) return showOffer(faces.greenBtn, "MAX", "-", 0);
  showOffer(lv == 0 ? faces.grayBtn : faces.redBtn, lv == 0 ? "OPEN" : "UPGRADE",
            goldText(kingdoms.calcurate_propCost(tribe, prop, district, lv)),
            kingdoms.likeAbilityOf(tribe, prop, lv + 1) - given);
}

void prefab_FacilitesLvSlot::showOffer(const Sprite& face, std::string state, std::string cost,
                                       float gain) {
  image_btn->setSprite(face);
  text_btnState->setText(std::move(state));
  text_Cost->setText(std::move(cost));
  text_upgradePercent->setText(StringEx::Format("+{0}%", gain));
}

void prefab_FacilitesLvSlot::btnClick_UpgradeOrOpen() {
  playEffect(tSoundEffect::btnUiSelect);
  hub().kingdomData->set_PropLvUp_orOpen(t_KingdomTribe, districtNum, t_KingdomProp, lv);
}

}  // namespace farshore
