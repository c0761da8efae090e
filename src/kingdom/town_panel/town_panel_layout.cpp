/*
 * Builds the whole town panel: a row with the tribe's picture and the tabs, and below it the
 * district page and the store page in one stack. Elements are bound to the manager's fields as
 * they are described, so that its other methods can change them later without searching the tree.
 * selectTab shows just one of the two stacked pages at a time.
 */
#include "kingdom/town_panel/town_panel.hpp"

#include "core/text/place_names.hpp"
#include "core/theme/popup.hpp"
#include "kingdom/town_panel/facility_list.hpp"
#include "kingdom/town_panel/plot_tiles.hpp"
#include "kingdom/town_panel/store_page.hpp"
#include "kingdom/town_panel/town_captions.hpp"

namespace farshore {

Element KingdomInfoManager::build() {
  Scripted<KingdomInfoManager> self("TownPanel");

  const auto tabButton = [&](int number) {
    return tab({.name =
                    number == kDistrictTab ? "DistrictTab" : "StoreTab" + plotLetter(number - 1),
                .label = &self->text_categoryBtn.at(number),
                .onClick = self.call(&KingdomInfoManager::btnClick_changMiniCategory, number)})
        .bind(&self->image_categoryBtn.at(number));
  };
  // The lock shows through while the plot has neither a store nor a price.
  const auto plot = [&](int number) {
    // The store's tile and the buy button lie over the lock and are bound under the same plot
    // number. number + 1 is the plot's tab number, so plot 0 belongs to tab 1.
    return stack({},
                 inset(stack({}, image(icon("lock"))
                                     .size(64)
                                     .centered()
                                     .colored(Color::white().withAlpha(0.45F)))),
                 smallStoreSlot::build(number + 1).bind(&self->array_smallStoreSlot.at(number)),
                 storeBuyBtnSlot::build().bind(&self->array_storeBuyBtnSlot.at(number)))
        .named("Plot" + plotLetter(number))
        .grow();
  };

  Element district = column(
      {.gap = 6},
      row({.gap = 8}, image(icon("store")).size(34), text(&self->text_Store, font::kBody)),
      row({.gap = 8, .align = Align::Stretch}, each(kStoresPerDistrict, plot)).grow(),
      row({.gap = 8, .padding = {0, 6, 0, 0}}, image(icon("lampIcon")).size(34),
          text(&self->text_KindomFactilities, font::kBody).grow(),
          tag(color::kWood,
              amount(icon("coolLuck"), &self->text_KindomBaseSalesSuccess, font::kLight.sized(22)))
              .named("DistrictCharm")),
      townHint(TownText::FacilityHint));

  Element page = column(
      {.gap = 10}, row({.gap = 6}, picture(&self->image_Tribe, 56), each(kTabCount, tabButton)),
      stack({}, KindomInfoComponent::build(std::move(district)).bind(&self->component_KingdomInfo),
            StoreInfoComponent::build().bind(&self->component_StoreInfo))
          .grow());

  // `self` is moved into panelPage below, so the reference for the last step is taken first.
  KingdomInfoManager& manager = *self;
  Element panel =
      panelPage(std::move(self),
                {.titleLabel = &self->text_KingdomTitle,
                 .onClose = self.call(&KingdomInfoManager::btnClick_inActive_KindomInfo),
                 .window = &self->transform_GroupPannel},
                std::move(page));
  // The ribbon is found by walking up from the title label to an image, and showDistrict later
  // colors it by tribe. This must follow panelPage, which is given the address of
  // text_KingdomTitle to fill.
  manager.titleRibbon_ = manager.text_KingdomTitle->node().parent()->findInParents<Image>();
  return panel;
}

}  // namespace farshore
