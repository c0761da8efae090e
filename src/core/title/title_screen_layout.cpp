/*
 * Lays out the title canvas and binds its labels, bar and alert to the fields that the title's
 * behaviour writes to. The bindings have to be in place before the object is created, because
 * creation already sets the texts through them.
 */
#include "core/alerts/alert.hpp"
#include "core/theme/widgets.hpp"
#include "core/title/title_screen.hpp"
#include "core/view/screen_fitting.hpp"
#include "shop/first_run/first_run_pages.hpp"

namespace farshore {

Element TitleSceneLoadManager::build() {
  Scripted<TitleSceneLoadManager> self("Title");
  const TextStyle line = font::kOutlined.centered();
  Element heading =
      column({.padding = {0, 80, 0, 0}, .align = Align::Center}, image(screenArt("logo")),
             label(line.sized(40).colored(color::kGold)).bind(&self->Text_TitleA).named("LineA"),
             label(line.sized(30)).bind(&self->Text_TitleB).named("LineB"));
  Element loading =
      column({.gap = 10, .padding = {0, 0, 0, 56}},
             progressBar(&self->image_LoadingBar, color::kGold, 32).named("LoadingBar"),
             label(line).bind(&self->Text_nowLoadContent).named("Loading"));
  Element version = label(font::kLight.sized(18)).bind(&self->text_Version).named("Version");
  Element alert = alertComponent::build().bind(&self->com_Alert);
  // The object is moved into the canvas only after the parts above have bound their fields through
  // `self`. The loading column is 560 wide, which leaves 80 on each side of the 720 design.
  return designCanvas(std::move(self))
      .with(image(screenArt("title"), Fit::Cover).floating(),
            heading.aligned(Align::Center, Align::Start),
            loading.width(560).aligned(Align::Center, Align::End),
            version.floating(Align::End, Align::End, {-20, -14}), loginPopup::build(),
            std::move(alert));
}

}  // namespace farshore
