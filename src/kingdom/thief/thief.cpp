/*
 * Builds the thief and runs one walk of his, which ends either at the destination or with a tap.
 * Reaching the destination just hides him. A tap opens the wanted page or pays the bounty at once,
 * depending on a preference, and then plays the arrest reaction.
 */
#include "kingdom/thief/thief.hpp"

#include <utility>

#include "core/data/player_prefs.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "economy/trading_day/sales_manager.hpp"
#include "kingdom/view/street.hpp"
#include "platform/ui/box_collider.hpp"

namespace farshore {

Element thiefControler::build() {
  Scripted<thiefControler> self("Thief");
  Builder body(*self, 3);
  const Sprite foot = loadSprite("Sprite/Thief/foot");
  body.foot(5, foot);
  body.foot(-5, foot);
  body.trunk("Body", loadSprite("Sprite/Thief/body"));

  // Larger than he is: he is a small target, and a moving one.
  auto& collider = self.node().add<BoxCollider>(street::extent(80, 84), street::offset(0, -28));
  collider.order = street::kThiefTap;
  collider.onPointerDown = self.call(&thiefControler::arrest);
  return self.hidden();
}

void thiefControler::set_WalkingDestination(Vec2 v3_StartPosition, Vec2 v3_DestinationPosition,
                                            float walkingDuration) {
  // The same thief is used for every walk, so the mark of the last arrest must be cleared or he
  // could not be tapped again.
  isTouch = false;
  setWalking(true);
  walk(v3_StartPosition, v3_DestinationPosition, walkingDuration).onComplete([this] {
    end_Active_Noreaction();
  });
}

void thiefControler::arrest() {
  // Sets the mark and reads its old value in one step, so a second press in the same walk pays
  // nothing.
  if (std::exchange(isTouch, true)) return;
  if (playerPrefsManager::Instance().get_PlayerPrefs_Bool(tPlayerPrefs::b_SeeThiefPage)) {
    UI_SalesCategoryManager::Instance().swtich_thiefWantedPage();
  } else {
    hub().startingVariableIndexData->add_ThiefReward_GoldCoin();
  }
  end_Active();
  playEffect(tSoundEffect::coinUpdate);
}

void thiefControler::end_Active() {
  // The reaction needs the spot where he was caught, so it is read before he is stopped and
  // hidden.
  UI_SalesCategoryManager::Instance().active_Reaction_ArrestThief(node().worldPosition());
  end_Active_Noreaction();
}

void thiefControler::end_Active_Noreaction() {
  stopMoving();
  hide();
}

}  // namespace farshore
