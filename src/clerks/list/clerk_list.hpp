#pragma once

#include <deque>
#include <vector>

#include "core/prelude.hpp"
#include "core/records/save_forms.hpp"

namespace farshore {

class Prefab_ClerkIcon;
class UiElemnet_GradeBoundary;

// The my-clerk list: an icon for each owned clerk under the header of its grade, the best grade
// first. It is built once and then changed in place.
class ClerkScrollViewComponent : public Component {
 public:
  // `counter` stands beside the tribe filter.
  static Element build(Element counter);

  using Icons = OrderedMap<int, Prefab_ClerkIcon*>;  // By clerk key.

  Icons dic_MyClerkPageIcons;

  void set_Initialize_MyClerPage();

  // None of these makes a second icon for a clerk.
  void set_New_ClerkIcon(int mainClerkID, const es_ClerkDataForm& dic_class_myClerk);
  void Make_GachaClerkIcon(const std::vector<int>& list_ClerkIDs,
                           const std::vector<int>& list_BirthIDs);
  void check_NewClerk();
  void delet_promotionMaterialClerk(int clerkID, tKingdomTribe t_kingdomTribe,
                                    tClerkGrade t_clerkGrade);

  void set_showWholeCategoryKingdomClerk() { set_showSpecipicCategoryKingdomClerk(kAllTribes); }
  void set_showSpecipicCategoryKingdomClerk(int tKingdomTribeEnumNum);
  void refreshHeaders();

  void set_ablePromotionClerk_Mark();
  void set_ablePromotionClerk_MainClerkAndMaterialClerkMark(int MainClerkID);
  void set_ClearAllClerkMark();
  void set_ClearAllBlackPannel();
  void set_materialClerkIcon_redCheckRest(int clerkID);

 protected:
  void onShown() override;

 private:
  static constexpr int kAllTribes = 0;

  void make_New_ClerkIcon(int i_key, const es_ClerkDataForm& dic_class_myClerk);
  Prefab_ClerkIcon& takeIcon(Node& group);
  bool passesFilter(tKingdomTribe tribe) const;
  void check_boundaryByGameObjectActive();
  void check_boundaryByGameObjectCount();
  void showGrade(tClerkGrade grade, bool shown);

  OrderedMap<tClerkGrade, UiElemnet_GradeBoundary*> dic_GradeBoundary;
  OrderedMap<tClerkGrade, Node*> dic_GradeGroup;
  OrderedMap<tKingdomTribe, Icons> dic_tribList_forSorting;
  OrderedMap<tClerkGrade, Icons> dic_gradeList_forSorting;
  std::deque<Prefab_ClerkIcon*> list_SleepMyClerkPageIcons;  // The oldest first.
  Node* transform_ScrollviewContent = nullptr;
  std::function<Element()> prefab_GradeGroup;
  std::function<Element()> prefab_GradeBoundary;
  std::function<Element()> prefab_ClerkIcon;
  Node* emptyNote = nullptr;
  int i_ActiveClerkKingdomCategory = kAllTribes;
};

}  // namespace farshore
