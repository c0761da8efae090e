#pragma once

#include <string>

#include "core/prelude.hpp"

namespace farshore {

class ItemOrderSheetManager;

// The order sheet's second page: the item's price in all three markets, open or not. The player
// must pick one to go on; the pick changes no price.
class ChoiceKingdomComponent : public Component {
 public:
  static Element build(ItemOrderSheetManager& sheet);

  void set_KindomButtonSlect(tKingdomTribe t_SelectKingdom);

 protected:
  void onCreated() override;
  void onShown() override;

 private:
  void set_Localize();
  void set_ItemKindomCost();
  void reset_KingdomButtonColors();

  int i_itemID = 0;
  Button* RightButton = nullptr;
  Image* Image_Button_Human = nullptr;
  Image* Image_Button_Elf = nullptr;
  Image* Image_Button_Orc = nullptr;
  Image* Image_rightBtn = nullptr;
  OrderedMap<tKingdomTribe, Image*> dic_KingdomButton;
  Label* Text_btnHumanMarketValue = nullptr;
  Label* text_btnElfMarketValue = nullptr;
  Label* text_btnOrcMarketValue = nullptr;
  OrderedMap<tKingdomTribe, Label*> dic_KingdomMarketValue;
  Label* Text_categoryName = nullptr;
  Label* Text_btnHumanKingdom = nullptr;
  Label* text_btnElfKingdom = nullptr;
  Label* text_btnOrcKingdom = nullptr;
  Label* text_btnLeft = nullptr;
  std::string text_NextPage;
  std::string text_ComfirmPurchase;
  Label* text_btnRight = nullptr;
  OrderedMap<tKingdomTribe, Node*> pickedMarks;
};

}  // namespace farshore
