#pragma once

#include <array>

#include "core/prelude.hpp"
#include "platform/ui/row_pool.hpp"

namespace farshore {

class autoPromotionMaterialIcon;

// One merge of the preview: the clerks used up, and the one they become.
class prefab_autoPromotionGroup : public Component {
 public:
  static Element build();

  void set_PromotionGroup(int clerkBirthID, tClerkGrade t_GroupGrade, int materialCount);

 private:
  static constexpr int kLargestGroup = 3;

  std::array<autoPromotionMaterialIcon*, kLargestGroup> array_MatterialIcons{};
  std::array<Node*, kLargestGroup - 1> array_TextPlus{};  // Each follows the icon of its index.
  autoPromotionMaterialIcon* resultIcon = nullptr;
  Label* text_Grade = nullptr;
};

// Shows what the automatic promotion would merge, and asks before it does.
class prefab_autoPromotion : public Component {
 public:
  static Element build();

  void initialize_AutoPromotionList();
  void btnClick_ExitPannel();
  void btnClick_doAutoPromotion();

 protected:
  void onCreated() override;
  void onShown() override { initialize_AutoPromotionList(); }

 private:
  RowPool<prefab_autoPromotionGroup> list_autoPromotionGroup;
  Node* emptyNote = nullptr;
  Label* text_Head = nullptr;
  Label* text_autoPromotionInfo = nullptr;
  Label* text_btnPromotion = nullptr;
};

}  // namespace farshore
