#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/prelude.hpp"

namespace farshore {

class DisplayItemSlot;
struct class_Return_BuyItemResult;

// Holds the three display stands, one above the other, and passes each order on to the stand of its
// kingdom.
class UI_DisplayStandComponent : public Component {
 public:
  static Element build();

  OrderedMap<tKingdomTribe, DisplayItemSlot*> dic_DisplayStandSlot;

  void initialize_DispalyStand();

  void update_displayItemAmount(int storageID);
  void update_displayItemCost();
  void update_Active_ItemDisplaySlot(tKingdomTribe tribe);
  void update_ExpirationDate(tKingdomTribe tribe);
  // Stops every stand that shows the entry.
  void set_StopItemDisplaying(int storageID);
  // Empties the view of a stand whose entry was disposed of.
  void set_StopItemDisplaying(tKingdomTribe tribe);
  void set_DisplayStand_forItemDIsplay(tKingdomTribe tribe, int storageID);
  void active_VisaBuyPannel(tKingdomTribe tribe);
  void set_News(tKingdomTribe t_kingdomTribe, const std::string& newsID);

  // The display choice: an entry picked in storage waits for the player to pick its stand.
  void check_DisplayStand_ForDisplayingItem(int storageID);
  void Clear_DisplayStand_WaitingDisplay();
  void on_KindomInfoBtn();
  void off_KindomInfoBtn();

  // The bars and balloons over a kingdom's stores.
  void set_InteractionElementPosition(tKingdomTribe tribe,
                                      const std::vector<Vec2>& v3a_storeStartPoints);
  void set_activePersuadingBar(tKingdomTribe tribe, int lineNum, bool b_CoolTrade,
                               float persuadingSec);
  void Off_PersuadingBar_changeDistrict(tKingdomTribe tribe, int lineNum);
  void On_PersuadingBar_changeDistrict(tKingdomTribe tribe, int lineNum, bool b_CoolTrade,
                                       float MaxSec, float remainPersuadingSec);
  void set_dialogueBalloon_noClerk_orNoItem(tKingdomTribe tribe, int lineNum, bool isClerk,
                                            bool isItem, float balloonContinueTime);
  void set_dialogueBalloon_buyingItemReaction(tKingdomTribe tribe, int lineNum,
                                              float balloonContinueTime, int amount, int itemID);
  void Off_DialogueBalloon_changeDistrict(tKingdomTribe tribe, int lineNum);
  void On_DialogueBalloon_changeDistrict_buyingItemReaction(tKingdomTribe tribe, int lineNum,
                                                            float balloonContinueTime, int amount,
                                                            int itemID);
  void On_DialogueBalloon_changeDistrict_noClerk_orNoItem(tKingdomTribe tribe, int lineNum,
                                                          bool isClerk, bool isItem,
                                                          float balloonContinueTime);
  void set_MakingGoodsBalloon(tKingdomTribe tribe, int lineID,
                              const class_Return_BuyItemResult& retrun_BuyItemResult);
  void off_GoodsBalloon_DistrictChange(tKingdomTribe tribe);

 protected:
  void onShown() override;
  void onStarted() override;

 private:
  DisplayItemSlot& stand(tKingdomTribe tribe) const { return *dic_DisplayStandSlot.at(tribe); }

  std::array<DisplayItemSlot*, 3> go_itemSlot{};
  bool isInitialize = false;
};

}  // namespace farshore
