/*
 * Fills a scrolling guide with an icon for every row of the identity table, grouped by tribe, and
 * brightens the icons that the update manager lists when the guide is shown. set_ClerkGuide must
 * run before onShown has clerks to brighten, as the lookup there relies on its entries.
 */
#include "clerks/guide/clerk_guide.hpp"

#include "clerks/clerk_texts.hpp"
#include "clerks/list/clerk_icon.hpp"
#include "clerks/list/list_parts.hpp"
#include "core/hud/refresh_book.hpp"
#include "tables/core_and_simulation/clerk_tables.hpp"

namespace farshore {
namespace {

constexpr int kGuideColumns = 4;  // A line to each birth grade.
constexpr float kGuideIconSize = 148;

}  // namespace

void Panel_ClerkGuide::set_ClerkGuide() {
  OrderedMap<tKingdomTribe, Node*> groups;
  // Runs from the last row to the first, and a tribe's group is made when its first clerk turns
  // up, so the table sets the order of both tribes and icons.
  for (int index = D_ClerkIdentity::CountEntities() - 1; index >= 0; --index) {
    const auto row = D_ClerkIdentity::GetEntity(index);
    row.reading([&] {
      const tKingdomTribe tribe = row.f_tKingdomTribe();
      if (!groups.contains(tribe)) groups.add(tribe, &addTribe(tribe));
      auto& icon =
          mount<Prefab_ClerkIcon>(*groups.at(tribe), Prefab_ClerkIcon::buildAt(kGuideIconSize));
      dic_clerkIcon.add(row.f_ID(), &icon);
      icon.set_ClerkIcon_InClerkGuide(row.f_ID());
    });
  }
}

Node& Panel_ClerkGuide::addTribe(tKingdomTribe tribe) {
  // Mounted before the group, so that the heading comes ahead of its icons.
  mount<boundary_Tribe>(*transform_ScrollContent, prefab_boundaryTribe(tribe))
      .set_BoundaryText(tribeName(tribe));
  return mount(*transform_ScrollContent,
               prefab_GroupClerkIcon(kGuideColumns).named(enumName(tribe)));
}

void Panel_ClerkGuide::onShown() {
  auto& owed = ActiveFalseCategory_UpdateManager::Instance();
  for (const int birthID : owed.List_Update_ClerkGuid_NewClerk)
    dic_clerkIcon.at(birthID)->update_Clerk_ColorBright();
  // Emptied once used, so that the next showing does not go over the same clerks.
  owed.Initialize_List_ClerkGuid_NewClerk();
}

}  // namespace farshore
