#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/prelude.hpp"

namespace platform {
class BoxCollider;
}

namespace farshore {

class prefab_LostArticle;

// What guests have dropped in the streets of one kingdom. A collected article flies to a store and
// pays when it gets there, whether or not its district is still in view.
class lostArticleController : public Component {
 public:
  static constexpr int articleCount = 20;

  static Element build();

  // `storeP` holds the plots' points in the world.
  void set_Initialize(int maxDistrictCount, int openDistrictCount, const std::vector<Vec2>& storeP,
                      const std::vector<int>& district_StoreCount);
  void add_NewDistrict() { ++openDistrictCount; }
  void add_NewStore(int districtCount) { ++list_DistrictStoreOpenCount.at(districtCount); }
  void change_District(int newDistrictNum);

  // Whether the article set off: it cannot where no store is open.
  bool set_Find_Article(int districtNum, int articleNum);

 protected:
  void onUpdate(float frameTime) override;

 private:
  struct class_lostArticleBoundary {
    float xMini;
    float xMax;
    float yMini;
    float yMax;
  };
  template <class T>
  using PerSlot = std::vector<std::array<T, articleCount>>;  // By district, then by slot.

  void set_LostArticle(int maxDistrictCount);
  void set_Initialize_Enviroment();
  void set_ColliderBoundary();
  void make_LostArtitcle(float frameTime);
  void dropArticle(int district);
  void showArticle(int slot);
  int drawKind() const;
  void Callback_End_Article(int districtNum, int articleNum);

  float lostArticleMake_Minimum = 0;
  float lostArticleMake_Maximum = 0;
  float makeSelecTime = 0;
  float timer_LostArticle = 0;
  int nowViewDistirctNum = 0;
  int openDistrictCount = 0;
  int lostArticleRandMax = 0;
  std::vector<int> array_lostArticleProbability;  // The running sums of the weights.

  std::function<Element()> Prefab_LostArticle;
  std::vector<BoxCollider*> array_BoxCollider;
  std::vector<class_lostArticleBoundary> list_LostArticleBoundary;
  std::vector<Vec2> v3_storeP;  // In this object's space, like the articles' points.
  std::vector<int> list_DistrictStoreOpenCount;

  std::vector<prefab_LostArticle*> list_objectPool_LostArticle;
  PerSlot<bool> list_isArticleAtive;
  PerSlot<int> list_lostArticle_tGoodsNum;
  PerSlot<Vec2> list_ArticleBirthP;
  PerSlot<Tween> list_ArticleTweenSave;  // Active while the article is in flight.
};

}  // namespace farshore
