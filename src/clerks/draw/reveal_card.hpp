#pragma once

#include <optional>

#include "core/prelude.hpp"

namespace platform {
class ParticleBurst;
}

namespace farshore {

class ClerkGachaResultScene;

// The face of a drawn clerk's card.
class ClerkGacha_Front : public Component {
 public:
  static Element build(float zoom);

  // Returns the identity's birth grade.
  tClerkGrade set_FrontIcon(int birth_ID);

 private:
  Image* Grade_BaseImage = nullptr;
  Image* Grade_Emblem = nullptr;
  Image* Tribe_Image = nullptr;
  Image* Character_Image = nullptr;
  Label* text_Name = nullptr;
};

// One card of a draw. It is dealt face down and turns over when asked; an epic clerk's card first
// trembles and gathers light, and then bursts open.
class ClerkGachaIcon : public Component {
 public:
  static Element build(float zoom);
  // The card's light is placed apart, so that it can shine from behind its neighbours too.
  Element buildLight(float zoom);

  void set_FrontICon(int birthID);
  // Turns the card over; once it lies face up, the page's chain goes on at `chainNum`.
  void set_ChainOpen(int chainNum);
  // Turns the card over, unless it has begun to, and starts no chain.
  void set_OnlyOneOpen();

 protected:
  void onCreated() override;
  void onShown() override;
  void onHidden() override;

 private:
  void IconOpenMotion_byGrade();
  void turnOver(float delay);
  Tween light(Color color, float seconds);
  void tremble();
  void Do_ParticleReaction();
  void Call_nextChain();
  bool isEpic() const { return t_ClerkGrade == tClerkGrade::epic; }

  Node* body = nullptr;  // Both sides.
  Image* Back_Icon = nullptr;
  ClerkGacha_Front* Front_Icon = nullptr;
  Image* glow = nullptr;
  Node* rays = nullptr;
  ParticleBurst* particle_Epic = nullptr;
  ClerkGachaResultScene* parentCom_ClerkGachaResultScene = nullptr;
  std::optional<int> chainNum;
  tClerkGrade t_ClerkGrade = tClerkGrade::none;
  tKingdomTribe tribe = tKingdomTribe::commun;
  bool isIconOpen = false;
};

}  // namespace farshore
