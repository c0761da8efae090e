#include "core/view/screen_fitting.hpp"

#include <algorithm>
#include <utility>

#include "core/theme/widgets.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"

namespace farshore {
namespace {

// Covers one side of the screen. The wing stands against the game, and wood fills what it leaves.
Element side(std::string_view art, Align towardsGame, Node** wing) {
  return Element()
      .filled(color::kDarkWood)
      .clipping()
      .solid()
      .grow()
      .with(image(screenArt(art))
                .named("Wing")
                .hidden()
                .floating(towardsGame, Align::Center)
                .bind(wing));
}

// Covers what the main screens leave at one end. The picture hangs against the game, and wood fills
// what it leaves on a taller screen still.
Element band(std::string_view art, Align towardsGame) {
  return Element()
      .filled(color::kDarkWood)
      .clipping()
      .solid()
      .grow()
      .with(image(screenArt(art)).floating(Align::Center, towardsGame));
}

}  // namespace

float camereSizeSetting::orthographicSizeFor(Vec2 screenSize) {
  // The screen is nine to this many.
  const int tallness = static_cast<int>(screenSize.y) / (static_cast<int>(screenSize.x) / 9);
  const auto steps = static_cast<float>(tallness);
  return isWide(screenSize) ? steps * 0.54F : 0.2F + steps * 0.4F;
}

void camereSizeSetting::onCreated() {
  Camera& mainCamera = camera();
  mainCamera.orthographicSize = orthographicSizeFor(mainCamera.screenSize);
  mainCamera.spritePixelsPerUnit = metrics::kPixelsPerUnit;
}

bool canvasScalerCtrl::set_CanvasSize() {
  if (std::exchange(isInitialize, true)) return returnBool;
  auto& canvas = node().get<Canvas>();
  returnBool = isWide(canvas.size());
  if (returnBool) canvas.match = 1;
  return returnBool;
}

Element designCanvas(Element&& root, int order) {
  // A screen that is a little short of the design's height has to be fitted by its height too.
  const Vec2 screen = camera().screenSize;
  const bool isShort = screen.y * metrics::kDesignSize.x < screen.x * metrics::kDesignSize.y;
  root.node().add<Canvas>(metrics::kDesignSize, order).match = isShort ? 1 : 0;
  return root.carrying<canvasScalerCtrl>();
}

Element CanvasScalerManager::build(Element content) {
  Scripted<CanvasScalerManager> self("Main");
  auto& manager = *self;
  return designCanvas(std::move(self))
      .bind(&manager.list_Canvas.emplace_back())
      .with(row({.align = Align::Stretch}, side("wingLeft", Align::End, &manager.list_SideWing[0]),
                content.width(metrics::kDesignSize.x),
                side("wingRight", Align::Start, &manager.list_SideWing[1])));
}

bool CanvasScalerManager::Initialize_CanvasScalerManager() {
  if (std::exchange(isInitialize, true)) return returnBool;
  for (canvasScalerCtrl* canvas : list_Canvas) returnBool = canvas->set_CanvasSize();
  for (Node* wing : list_SideWing) wing->setShown(returnBool);
  return returnBool;
}

void canvasSizeControler::set_CanvasSize() {
  const Vec2 size = sizeOf(node());
  if (size.y > 2 * size.x) node().editLayout().height = 2 * size.x;
}

Element TallScreenBands::build() {
  Node* between = nullptr;
  TallScreenBands* self = nullptr;
  Element bands =
      column({}, band("bandTop", Align::End).named("AwningBand"), Element().bind(&between),
             band("bandBottom", Align::Start).named("CounterBand"))
          .named("TallScreenBands")
          .carrying<TallScreenBands>()
          .bind(&self);
  self->between = between;
  return bands;
}

// The main screens grow no taller than twice their width, and stand in the middle.
void TallScreenBands::onCreated() {
  const Vec2 size = sizeOf(node());
  between->editLayout().height = std::min(size.y, 2 * size.x);
}

}  // namespace farshore
