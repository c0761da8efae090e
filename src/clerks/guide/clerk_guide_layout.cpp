/*
 * Lays out the clerk guide and the tribe header it repeats. The panel starts hidden with an empty
 * scroll column; the two factories stored here supply the headers and icon grids to fill it.
 */
#include "clerks/clerk_portrait.hpp"
#include "clerks/guide/clerk_guide.hpp"
#include "clerks/list/list_parts.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {

Element boundary_Tribe::build(tKingdomTribe tribe) {
  Scripted<boundary_Tribe> self("Tribe");
  return self.with(
      tag(color::of(tribe), row({.gap = 10, .padding = {8, 4}}, image(largeBadgeOf(tribe)).size(44),
                                text(&self->text_Tribe, font::kOutlined.sized(26)))));
}

Element Panel_ClerkGuide::build() {
  Scripted<Panel_ClerkGuide> self("Guide");
  // Taken as a plain function, iconGroup loses its default of five columns, so whoever calls this
  // factory must pass the count.
  self->prefab_GroupClerkIcon = &iconGroup;
  self->prefab_boundaryTribe = &boundary_Tribe::build;
  return self.hidden().with(column(
      {.gap = 10}, image(screenArt("clerksBanner")),
      card(
          stack({.padding = {10, 8, 10, 12}},
                scrollView(column({.gap = 10, .padding = 8}).bind(&self->transform_ScrollContent))))
          .grow()));
}

}  // namespace farshore
