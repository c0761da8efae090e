#pragma once

#include <string>

#include "core/prelude.hpp"

namespace farshore {

// The toast that pops in over everything with a numbered message, holds, and pops out.
class alertComponent : public Component {
 public:
  static Element build();

  // Shows and fills the alert, unless one is showing: nothing is queued. The message takes the
  // number when `isIntIndex` is set or the icon when `isSpriteIndex` is; with both, neither.
  void raise(int alertNum, bool isIntIndex, int intIndex, bool isSpriteIndex,
             const Sprite& spriteIndex, bool isBlack);

  // These fill an alert that has just been shown.
  void set_alert(int alertNum, bool isBlack);
  void set_alert(int alertNum, int int_index, bool isBlack);
  void set_alert(int alertNum, const Sprite& alertSprite, bool isBlack);
  void set_alert_andForcedAppOff(int alertNum, bool isBlack);

 private:
  using Step = void (alertComponent::*)();

  void onCreated() override;
  void onShown() override;
  void onHidden() override;

  void popInThen(Step next, bool isBlack);
  void scaleThen(float scale, float seconds, Ease ease, Step next);
  void write(const std::string& message, const Sprite& icon);

  void count_alertTime();
  void return_scale0();
  void set_ActiveFalse();
  void count_AppOffTime();
  void AppOff();
  // The text of an alert, if the table has one.
  const std::string* alertText(int alertNum) const;

  Image* image_AlertBase = nullptr;
  Image* image_Alert = nullptr;
  Label* text_alert = nullptr;
  OrderedMap<int, std::string> dic_Alert;
};

}  // namespace farshore
