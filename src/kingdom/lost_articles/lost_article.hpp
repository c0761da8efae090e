#pragma once

#include "core/prelude.hpp"

namespace platform {
class SpriteRenderer;
}

namespace farshore {

class lostArticleController;

// The picture of one lost article. A finger that passes over it sweeps it up.
class prefab_LostArticle : public Component {
 public:
  static Element build();

  // Points are in the space of its controller.
  void set_LostArticle(int districtNum, int articleNum, int tGoodsNum, Vec2 birthP);
  void set_DoMotion(float f_Duration, Vec2 deathP);
  void set_OffArticle();

 protected:
  void onCreated() override;

 private:
  void sweepUp();
  void lostArticle_EndAction() { hide(); }

  bool isCheck = false;
  SpriteRenderer* sprite_LostArticle = nullptr;
  lostArticleController* parentCom_lostArticleController = nullptr;
  int districtNum = 0;
  int articleNum = 0;
};

}  // namespace farshore
