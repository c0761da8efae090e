/*
 * Shows one lost article and reports to its controller when a pointer passes over it. The
 * controller decides whether it may be collected and, if so, calls set_DoMotion() to fly it to a
 * store. The picture is reused for other articles and districts, so set_LostArticle() sets up its
 * state afresh each time.
 */
#include "kingdom/lost_articles/lost_article.hpp"

#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "kingdom/lost_articles/lost_articles.hpp"
#include "kingdom/view/street.hpp"
#include "platform/ui/box_collider.hpp"
#include "tables/core_and_simulation/kingdom_tables.hpp"

namespace farshore {
namespace {

constexpr Vec2 kTouchesGround{0.5F, 42.F / 48};
constexpr Vec2 kSize{38.5F, 42};
constexpr float kPopInSeconds = 0.3F;

}  // namespace

Element prefab_LostArticle::build() {
  Element article = street::picture("LostArticle", {.pivot = kTouchesGround, .size = kSize});
  auto& self = article.node().add<prefab_LostArticle>();
  auto& collider = article.node().add<BoxCollider>(street::extent(60, 60), street::offset(0, -16));
  collider.order = street::kArticleTap;
  collider.onPointerEnter = [&self] { self.sweepUp(); };
  return article.bind(&self.sprite_LostArticle).hidden();
}

void prefab_LostArticle::onCreated() {
  parentCom_lostArticleController = node().findInParents<lostArticleController>();
}

void prefab_LostArticle::set_LostArticle(int districtNum, int articleNum, int tGoodsNum,
                                         Vec2 birthP) {
  this->districtNum = districtNum;
  this->articleNum = articleNum;
  // A picture that was swept up before still has this set, and would ignore the pointer without
  // the reset.
  isCheck = false;
  node().position = birthP;
  sprite_LostArticle->order = street::kStanding;
  sprite_LostArticle->sprite =
      sprites().gr_icons->dic_shadowMiniGoods.at(D_lostArticle::GetEntity(tGoodsNum).f_tGoods());
  popIn(node(), kPopInSeconds);
}

void prefab_LostArticle::sweepUp() {
  // The controller may refuse, and then the flag stays false and the next pass tries again. Once
  // it has accepted, further passes cannot restart the flight.
  if (!isCheck)
    isCheck = parentCom_lostArticleController->set_Find_Article(districtNum, articleNum);
}

void prefab_LostArticle::set_DoMotion(float f_Duration, Vec2 deathP) {
  sprite_LostArticle->order = street::kFlying;
  atUiSpeed(tweenMove(node(), deathP, f_Duration)).ease(Ease::InOutBack).onComplete([this] {
    lostArticle_EndAction();
  });
}

void prefab_LostArticle::set_OffArticle() {
  // A flight still under way would go on moving the picture and hide it at its end, even if it
  // shows another article by then.
  killTweens(node());
  hide();
}

}  // namespace farshore
