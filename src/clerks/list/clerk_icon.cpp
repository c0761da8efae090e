/*
 * Fills a clerk icon from the clerk data, switches its marks and covers, and decides what a tap
 * does. The ways to fill it all pass through showClerk, which sets the portrait and its full
 * colour. A tap goes by what is open: on the clerk screen the shown page decides, and with that
 * screen closed only a visible hire list reacts.
 */
#include "clerks/list/clerk_icon.hpp"

#include "clerks/data/clerk_data.hpp"
#include "clerks/guide/clerk_guide.hpp"
#include "clerks/list/clerk_list.hpp"
#include "clerks/promotion/promotion_panel.hpp"
#include "clerks/screen/clerk_screen.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/place_names.hpp"
#include "core/theme/palette.hpp"
#include "kingdom/data/store_data.hpp"
#include "kingdom/town_panel/hire_list.hpp"
#include "kingdom/town_panel/town_panel.hpp"

namespace farshore {
namespace {

constexpr Color kSilhouette = color::kInk.withAlpha(0.7F);

}  // namespace

void Prefab_ClerkIcon::showClerk(int birthID, tClerkGrade grade) {
  i_ClerkBirthID = birthID;
  t_KindomTribe = hub().clerkData->dic_Clerk_Identity.at(birthID).t_KingdomTribe;
  t_ClerkPresentGrade = grade;
  portrait.show(birthID, grade);
  // Wipes a silhouette left from before, so the guide has to apply its dark tint after showClerk
  // and not ahead of it.
  update_Clerk_ColorBright();
}

void Prefab_ClerkIcon::set_ClerkIcon_inStoreInfoClerkList(int clerkID) {
  const es_ClerkDataForm& clerk = hub().clerkData->dic_MyClerk.at(clerkID);
  i_saveListNum = clerkID;
  node().setName("Clerk" + std::to_string(clerkID));
  showClerk(clerk.i_birthID, clerk.t_ClerkPresentGrade);
}

void Prefab_ClerkIcon::set_ClerkIcon(int saveListNum, tKingdomTribe tkingdomTribe) {
  set_ClerkIcon_inStoreInfoClerkList(saveListNum);
  t_KindomTribe = tkingdomTribe;
  // takeIcon in the list clears the block cover and the red check; these two calls clear the rest,
  // so a reused icon starts with no marks.
  set_UnableHired_BlackPannelInActive();
  set_ablePromotion_MarkClear();
}

void Prefab_ClerkIcon::set_ClerkIcon_InClerkGuide(int birthID) {
  const ClerkDataComponent& clerks = *hub().clerkData;
  node().setName("Identity" + std::to_string(birthID));
  showClerk(birthID, clerks.dic_Clerk_Identity.at(birthID).t_BirthGrade);
  if (!clerks.isInGuide(birthID)) portrait.image_Clerk->color = kSilhouette;
}

void Prefab_ClerkIcon::update_Clerk_ColorBright() { portrait.image_Clerk->color = Color::white(); }

// The portrait's tint is the only record of this state, so tinting it any other colour makes the
// answer false.
bool Prefab_ClerkIcon::isSilhouette() const { return portrait.image_Clerk->color == kSilhouette; }

void Prefab_ClerkIcon::set_unablePromotion_blackPannelInActive() {
  // Lifting the cover drops the red check too, so a picked material loses its pick mark here.
  GO_imgae_blockPoromotion->hide();
  set_materialClerkIcon_redCheckRest();
}

void Prefab_ClerkIcon::set_UnableHired_BlackPannelActive(tKingdomTribe kingdomLocalizeNum,
                                                         int districtNum) {
  text_HiredKingdom->setText(kingdomName(kingdomLocalizeNum));
  text_HiredDistrict->setText(districtText(districtNum));
  GO_imgae_blockHired->show();
}

void Prefab_ClerkIcon::btnClick_setPromotionPanel() {
  playEffect(tSoundEffect::btnUiSelect);
  auto& hud = UI_FixedManager::Instance();
  if (!UI_ClerkCategoryManager::isOpen()) {
    if (hud.Component_ClerkList_forStoreInfo->isShownInTree()) hireIntoOpenStore();
    return;
  }
  const auto& screen = UI_ClerkCategoryManager::Instance();
  // Tested first, so a tap picks for promotion even if the my-clerk list is shown at the same
  // time.
  if (screen.Component_CelrkPromotion->isShown()) {
    pickForPromotion();
  } else if (screen.Component_myClerkScrollView->isShown()) {
    hud.On_ClerkInfo_inMyClerkList(i_saveListNum);
  } else if (screen.compoenent_panelClerkGuid->isShown()) {
    hud.On_ClerkInfo_inClerkGuid(i_ClerkBirthID);
  }
}

void Prefab_ClerkIcon::pickForPromotion() {
  auto& screen = UI_ClerkCategoryManager::Instance();
  // The red check is the toggle's state: a tap on a checked clerk asks the screen to undo the
  // pick.
  if (GO_imgae_checkPromotionMaterial->isShown()) {
    return screen.set_PromotionPanel_promotionClerkICon_Reset(i_saveListNum, t_KindomTribe);
  }
  // Shown before the screen is told, so that whatever the screen does to the checks comes last and
  // stands.
  GO_imgae_checkPromotionMaterial->show();
  screen.set_PromotionCelrk_MaterialClerk(i_saveListNum, t_ClerkPresentGrade, t_KindomTribe);
}

void Prefab_ClerkIcon::hireIntoOpenStore() const {
  const auto& town = KingdomInfoManager::Instance();
  hub().storeDataComponent->set_ClerkToStore(town.return_ActiveStoreinfoID(), town.t_kingdomTribe,
                                             i_saveListNum);
}

}  // namespace farshore
