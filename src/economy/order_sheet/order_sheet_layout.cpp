/*
 * Builds the order sheet's widgets and binds them to the manager's pointers. The three pages share
 * one column, and the manager decides at run time which of them is shown.
 */
#include "core/theme/popup.hpp"
#include "economy/goods_widgets.hpp"
#include "economy/order_sheet/calculator_page.hpp"
#include "economy/order_sheet/market_page.hpp"
#include "economy/order_sheet/order_sheet.hpp"
#include "economy/order_sheet/price_chart.hpp"
#include "economy/order_sheet/trend_page.hpp"

namespace farshore {

Element ItemOrderSheetManager::build() {
  Scripted<ItemOrderSheetManager> self("OrderSheet");
  Element content =
      column({.gap = 12}, itemIntro(&self->image_ItemImage, &self->text_Explanation),
             ItemTrendComponent::build(*self)
                 .bind(&self->component_ItemTrend)
                 .bind(&self->component_Chart),
             ChoiceKingdomComponent::build(*self).bind(&self->component_ChoiceKingdom),
             CalculatorComponent::build(*self).bind(&self->component_Calculator));
  // The button belongs to the trend page, so this works only after that page has been built and
  // bound above.
  self->btn_Order = &self->component_ItemTrend->go_OderBtn->get<Button>();

  const PopupSpec spec{.titleLabel = &self->text_ItemName,
                       .onClose = self.call(&ItemOrderSheetManager::BtnClick_OffItemOderSheet),
                       .width = 688,
                       .window = &self->GO_PannelGroup};
  // The handle is moved last, because the page content and the popup's settings are both made
  // through it.
  return popup(std::move(self), spec, std::move(content));
}

}  // namespace farshore
