#pragma once

#include <string>
#include <vector>

#include "clerks/promotion/small_clerk_icon.hpp"
#include "core/prelude.hpp"
#include "core/records/shared_records.hpp"
#include "platform/ui/row_pool.hpp"

namespace farshore {

// Says which store lost which clerk to a promotion.
class prefab_RetiredText : public Component {
 public:
  static Element build();

  void set_Text(int characterID, int storeID);
  static std::string check_ABC(int storeID);

 private:
  Label* text_retiredContext = nullptr;
};

// What came of an automatic promotion: the new clerks, and the posts left empty.
class com_PromotionResult : public Component {
 public:
  static Element build();

  void set_PromotionResult(const std::vector<int>& list_NewClerk,
                           const std::vector<class_returnRetiredClerk>& list_RetiredClerk);
  void btnClick_OffPannel() { hide(); }

 protected:
  void onCreated() override;

 private:
  RowPool<autoPromotionMaterialIcon> list_PromotionIcon;
  RowPool<prefab_RetiredText> list_RetiredText;
  Node* noVacancies = nullptr;
  Label* text_Title = nullptr;
  Label* text_miniTitle1 = nullptr;
  Label* text_miniTitle2 = nullptr;
};

}  // namespace farshore
