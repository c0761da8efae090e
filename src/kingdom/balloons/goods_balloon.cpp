#include "kingdom/balloons/goods_balloon.hpp"

#include <algorithm>

#include "core/shortcuts.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "platform/ui/canvas.hpp"

namespace farshore {
namespace {

constexpr float kPopInSeconds = 0.4F;
// Between the top of a risen balloon and the line that it keeps below, such as a strip's border.
constexpr float kClearance = 4;

}  // namespace

void prefab_makeGoods::onShown() {
  node().scale = {};
  node().alpha = 1;
}

void prefab_makeGoods::setGoodsBalloon(Vec2 v2_startPosition, tGoods t_Goods,
                                       const std::string& String_GoodsValue, float delayTime) {
  killTweens(node());
  // A quick store sells again before the last balloon has faded.
  onShown();
  moveToScreenPoint(node(), v2_startPosition);
  node().position = node().position + offset_;
  Image_Goods->setSprite(sprites().gr_icons->dic_miniGoods.at(t_Goods));
  Text_GoodsValue->setText(String_GoodsValue);
  // Sales ring on effects of their own, so that a busy market never silences a button.
  if (t_Goods == tGoods::coin)
    soundManager::Instance().playSoudEffect_CoinUpdate(tSoundEffect::coinUpdate);
  delayedCall(node(), delayTime, [this] { rise(); });
}

void prefab_makeGoods::rise() {
  float distance = moving_upside_distance;
  if (ceiling_) {
    const float ceiling = screenToLocal(*node().parent(), {0, *ceiling_}).y + kClearance;
    const float top = node().position.y - sizeOf(*plate_).y;  // It hangs by its bottom edge.
    distance = std::clamp(top - ceiling, 0.F, distance);
  }
  tweenScale(node(), 1, kPopInSeconds).ease(Ease::OutBack);
  tweenMoveY(node(), node().position.y - distance, moving_Timer).ease(Ease::Linear);
  tweenAlpha(node(), 0, moving_Timer - trancparencyDelay_Timer)
      .ease(Ease::InQuad)
      .delay(trancparencyDelay_Timer)
      .onComplete([this] { hide(); });
}

void prefab_makeGoods::dismiss() {
  killTweens(node());
  hide();
}

}  // namespace farshore
