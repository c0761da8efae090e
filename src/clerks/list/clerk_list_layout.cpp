/*
 * Builds the node trees of the clerk icon and the my-clerk list, and binds their parts to the
 * members that the logic switches. The icon is a tappable portrait with a badge, a pick mark and
 * two covers as its siblings, all four hidden at first. The list gets its factories for headers,
 * groups and icons, but starts with only the filter row, an empty scroll column and the note for
 * an empty list.
 */
#include "clerks/clerk_texts.hpp"
#include "clerks/list/clerk_icon.hpp"
#include "clerks/list/clerk_list.hpp"
#include "clerks/list/list_parts.hpp"
#include "core/theme/widgets.hpp"

namespace farshore {
namespace {

// Lies over an icon and takes its touches.
Element cover(std::string name, float opacity, Element content = Element()) {
  return stack({.padding = 4}, std::move(content))
      .named(std::move(name))
      .backed(chrome("rounded"), color::kInk.withAlpha(opacity))
      .solid()
      .hidden();
}

}  // namespace

// The covers stand beside the button and not in it, or it would get their touches.
Element Prefab_ClerkIcon::buildAt(float size) {
  Scripted<Prefab_ClerkIcon> self("Clerk");
  const TextStyle post = font::kOutlined.sized(18).centered();
  // The pick mark is not made with cover and is not solid, unlike the two covers, so a picked
  // clerk can be tapped again to undo the pick.
  return self.size(size).with(
      self->portrait.build(size).named("Icon").onTap(
          self.call(&Prefab_ClerkIcon::btnClick_setPromotionPanel)),
      cornerBadge().named("Promotable").hidden().bind(&self->GO_ExclamationMark),
      stack({}, stack({.padding = 12}, image(glyph("check")))
                    .backed(chrome("dot"), color::kStop)
                    .size(60)
                    .centered())
          .named("Picked")
          .backed(chrome("rounded"), color::kStop.withAlpha(0.3F))
          .hidden()
          .bind(&self->GO_imgae_checkPromotionMaterial),
      cover("Blocked", 0.6F).bind(&self->GO_imgae_blockPoromotion),
      cover("Working", 0.66F,
            column({.justify = Align::Center}, text(&self->text_HiredKingdom, post.wrapping()),
                   text(&self->text_HiredDistrict, post.colored(color::kGold))))
          .bind(&self->GO_imgae_blockHired));
}

Element ClerkScrollViewComponent::build(Element counter) {
  Scripted<ClerkScrollViewComponent> self("MyClerks");
  // The lambda keeps the default of five columns, which a bare pointer to iconGroup would lose;
  // the factory type takes no arguments.
  self->prefab_GradeGroup = [] { return iconGroup(); };
  self->prefab_GradeBoundary = &UiElemnet_GradeBoundary::build;
  self->prefab_ClerkIcon = &Prefab_ClerkIcon::build;
  return self.with(card(column(
      {.gap = 6, .padding = {10, 10, 10, 12}},
      row({.gap = 8, .padding = {4, 0, 12, 0}}, UiElement_CelerkScorllView::build(), spacer(),
          std::move(counter)),
      stack(
          {},
          scrollView(
              column({.gap = 8, .padding = {8, 4, 8, 8}}).bind(&self->transform_ScrollviewContent)),
          emptyNotice(clerkText(ClerkText::NobodyHere)).named("Empty").bind(&self->emptyNote))
          .grow())));
}

}  // namespace farshore
