/*
 * Passes calls between the clerk data, the clerk list, the promotion panel and the pages for draws
 * and results. It holds no promotion state of its own: whether a pick is a main clerk or a
 * material is read from the panel. The list and the panel don't call each other here; changes that
 * touch both are put in order by this class, mainly in update_AfterPromotion and
 * set_PromotionCelrk_MaterialClerk.
 */
#include "clerks/screen/clerk_screen.hpp"

#include "clerks/draw/draw_page.hpp"
#include "clerks/draw/reveal_page.hpp"
#include "clerks/list/clerk_list.hpp"
#include "clerks/promotion/auto_promotion_result.hpp"
#include "clerks/promotion/promotion_panel.hpp"
#include "clerks/screen/clerk_tabs.hpp"
#include "core/hud/refresh_book.hpp"
#include "office/tutorials/tutorial_manager.hpp"

namespace farshore {

// Looks for an existing screen and answers false if there is none, so it can be asked before the
// screen is built.
bool UI_ClerkCategoryManager::isOpen() {
  const UI_ClerkCategoryManager* screen = FindInstance();
  return screen && screen->isShownInTree();
}

void UI_ClerkCategoryManager::onCreated() {
  Component_myClerkScrollView->set_Initialize_MyClerPage();
}

// Marks left from an earlier visit are cleared each time the screen is shown.
void UI_ClerkCategoryManager::onShown() {
  set_ablePromotionClerk_AllMarkClear();
  TutorialManager::Instance().chekc_Tutorial(tUiCategory::ui1_Clerk);
}

void UI_ClerkCategoryManager::set_NewGachaClerk(const std::vector<int>& list_ClerkIDs,
                                                const std::vector<int>& list_BirthIDs) {
  // The clerks of a draw that is still face down get their icons as its page goes.
  Component_GachaResultScene->hide();
  Component_GachaResultScene->show();
  Component_GachaResultScene->set_GachaResultScene(list_ClerkIDs, list_BirthIDs);
}

// Only adds icons to the list; unlike set_NewGachaClerk it does not bring up the draw page.
void UI_ClerkCategoryManager::Make_NewGachaClerk(const std::vector<int>& list_ClerkIDs,
                                                 const std::vector<int>& list_BirthIDs) {
  Component_myClerkScrollView->Make_GachaClerkIcon(list_ClerkIDs, list_BirthIDs);
}

// While the list is out of sight its icons are left alone and the update is handed to another
// manager. Otherwise new clerks are checked first, so that the marking that follows can take them
// in.
void UI_ClerkCategoryManager::check_Active_ClerkListScrollView() {
  if (!Component_myClerkScrollView->isShownInTree()) {
    return ActiveFalseCategory_UpdateManager::Instance().update_clerkList_ClerkManager();
  }
  Component_myClerkScrollView->check_NewClerk();
  // An icon without marks could be picked whatever the rules say.
  if (Component_CelrkPromotion->isShownInTree()) update_AfterPromotion();
}

void UI_ClerkCategoryManager::update_clerkMaxCount() {
  Component_ClerkGachUielement->update_clerkMaxCount();
}

void UI_ClerkCategoryManager::set_newClerk(int mainClerkID,
                                           const es_ClerkDataForm& dic_class_myClerk) {
  Component_myClerkScrollView->set_New_ClerkIcon(mainClerkID, dic_class_myClerk);
}

void UI_ClerkCategoryManager::delete_ClerkIcon_InScrollView(int clerkID,
                                                            tKingdomTribe t_kingdomTribe,
                                                            tClerkGrade t_clerkGrade) {
  Component_myClerkScrollView->delet_promotionMaterialClerk(clerkID, t_kingdomTribe, t_clerkGrade);
}

// Old marks are cleared before new ones are set, so that a clerk who no longer qualifies does not
// keep one. The panel is reset last, which also drops a choice that was still being made.
void UI_ClerkCategoryManager::update_AfterPromotion() {
  set_ablePromotionClerk_AllMarkClear();
  set_ablePromotionClerk_Mark();
  Component_myClerkScrollView->refreshHeaders();
  Component_CelrkPromotion->reSet_ClerkPromotionPannel();
}

void UI_ClerkCategoryManager::active_RetiredPatge(
    const std::vector<int>& list_NewClerk,
    const std::vector<class_returnRetiredClerk>& list_RetiredClerk) {
  // The page is shown first and then given its content.
  Com_PromotionResult->show();
  Com_PromotionResult->set_PromotionResult(list_NewClerk, list_RetiredClerk);
}

void UI_ClerkCategoryManager::set_ablePromotionClerk_Mark() {
  Component_myClerkScrollView->set_ablePromotionClerk_Mark();
}

void UI_ClerkCategoryManager::set_ablePromotionClerk_AllMarkClear() {
  Component_myClerkScrollView->set_ClearAllClerkMark();
}

void UI_ClerkCategoryManager::set_ClearAllBlackPannel() {
  Component_myClerkScrollView->set_ClearAllBlackPannel();
}

// The panel calls this when a clerk leaves a slot or is refused one, to keep the list's checks in
// step with the slots.
void UI_ClerkCategoryManager::set_materialClerkIcon_redCheckReset(int clerkID) {
  Component_myClerkScrollView->set_materialClerkIcon_redCheckRest(clerkID);
}

// One entry point serves every pick. Under a three-unit rule the first pick becomes the main
// clerk, the second and third become materials, and a fourth is refused and unchecked by the
// panel.
void UI_ClerkCategoryManager::set_PromotionCelrk_MaterialClerk(int clerkID,
                                                               tClerkGrade presentClerkGrade,
                                                               tKingdomTribe t_KingdomTribe) {
  if (Component_CelrkPromotion->isPromotionMainMaterial) {
    return Component_CelrkPromotion->set_ClerkPromotionPAnel_materialClerk(clerkID);
  }
  Component_CelrkPromotion->set_ClerkPromotionPanel_mainClerk(clerkID, presentClerkGrade,
                                                              t_KingdomTribe);
  // Only the choice of a main clerk changes who can be picked next, so the list is marked again
  // here and not after a material.
  Component_myClerkScrollView->set_ablePromotionClerk_MainClerkAndMaterialClerkMark(clerkID);
}

// Ends in the same panel method as a tap on a filled slot, so both ways of taking a clerk out
// behave alike.
void UI_ClerkCategoryManager::set_PromotionPanel_promotionClerkICon_Reset(
    int clerkID, tKingdomTribe t_kingdomTribe) {
  Component_CelrkPromotion->reSet_ClerPromotionPanel_fromScrollView(clerkID, t_kingdomTribe);
}

}  // namespace farshore
