#pragma once

#include <optional>
#include <string>

#include "core/prelude.hpp"

namespace farshore {

// An icon and an amount that pop up, rise and fade: what a sale or a caught thief has earned.
class prefab_makeGoods : public Component {
 public:
  // Hidden and pinned, so it may be put anywhere in a canvas. Show it before starting it.
  // It shows at `offset` from its point: by default, over the head of whoever stands there.
  static Element build(Vec2 offset = {0, -44});

  // `v2_startPosition` is a screen point. The balloon hides itself when it has faded.
  void setGoodsBalloon(Vec2 v2_startPosition, tGoods t_Goods, const std::string& String_GoodsValue,
                       float delayTime);
  void dismiss();
  // Ends every later rise before the balloon's top reaches this line of the screen.
  void keepBelow(float screenY) { ceiling_ = screenY; }

 protected:
  void onShown() override;

 private:
  static constexpr float moving_upside_distance = 80;
  static constexpr float moving_Timer = 2;
  static constexpr float trancparencyDelay_Timer = 1;

  void rise();

  Vec2 offset_;
  std::optional<float> ceiling_;
  Node* plate_ = nullptr;
  Image* Image_Goods = nullptr;
  Label* Text_GoodsValue = nullptr;
};

}  // namespace farshore
