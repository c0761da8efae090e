#pragma once

#include <vector>

#include "core/prelude.hpp"

namespace farshore {

class persuadingBarSlot;
class prefab_dialogueBalloon;
class prefab_makeGoods;
struct class_Return_BuyItemResult;

// The bars and balloons over one kingdom's stores: a set for each plot, named by its line number.
class interactionControler : public Component {
 public:
  // A floating layer that covers its parent, the tribe's strip, and takes no taps. Put it last.
  static Element build();

  void initialize_InteractionComponent(tKingdomTribe t_kingdomTribe);
  // Takes the plots' points in the world.
  void set_InteractionElementPosition(const std::vector<Vec2>& v2_storePosition);

  void set_ActivePersuadingSlot(int lineNum, bool b_CoolTrade, float persuadingSec);
  void Off_PersuadingBar_changeDistrict(int lineNum);
  void On_PersuadingBar_changeDistrict(int lineNum, bool b_CoolTrade, float MaxSec,
                                       float remainPersuadingSec);

  void set_dialogueBalloon_noClerk_orNoItem(int lineNum, bool isClerk, bool isItem,
                                            float balloonContinueTime);
  void set_dialogueBalloon_buyingItemReaction(int lineNum, float balloonContinueTime, int _Amount,
                                              int itemID);
  void Off_DialogueBalloon_changeDistrict(int lineNum);
  void On_DialogueBalloon_changeDistrict_noClerk_orNoItem(int lineNum, bool isClerk, bool isItem,
                                                          float balloonContinueTime);
  void On_DialogueBalloon_changeDistrict_buyingItemReaction(int lineNum, float balloonContinueTime,
                                                            int _Amount, int itemID);

  void Set_MakeGoodsBalloon(int lineNum, const class_Return_BuyItemResult& retrun_BuyItemResult);
  void off_GoodsBalloon_DistrictChange();

 private:
  static constexpr Vec2 v2_goodsBalloonP_Revise{30, -30};  // Up and to the right of the plot.

  void addWidgetSet();
  void makeWayForBalloon(int lineNum);

  std::vector<persuadingBarSlot*> List_PersuadingBarSlot;
  std::vector<prefab_dialogueBalloon*> List_dialogueBalloon;
  std::vector<prefab_makeGoods*> list_GoodsBalloon_Money;
  std::vector<prefab_makeGoods*> list_GoodsBalloon_Dia;
  OrderedMap<int, Vec2> v2_DicStorePositions;
  std::function<Element()> prefab_persuadingBar;
  std::function<Element()> prefab_DialogueBalloon;
  std::function<Element(Vec2 offset)> prefab_MakeGoods;
};

}  // namespace farshore
