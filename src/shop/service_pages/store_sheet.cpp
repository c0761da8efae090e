/*
 * Builds the sheet that asks the player to confirm a purchase. The pack's name and contents come
 * from the game's own data, looked up by the product's id, while the price and currency come from
 * the product itself. Nothing is bought here: the buttons only close the page with an answer,
 * which reaches the callback that the opener has set on it.
 */
#include "shop/service_pages/store_sheet.hpp"

#include "core/hub/data_manager.hpp"
#include "core/theme/popup.hpp"
#include "shop/screen/goods_cell.hpp"
#include "shop/screen/shop_texts.hpp"
#include "shop/service_pages/service_page.hpp"

namespace farshore {
namespace {

// Makes one cell for each entry of the pack, in the pack's order; an empty pack gives an empty
// row.
Element cellsOf(const inAppDataComponent::Pack& pack) {
  Element cells = row({.gap = 12, .justify = Align::Center});
  for (const auto& [kind, amount] : pack) {
    Element cell = prefab_InAppItemSlot::build(88);
    // The cell is filled before it is moved into the row, as the local element is given up there.
    cell.node().get<prefab_InAppItemSlot>().set_Initialize(kind, amount);
    cells.with(std::move(cell));
  }
  return cells;
}

}  // namespace

Element buildStoreSheet(const Product& product) {
  Scripted<ServicePage> self("StoreSheet");
  // The id must belong to a pack in the in-app data, since the result is dereferenced at once.
  const auto& pack = *hub().inAppdata->findProduct(product.id);
  // Shared by the Cancel button and the popup's own close, so that leaving the sheet either way
  // counts as a refusal.
  const Action cancel = self.call(&ServicePage::close, false);
  // The currency code and the price text are shown just as the product gives them, with no
  // conversion or formatting here.
  Element price = row({.gap = 10, .justify = Align::Center},
                      label(font::kCaption.sized(24), product.currencyCode),
                      label(font::kTitle.sized(40), product.priceText).named("Price"));
  Element assurance = inset(
      row({.gap = 12}, image(glyph("info")).colored(color::kHuman).size(36),
          label(font::kParagraph, shopText(ShopText::NothingIsCharged)).named("NoCharge").grow()));
  Element answers = row({.gap = 14},
                        textButton({.name = "Cancel",
                                    .tone = Tone::Plain,
                                    .text = shopText(ShopText::Cancel),
                                    .onClick = cancel,
                                    .textSize = 28})
                            .height(76)
                            .grow(),
                        textButton({.name = "Confirm",
                                    .tone = Tone::Go,
                                    .text = shopText(ShopText::Buy),
                                    .onClick = self.call(&ServicePage::close, true),
                                    .textSize = 28})
                            .height(76)
                            .grow());
  return popup(std::move(self),
               {.title = shopText(ShopText::ConfirmPurchase),
                .color = color::kFarshore,
                .onClose = cancel,
                .layer = Layer::Service},
               column({.gap = 18}, label(font::kTitle.centered(), pack.name()).named("Pack"),
                      cellsOf(pack.list_Class_DetailInAppProduct), std::move(price),
                      std::move(assurance), std::move(answers)));
}

}  // namespace farshore
