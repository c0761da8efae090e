#pragma once

#include "core/prelude.hpp"

namespace farshore {

// What the guest at a counter says: a complaint, or how much they have bought.
class prefab_dialogueBalloon : public Component {
 public:
  static Element build();

  // With `isClerk` the complaint is about the empty shelves, without it about the missing clerk.
  void set_dialogueBalloon_noClerk_orNoItem(bool isClerk, bool isItem, float balloonContinueTime);
  void set_dialogueBalloon_buyingItemReaction(float balloonContinueTime, int _Amount, int itemID);
  // The same, with no pop-in.
  void On_DialogueBalloon_changeDistrict_noClerk_orNoItem(bool isClerk, bool isItem,
                                                          float balloonContinueTime);
  void On_DialogueBalloon_changeDistrict_buyingItemReaction(float balloonContinueTime, int _Amount,
                                                            int itemID);
  void Off_DialogueBalloon_changeDistrict();

 protected:
  void onCreated() override;

 private:
  void stayFor(float seconds);
  void popUp();
  void endBalloon();

  Label* text_balloon = nullptr;
  Node* pannel_itemBuyReaction = nullptr;
  Label* text_itemAmount = nullptr;
  Image* image_Item = nullptr;
  int noItemLineCount = 0;
  int noClerkLineCount = 0;
};

}  // namespace farshore
