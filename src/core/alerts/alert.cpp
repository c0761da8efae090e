/*
 * Shows a numbered message in a box that pops in, holds, and pops out or quits the app. `raise`
 * shows the node and picks a `set_alert`, which starts the first tween and fills in the text. Each
 * tween calls the next step when it completes, so the chain of steps is the only timer. The alert
 * counts as busy until `set_ActiveFalse` hides it.
 */
#include "core/alerts/alert.hpp"

#include "core/data/read_only_data.hpp"
#include "core/data/ui_text_rules.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/text/string_ex.hpp"
#include "core/theme/popup.hpp"
#include "platform/host.hpp"
#include "platform/services/services.hpp"

namespace farshore {
namespace {

// An ordinary alert lasts 0.5 + 1.5 + 0.5 = 2.5 seconds; one that quits asks for it after 0.5 +
// 2.5 = 3.
constexpr float kPopSeconds = 0.5F;
constexpr float kHoldSeconds = 1.5F;
constexpr float kHoldBeforeQuitSeconds = 2.5F;
constexpr float kBoxAlpha = 0.8F;
constexpr float kIconScale = 2;

}  // namespace

Element alertComponent::build() {
  Scripted<alertComponent> self("Alert");
  Element box = row({.gap = 16, .padding = {32, 22}, .justify = Align::Center})
                    .backed(chrome("rounded"))
                    .bind(&self->image_AlertBase);
  box.with(image().hidden().bind(&self->image_Alert),
           text(&self->text_alert, font::kHeading.evenlyWrapping().centered()).named("Message"));
  return self.overlay(layerNumber(Layer::Alert))
      .hidden()
      .with(box.minSize(420, 96).maxWidth(660).centered());
}

// The tables must be read before their texts can be copied from them.
void alertComponent::onCreated() {
  hub().readOnlyData->check_start_Initialize();
  dic_Alert = hub().readOnlyData->dic_dic_UiLocalizeData.at(tUiCategory::alertMessage);
}

// Resets the scale, so that the tween to 1 has a way to go.
void alertComponent::onShown() {
  node().scale = {};
  playEffect(tSoundEffect::arlert);
}

// Without this, a step left over from one alert could still run and hide the next.
void alertComponent::onHidden() { killTweens(node()); }

void alertComponent::raise(int alertNum, bool isIntIndex, int intIndex, bool isSpriteIndex,
                           const Sprite& spriteIndex, bool isBlack) {
  if (isShown()) return;
  // Comes before filling, since `onShown` resets the scale from which the pop-in starts.
  show();
  if (isIntIndex == isSpriteIndex) {
    set_alert(alertNum, isBlack);
  } else if (isIntIndex) {
    set_alert(alertNum, intIndex, isBlack);
  } else {
    set_alert(alertNum, spriteIndex, isBlack);
  }
}

// An empty sprite makes `write` hide the icon, which an earlier alert may have left showing.
void alertComponent::set_alert(int alertNum, bool isBlack) {
  set_alert(alertNum, Sprite{}, isBlack);
}

// The tween starts even if there is no text. Otherwise the alert would never hide, and `raise`
// would turn down all that follow.
void alertComponent::set_alert(int alertNum, int int_index, bool isBlack) {
  popInThen(&alertComponent::count_alertTime, isBlack);
  if (const auto* message = alertText(alertNum)) write(StringEx::Format(*message, int_index), {});
}

void alertComponent::set_alert(int alertNum, const Sprite& alertSprite, bool isBlack) {
  popInThen(&alertComponent::count_alertTime, isBlack);
  if (const auto* message = alertText(alertNum)) write(*message, alertSprite);
}

void alertComponent::set_alert_andForcedAppOff(int alertNum, bool isBlack) {
  logInfo("set_alert_andForcedAppOff");
  popInThen(&alertComponent::count_AppOffTime, isBlack);
  if (const auto* message = alertText(alertNum)) text_alert->setText(withLineBreaks(*message));
}

// A number outside the launch check is logged but still looked up, so its text shows if there is
// one.
const std::string* alertComponent::alertText(int alertNum) const {
  if (!isCheckedAtLaunch(tUiCategory::alertMessage, alertNum)) {
    logError(fmt::format("alert {} is raised, but the launch does not check that it has a text",
                         alertNum));
  }
  return dic_Alert.find(alertNum);
}

void alertComponent::write(const std::string& message, const Sprite& icon) {
  text_alert->setText(withLineBreaks(message));
  image_Alert->setShown(static_cast<bool>(icon));
  if (!icon) return;
  image_Alert->setSprite(icon);
  // The layout follows the icon: one of 24 by 16 is laid out at 48 by 32.
  Layout& layout = image_Alert->node().editLayout();
  layout.width = icon.size().x * kIconScale;
  layout.height = icon.size().y * kIconScale;
}

void alertComponent::popInThen(Step next, bool isBlack) {
  image_AlertBase->color = (isBlack ? Color::black() : Color::white()).withAlpha(kBoxAlpha);
  text_alert->setColor(isBlack ? Color::white() : Color::black());
  scaleThen(1, kPopSeconds, Ease::OutBounce, next);
}

// An alert that a pause had frozen would cover the screen, and every later one would be dropped.
void alertComponent::scaleThen(float scale, float seconds, Ease ease, Step next) {
  atUiSpeed(tweenScale(node(), scale, seconds))
      .ease(ease)
      .ignoringPauseAll()
      .onComplete([this, next] { (this->*next)(); });
}

// The scale is already 1 here, so this tween changes nothing visible and serves as the hold time.
void alertComponent::count_alertTime() {
  scaleThen(1, kHoldSeconds, Ease::Linear, &alertComponent::return_scale0);
}

void alertComponent::return_scale0() {
  scaleThen(0, kPopSeconds, Ease::InBounce, &alertComponent::set_ActiveFalse);
}

void alertComponent::set_ActiveFalse() { hide(); }

void alertComponent::count_AppOffTime() {
  logInfo("count_AppOffTime");
  scaleThen(1, kHoldBeforeQuitSeconds, Ease::Linear, &alertComponent::AppOff);
}

void alertComponent::AppOff() {
  logInfo("AppOff");
  host().services.device().requestQuit();
}

}  // namespace farshore
