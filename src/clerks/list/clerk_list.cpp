/*
 * Keeps one icon for each clerk key, filed under its grade, and shows or hides icons and headers
 * in place. set_Initialize_MyClerPage has to run first, because it makes the grade groups and
 * lists that later insertions look up. An icon in use is held in three maps, by key, by tribe and
 * by grade, so adding and removing must touch all three. Removed icons are hidden and queued for
 * the next new clerk. The tribe filter sets the icons first and then works out the headers from
 * them.
 */
#include "clerks/list/clerk_list.hpp"

#include <algorithm>
#include <unordered_set>

#include "clerks/data/clerk_data.hpp"
#include "clerks/list/clerk_icon.hpp"
#include "clerks/list/list_parts.hpp"
#include "clerks/screen/clerk_screen.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/refresh_book.hpp"
#include "core/shortcuts.hpp"
#include "platform/ui/scroll_view.hpp"

namespace farshore {

void ClerkScrollViewComponent::set_Initialize_MyClerPage() {
  for (const tClerkGrade grade : hub().clerkData->dic_MyClerk_SortingByGrade.keys()) {
    // The header is mounted before its group, so the column alternates header and icons in the
    // order of the grade keys.
    auto& header =
        mount<UiElemnet_GradeBoundary>(*transform_ScrollviewContent, prefab_GradeBoundary());
    header.set_Grade(grade);
    dic_GradeBoundary.add(grade, &header);
    dic_GradeGroup.add(
        grade, &mount(*transform_ScrollviewContent, prefab_GradeGroup().named(enumName(grade))));
    dic_gradeList_forSorting.add(grade, {});
    // Needs the header and group just added to the maps. Each grade starts hidden, and
    // check_NewClerk below shows those that get a visible icon.
    showGrade(grade, false);
  }
  check_NewClerk();
}

void ClerkScrollViewComponent::onShown() {
  auto& owed = ActiveFalseCategory_UpdateManager::Instance();
  if (!owed.check_update_ClerListScrollView()) return;
  check_NewClerk();
  owed.reset_ClerkList_ClerkManager();
}

Prefab_ClerkIcon& ClerkScrollViewComponent::takeIcon(Node& group) {
  if (list_SleepMyClerkPageIcons.empty()) return mount<Prefab_ClerkIcon>(group, prefab_ClerkIcon());
  Prefab_ClerkIcon& icon = *list_SleepMyClerkPageIcons.front();
  list_SleepMyClerkPageIcons.pop_front();
  // A sleeping icon stays in the group of its former clerk, so it has to move to the group of the
  // new grade.
  icon.node().moveTo(group);
  icon.set_unablePromotion_blackPannelInActive();
  return icon;
}

void ClerkScrollViewComponent::make_New_ClerkIcon(int i_key,
                                                  const es_ClerkDataForm& dic_class_myClerk) {
  // Lets check_NewClerk pass all owned clerks each time. A known key returns before anything is
  // refreshed, so an existing icon does not pick up a changed grade here.
  if (dic_MyClerkPageIcons.contains(i_key)) return;
  const tClerkGrade grade = dic_class_myClerk.t_ClerkPresentGrade;
  const tKingdomTribe tribe = dic_class_myClerk.t_kingdomTribe;
  if (!dic_tribList_forSorting.contains(tribe)) dic_tribList_forSorting.add(tribe, {});

  Prefab_ClerkIcon& icon = takeIcon(*dic_GradeGroup.at(grade));
  dic_MyClerkPageIcons.add(i_key, &icon);
  dic_tribList_forSorting.at(tribe).add(i_key, &icon);
  dic_gradeList_forSorting.at(grade).add(i_key, &icon);
  icon.set_ClerkIcon(i_key, tribe);
  // The current filter applies to new icons as well: with tribe 2 chosen, a clerk of tribe 1 gets
  // a hidden icon and its grade header is left as it was.
  icon.setShown(passesFilter(tribe));
  if (icon.isShown()) showGrade(grade, true);
}

void ClerkScrollViewComponent::set_New_ClerkIcon(int mainClerkID,
                                                 const es_ClerkDataForm& dic_class_myClerk) {
  make_New_ClerkIcon(mainClerkID, dic_class_myClerk);
  UI_ClerkCategoryManager::Instance().update_clerkMaxCount();
}

void ClerkScrollViewComponent::Make_GachaClerkIcon(const std::vector<int>& list_ClerkIDs,
                                                   const std::vector<int>& list_BirthIDs) {
  // The two lists run in parallel, birth id i belonging to key i; a shorter birth list makes at
  // throw. The record is put together from the identity, so the icon is filed under the birth
  // grade.
  for (std::size_t i = 0; i < list_ClerkIDs.size(); ++i) {
    const int key = list_ClerkIDs[i];
    const auto& identity = hub().clerkData->dic_Clerk_Identity.at(list_BirthIDs.at(i));
    make_New_ClerkIcon(key, {key, identity.i_ID, identity.t_BirthGrade, identity.t_KingdomTribe});
  }
  UI_ClerkCategoryManager::Instance().update_clerkMaxCount();
}

void ClerkScrollViewComponent::check_NewClerk() {
  for (const auto& [key, clerk] : hub().clerkData->dic_MyClerk) make_New_ClerkIcon(key, clerk);
  UI_ClerkCategoryManager::Instance().update_clerkMaxCount();
}

// Tribe and grade must be the ones the icon was filed under, or its entry stays in a sorting list
// while the icon goes on to serve another clerk. Headers are not touched, so a grade emptied here
// keeps its header until refreshHeaders runs.
void ClerkScrollViewComponent::delet_promotionMaterialClerk(int clerkID,
                                                            tKingdomTribe t_kingdomTribe,
                                                            tClerkGrade t_clerkGrade) {
  Prefab_ClerkIcon* icon = dic_MyClerkPageIcons.at(clerkID);
  dic_MyClerkPageIcons.erase(clerkID);
  dic_tribList_forSorting.at(t_kingdomTribe).erase(clerkID);
  dic_gradeList_forSorting.at(t_clerkGrade).erase(clerkID);
  list_SleepMyClerkPageIcons.push_back(icon);
  icon->hide();
}

bool ClerkScrollViewComponent::passesFilter(tKingdomTribe tribe) const {
  return i_ActiveClerkKingdomCategory == kAllTribes ||
         i_ActiveClerkKingdomCategory == static_cast<int>(tribe);
}

void ClerkScrollViewComponent::set_showSpecipicCategoryKingdomClerk(int tKingdomTribeEnumNum) {
  // Stores the new choice and compares the old one in one step; choosing the same tribe again
  // changes nothing and keeps the scroll position.
  if (std::exchange(i_ActiveClerkKingdomCategory, tKingdomTribeEnumNum) == tKingdomTribeEnumNum)
    return;
  for (const auto& [tribe, icons] : dic_tribList_forSorting) {
    for (const auto& [key, icon] : icons) icon->setShown(passesFilter(tribe));
  }
  refreshHeaders();
  transform_ScrollviewContent->findInParents<ScrollView>()->scrollToStart();
}

void ClerkScrollViewComponent::refreshHeaders() {
  // With all tribes let through, a grade that has icons has something to show, so counting is
  // enough. With one tribe chosen, a grade may hold five icons that are all hidden, so their shown
  // state decides.
  if (i_ActiveClerkKingdomCategory == kAllTribes) {
    check_boundaryByGameObjectCount();
  } else {
    check_boundaryByGameObjectActive();
  }
  // Reads the state of the groups, so it must follow the checks above that set it.
  emptyNote->setShown(std::ranges::none_of(
      dic_GradeGroup, [](const auto& group) { return group.second->isShown(); }));
}

void ClerkScrollViewComponent::check_boundaryByGameObjectActive() {
  for (const auto& [grade, icons] : dic_gradeList_forSorting) {
    showGrade(grade,
              std::ranges::any_of(icons, [](const auto& icon) { return icon.second->isShown(); }));
  }
}

void ClerkScrollViewComponent::check_boundaryByGameObjectCount() {
  for (const auto& [grade, icons] : dic_gradeList_forSorting) showGrade(grade, !icons.empty());
}

void ClerkScrollViewComponent::showGrade(tClerkGrade grade, bool shown) {
  dic_GradeBoundary.at(grade)->setShown(shown);
  dic_GradeGroup.at(grade)->setShown(shown);
  // One visible grade is enough to hide the note, but showing it takes a look at all grades, which
  // refreshHeaders does.
  if (shown) emptyNote->hide();
}

// Only adds marks and covers. An icon that has changed sides since the last call keeps its old one
// unless set_ClearAllClerkMark ran in between.
void ClerkScrollViewComponent::set_ablePromotionClerk_Mark() {
  const auto& keys = hub().clerkData->list_MainClerkID_promotionPossible;
  const std::unordered_set<int> promotable(keys.begin(), keys.end());
  for (const auto& [key, icon] : dic_MyClerkPageIcons) {
    if (promotable.contains(key)) {
      icon->set_ablePromotion_Mark();
    } else {
      icon->set_unablePromotion_blackPannelActive();
    }
  }
}

void ClerkScrollViewComponent::set_ablePromotionClerk_MainClerkAndMaterialClerkMark(
    int MainClerkID) {
  // Covers all but the main clerk, then uncovers the materials. With icons 4, 7 and 9, main clerk
  // 4 and material 9, both 7 and 9 are covered and then 9 is freed, so the order cannot be
  // swapped.
  for (const auto& [key, icon] : dic_MyClerkPageIcons) {
    if (key != MainClerkID) icon->set_unablePromotion_blackPannelActive();
  }
  for (const int key : hub().clerkData->return_ist_PromotionMaterialClerkID(MainClerkID)) {
    dic_MyClerkPageIcons.at(key)->set_unablePromotion_blackPannelInActive();
  }
}

void ClerkScrollViewComponent::set_ClearAllClerkMark() {
  for (const auto& [key, icon] : dic_MyClerkPageIcons) icon->set_ablePromotion_MarkClear();
  set_ClearAllBlackPannel();
}

void ClerkScrollViewComponent::set_ClearAllBlackPannel() {
  for (const auto& [key, icon] : dic_MyClerkPageIcons)
    icon->set_unablePromotion_blackPannelInActive();
}

void ClerkScrollViewComponent::set_materialClerkIcon_redCheckRest(int clerkID) {
  // A clerk without an icon is passed over, so the key may belong to one already removed from the
  // list.
  if (Prefab_ClerkIcon** icon = dic_MyClerkPageIcons.find(clerkID))
    (*icon)->set_materialClerkIcon_redCheckRest();
}

}  // namespace farshore
