/*
 * Declares the single object through which the clerk data, the list and the promotion panel reach
 * one another. Callers get the one instance and use its methods, which pass the work on to the
 * widget concerned and keep only pointers to those widgets.
 */
#pragma once

#include <vector>

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"
#include "core/records/shared_records.hpp"

namespace farshore {

// Only pointers to these types are held, so their headers stay out of this one; code that calls
// through a pointer has to include the matching header itself.
class ClerkGachaResultScene;
class ClerkPromotionConponent;
class ClerkScrollViewComponent;
class Panel_ClerkGuide;
class UiElement_Clerk;
class UiElement_ClerkGachaComponent;
class com_PromotionResult;

// The clerk screen, and the one way by which the clerk data reaches its widgets.
class UI_ClerkCategoryManager : public ObjectSingleton<UI_ClerkCategoryManager> {
 public:
  static Element build();
  static bool isOpen();

  // These start as null and the methods follow them without a check, so they must be set before
  // the first call that needs them.
  UiElement_Clerk* Component_ClerkUiElement = nullptr;
  Panel_ClerkGuide* compoenent_panelClerkGuid = nullptr;
  ClerkScrollViewComponent* Component_myClerkScrollView = nullptr;
  ClerkGachaResultScene* Component_GachaResultScene = nullptr;
  ClerkPromotionConponent* Component_CelrkPromotion = nullptr;
  UiElement_ClerkGachaComponent* Component_ClerkGachUielement = nullptr;
  com_PromotionResult* Com_PromotionResult = nullptr;

  void set_NewGachaClerk(const std::vector<int>& list_ClerkIDs,
                         const std::vector<int>& list_BirthIDs);
  void Make_NewGachaClerk(const std::vector<int>& list_ClerkIDs,
                          const std::vector<int>& list_BirthIDs);
  // Does its work at once only if the list is visible; otherwise the update is passed on.
  void check_Active_ClerkListScrollView();
  void update_clerkMaxCount();

  void set_newClerk(int mainClerkID, const es_ClerkDataForm& dic_class_myClerk);
  void delete_ClerkIcon_InScrollView(int clerkID, tKingdomTribe t_kingdomTribe,
                                     tClerkGrade t_clerkGrade);
  // Also empties the promotion panel, so any picks in it are lost.
  void update_AfterPromotion();
  void active_RetiredPatge(const std::vector<int>& list_NewClerk,
                           const std::vector<class_returnRetiredClerk>& list_RetiredClerk);

  void set_ablePromotionClerk_Mark();
  void set_ablePromotionClerk_AllMarkClear();
  void set_ClearAllBlackPannel();
  void set_materialClerkIcon_redCheckReset(int clerkID);
  // Whether the clerk becomes the main one or a material depends on what the panel already holds.
  void set_PromotionCelrk_MaterialClerk(int clerkID, tClerkGrade presentClerkGrade,
                                        tKingdomTribe t_KingdomTribe);
  void set_PromotionPanel_promotionClerkICon_Reset(int clerkID, tKingdomTribe t_kingdomTribe);

 protected:
  void onCreated() override;
  void onShown() override;
};

}  // namespace farshore
