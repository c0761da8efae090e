/*
 * Declares a page whose cards are entries of a fixed array, each pairing a kind of goods with a
 * tribe and holding pointers to its own widgets.
 */
#pragma once

#include <array>

#include "core/prelude.hpp"

namespace farshore {

// The page where connection cards are traded for an epic clerk.
class epicGachaComponent : public Component {
 public:
  static Element build();

  // Takes a tGoods value as an int.
  void btnClick_EpicClerkGacha(int tGoodsNum);
  void set_Update();

 protected:
  void onCreated() override;
  void onShown() override { set_Update(); }

 private:
  // list_EpicCard fills this by position, so t_Card and tribe must stay the first two members, in
  // this order.
  struct class_EpicCard {
    tGoods t_Card;
    tKingdomTribe tribe;
    Label* Text_tGoodsInex = nullptr;
    Image* image_EpicCard = nullptr;
    Image* image_Progress = nullptr;
    Node* btn_EpicCard = nullptr;

    Element build(const Action& draw);
    void initializeCard() const;
  };

  // The cards stand on the page in this order.
  std::array<class_EpicCard, 4> list_EpicCard{
      {{tGoods::epicCommonConnectionCard, tKingdomTribe::commun},
       {tGoods::epicHumanConnectionCard, tKingdomTribe::human},
       {tGoods::epicElfConnectionCard, tKingdomTribe::elf},
       {tGoods::epicOrcConnectionCard, tKingdomTribe::orc}}};
  Label* Text_Head = nullptr;
};

}  // namespace farshore
