#pragma once

#include "core/prelude.hpp"

namespace farshore {

// An information page: a title, what it explains, and a reward button for as long as it is unread.
class infomationComponent : public Component {
 public:
  void active_Infomation_setinfoNum(int infoNum);
  void check_infoRead_rewardBtnActive(int infoNum);
  void activeFalse_RewardBtn() { rewardBtn->hide(); }

 protected:
  // Makes `root`, which carries this page, a pop-up.
  Element frame(Element&& root, const Action& close, const Action& reward);
  void onCreated() override;
  virtual void set_InfomationTitle() = 0;
  virtual void set_Content() = 0;

  Label* text_Title = nullptr;
  Node* content = nullptr;

 private:
  Node* rewardBtn = nullptr;
  int thisInfoNum = 0;
};

// The chance of each grade in a diamond draw.
class info_GachaPercent final : public infomationComponent {
 public:
  static Element build(const Action& close, const Action& reward);

 private:
  void set_InfomationTitle() override;
  void set_Content() override;
};

// What the promotion out of each grade uses up.
class info_PromotionCondition final : public infomationComponent {
 public:
  static Element build(const Action& close, const Action& reward);

 private:
  void set_InfomationTitle() override;
  void set_Content() override;
};

}  // namespace farshore
