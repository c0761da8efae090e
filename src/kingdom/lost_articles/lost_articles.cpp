/*
 * Drops lost articles in the open districts and hands them in once they are swept up.
 * set_Initialize() has to run first, as it fills the pool, the running sums and the drop areas
 * that the timer relies on. What lies where is stored by district and slot, while there is just
 * one picture per slot, which shows that slot of the district in view. A swept-up article is
 * handed in by a timer of the controller and not by its picture, so a change of district does not
 * lose it.
 */
#include "kingdom/lost_articles/lost_articles.hpp"

#include "core/data/tuning.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "kingdom/data/kingdom_data.hpp"
#include "kingdom/lost_articles/lost_article.hpp"
#include "kingdom/view/draws.hpp"
#include "kingdom/view/street.hpp"
#include "platform/ui/box_collider.hpp"
#include "tables/core_and_simulation/kingdom_tables.hpp"

namespace farshore {
namespace {

// Below the lines, and between the sign and the lamps of the front row.
constexpr std::array<Rect, 3> kDropAreas{
    {{302, 280, 44, 44}, {410, 292, 94, 32}, {566, 292, 100, 32}}};

Element dropArea(const Rect& area) {
  Element element("DropArea");
  element.node().position = street::point(area.center().x, area.center().y);
  return element.carrying<BoxCollider>(street::extent(area.width, area.height));
}

}  // namespace

Element lostArticleController::build() {
  Scripted<lostArticleController> self("LostArticles");
  self->Prefab_LostArticle = &prefab_LostArticle::build;
  self->array_BoxCollider.resize(kDropAreas.size());
  return self.with(each(kDropAreas.size(), [&](int area) {
    return dropArea(kDropAreas.at(area)).bind(&self->array_BoxCollider[area]);
  }));
}

void lostArticleController::set_Initialize(int maxDistrictCount, int openDistrictCount,
                                           const std::vector<Vec2>& storeP,
                                           const std::vector<int>& district_StoreCount) {
  this->openDistrictCount = openDistrictCount;
  // Plots come in as world positions, while articles are placed and flown in the space of this
  // node. The list is appended to, so this is meant to run once.
  for (const Vec2 plot : storeP) v3_storeP.push_back(plot - node().worldPosition());
  list_DistrictStoreOpenCount = district_StoreCount;
  set_LostArticle(maxDistrictCount);
  set_Initialize_Enviroment();
  set_ColliderBoundary();
}

void lostArticleController::set_LostArticle(int maxDistrictCount) {
  // The place in this pool is the slot number, and the same picture serves that slot in whichever
  // district is shown.
  for (int slot = 0; slot < articleCount; ++slot) {
    list_objectPool_LostArticle.push_back(&mount<prefab_LostArticle>(node(), Prefab_LostArticle()));
  }
  list_isArticleAtive.resize(maxDistrictCount);
  list_lostArticle_tGoodsNum.resize(maxDistrictCount);
  list_ArticleBirthP.resize(maxDistrictCount);
  list_ArticleTweenSave.resize(maxDistrictCount);
}

void lostArticleController::set_Initialize_Enviroment() {
  // The launch has checked that the weights are whole numbers whose sum is above 0 and fits an int
  // (checkKingdomTables).
  D_lostArticle::readRows([&](const D_lostArticle& row) {
    // Running sums are stored, not the weights themselves: weights of 50, 30 and 20 give 50, 80
    // and 100, and the last sum is the upper end for drawKind().
    lostArticleRandMax += row.f_probability();
    array_lostArticleProbability.push_back(lostArticleRandMax);
  });
  // The day is divided by the tuning value, so a larger value means a shorter gap: a day of 600
  // seconds and a value of 20 give 30 seconds.
  lostArticleMake_Minimum = Singletone::timer_day_Standard / Singletone::lostArticleMake_Minimum;
  lostArticleMake_Maximum = Singletone::timer_day_Standard / Singletone::lostArticleMake_Maximum;
  makeSelecTime = chance().range(lostArticleMake_Minimum, lostArticleMake_Maximum);
}

void lostArticleController::set_ColliderBoundary() {
  for (const BoxCollider* collider : array_BoxCollider) {
    // The node's position is the middle of the area, in the same space as the articles.
    const Rect area = Rect::around(collider->node().position, collider->size);
    list_LostArticleBoundary.push_back({area.x, area.right(), area.y, area.bottom()});
    // The colliders serve just to mark out the areas. Once these are copied the nodes go, and the
    // list is cleared below so that no pointer to them remains.
    collider->node().destroy();
  }
  array_BoxCollider.clear();
}

void lostArticleController::onUpdate(float frameTime) {
  if (Singletone::Instance().isNotPause) make_LostArtitcle(frameTime);
}

void lostArticleController::make_LostArtitcle(float frameTime) {
  // One timer serves all districts, so the open ones get their articles in the same frame. A new
  // gap is drawn after each drop.
  if (makeSelecTime < timer_LostArticle) {
    timer_LostArticle = 0;
    makeSelecTime = chance().range(lostArticleMake_Minimum, lostArticleMake_Maximum);
    for (int district = 0; district < openDistrictCount; ++district) dropArticle(district);
  }
  timer_LostArticle += frameTime;
}

void lostArticleController::dropArticle(int district) {
  auto& taken = list_isArticleAtive.at(district);
  // The first free slot is used. With none free, the search ends at the end of the list, and the
  // district goes without an article this time.
  const auto slot = static_cast<int>(std::ranges::find(taken, false) - taken.begin());
  if (slot == articleCount) return;

  const int boundaryNum = drawIndexOf(list_LostArticleBoundary);
  const class_lostArticleBoundary& area = list_LostArticleBoundary[boundaryNum];
  const float randX = chance().range(area.xMini, area.xMax);
  const float randY = chance().range(area.yMini, area.yMax);
  // The slot's data has to be complete before showArticle() reads the kind and the place from it.
  taken[slot] = true;
  list_ArticleBirthP[district][slot] = {randX, randY};
  list_lostArticle_tGoodsNum[district][slot] = drawKind();
  if (district == nowViewDistirctNum) showArticle(slot);
}

int lostArticleController::drawKind() const {
  const auto& sums = array_lostArticleProbability;
  const int randLostArticleNum = chance().range(0, lostArticleRandMax);
  // Finds the first sum above the draw. With sums of 50, 80 and 100, draws 0 to 49 give kind 0, 50
  // to 79 kind 1 and 80 to 99 kind 2. A row with weight 0 repeats the sum before it and so is not
  // drawn.
  return static_cast<int>(std::ranges::upper_bound(sums, randLostArticleNum) - sums.begin());
}

void lostArticleController::showArticle(int slot) {
  const int district = nowViewDistirctNum;
  prefab_LostArticle& article = *list_objectPool_LostArticle[slot];
  article.show();
  article.set_LostArticle(district, slot, list_lostArticle_tGoodsNum[district][slot],
                          list_ArticleBirthP[district][slot]);
}

bool lostArticleController::set_Find_Article(int districtNum, int articleNum) {
  const int openStores = list_DistrictStoreOpenCount.at(districtNum);
  // With no open store there is nowhere to fly to. The false leaves the article lying there, to be
  // swept up later.
  if (openStores == 0) return false;

  // Only the first openStores plots are drawn from, so the open stores are taken to fill the plots
  // in order.
  const int storeRandNum = chance().range(0, openStores);
  const Vec2 store = v3_storeP.at(storeRandNum);
  // Despite its name the factor is in seconds per unit: 4 units at 0.25 take 1 second, and a
  // larger factor makes a slower flight.
  const float seconds = distance(list_ArticleBirthP[districtNum].at(articleNum), store) *
                        Singletone::f_lostArticleSpeed;
  Tween& arrival = list_ArticleTweenSave[districtNum][articleNum];
  arrival.kill();
  // This timer and the picture's flight get the same length and both go through atUiSpeed(), so
  // the article is handed in as it reaches the store.
  arrival = atUiSpeed(
      delayedCall(node(), seconds, [=, this] { Callback_End_Article(districtNum, articleNum); }));
  list_objectPool_LostArticle[articleNum]->set_DoMotion(seconds, store);
  return true;
}

void lostArticleController::Callback_End_Article(int districtNum, int articleNum) {
  // The slot stays taken throughout the flight, so no new article can overwrite the kind that is
  // read below.
  list_isArticleAtive[districtNum][articleNum] = false;
  hub().kingdomData->set_LostAricleData(list_lostArticle_tGoodsNum[districtNum][articleNum]);
}

void lostArticleController::change_District(int newDistrictNum) {
  // at() throws for an unknown district before the number in view is changed.
  const auto& taken = list_isArticleAtive.at(newDistrictNum);
  nowViewDistirctNum = newDistrictNum;
  for (int slot = 0; slot < articleCount; ++slot) {
    // The pictures still show the old district, so each is put away before it may be shown again
    // for the new one.
    list_objectPool_LostArticle[slot]->set_OffArticle();
    // An article in flight is still marked as taken. Showing it would put it back on the ground,
    // to be swept up a second time, so it stays hidden while its timer runs out.
    const bool inFlight = list_ArticleTweenSave[newDistrictNum][slot].isActive();
    if (taken[slot] && !inFlight) showArticle(slot);
  }
}

}  // namespace farshore
