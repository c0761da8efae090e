/*
 * Builds the shop screen, a banner with a ribbon title above the pack list, and routes purchase
 * count changes to that list. The list registers its categories with shopManager as its sections
 * are made, and update_shopCategorySlot looks the list up by category.
 */
#include "shop/screen/shop_screen.hpp"

#include "core/shortcuts.hpp"
#include "core/theme/widgets.hpp"
#include "shop/screen/shop_list.hpp"

namespace farshore {
namespace {

constexpr int kTitleText = 4;

}  // namespace

void shopUiElement::onStarted() {
  text_shopTitle->setText(uiText(tUiCategory::ui_Fixed, kTitleText));
}

Element shopManager::build() {
  Scripted<shopManager> self("Shop");
  // The title component sits on the same node as shopManager. Its label is bound while the banner
  // is built, before onStarted writes the caption.
  auto& title = self.node().add<shopUiElement>();
  Element banner =
      stack({.padding = {0, 0, 0, 34}}, image(screenArt("shopBanner")),
            ribbon(color::kFarshore,
                   text(&title.text_shopTitle, font::kOutlined.sized(30).centered()).named("Title"))
                .floating(Align::Center, Align::End, {0, 14}));
  // The screen starts hidden, and the banner is handed to the list as its header.
  return self.hidden().solid().with(shopCategoryComponent::build(std::move(banner)));
}

void shopManager::add_Dic_ShopCategory(tInAppCategory category, shopCategoryComponent& list) {
  dic_shopCategory.add(category, &list);
}

// Until the shop has been opened there are no cards, and they will be made from the present counts.
void shopManager::update_shopCategorySlot(tInAppCategory t_InappCategory, int slotNum) {
  if (auto* list = dic_shopCategory.find(t_InappCategory))
    (*list)->update_MiniCategorySlot(t_InappCategory, slotNum);
}

}  // namespace farshore
