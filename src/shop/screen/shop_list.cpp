/*
 * Builds the shop's scrolling list and fills it with one section per category. Each new section is
 * mounted below the header, set up, and recorded both here and with shopManager. A change to a
 * purchase count then travels from shopManager through this list to the right section and card.
 */
#include "shop/screen/shop_list.hpp"

#include "core/data/game_clock.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "shop/data/shop_data.hpp"
#include "shop/screen/shop_screen.hpp"
#include "shop/screen/shop_section.hpp"

namespace farshore {
namespace {

// A starter pack without a recorded end time counts as not on sale, so its section is left out.
bool isStarterPackOnSale() {
  const DateTime* end = hub().inAppdata->dic_InAppCategoryEndTime.find(tInAppCategory::StarterPack);
  return end && !hub().timeData->check_isLimitDayOver(*end);
}

}  // namespace

Element shopCategoryComponent::build(Element header) {
  Scripted<shopCategoryComponent> self("List");
  self->prefab_MiniCategoryTitle = &InAppMiniCategory::build;
  return self.with(scrollView(column({.gap = 22, .padding = {16, 14, 16, 28}}, std::move(header))
                                  .bind(&self->transform_ScrollContent)));
}

void shopCategoryComponent::onStarted() {
  // Sections are mounted in the order of these calls, which is therefore their order on the
  // screen.
  set_Initialize(tInAppCategory::OnedayPack);
  if (isStarterPackOnSale()) set_Initialize(tInAppCategory::StarterPack);
  set_Initialize(tInAppCategory::SpecialPack);
  set_Initialize(tInAppCategory::NormalPack);
}

void shopCategoryComponent::set_Initialize(tInAppCategory category) {
  auto& section =
      mount<InAppMiniCategory>(*transform_ScrollContent, prefab_MiniCategoryTitle(category));
  section.set_Initialize(category);
  dic_InAppMiniCategory.add(category, &section);
  // Registering the category lets shopManager find this list when a purchase count changes.
  // Without it the cards would refresh only when shown.
  shopManager::Instance().add_Dic_ShopCategory(category, *this);
}

void shopCategoryComponent::update_MiniCategorySlot(tInAppCategory category, int slotNum) {
  // Categories without a section, such as a starter pack that was not on sale when the list
  // started, are ignored.
  if (auto* section = dic_InAppMiniCategory.find(category)) (*section)->update_ItemSlot(slotNum);
}

}  // namespace farshore
