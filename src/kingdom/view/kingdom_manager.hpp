#pragma once

#include <vector>

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"

namespace farshore {

class kingdomComponent;
class thiefComponent;

// Makes one simulation for each kingdom, and is the door through which the rest of the game reaches
// them: paging, news from the data components, the thief, and the pause of all motion.
class KingdomManager : public ObjectSingleton<KingdomManager> {
 public:
  static constexpr int kPageForward = 0;  // Any other side pages back.
  static constexpr int kPageBack = 1;
  static constexpr int kNoDistrict = -1;

  static Element build();

  // The district now shown. Paging towards a closed one offers its visa and gives kNoDistrict.
  int swtich_District(tKingdomTribe t_KingdomTribe, int btnSide);

  void update_WorkingClerk(tKingdomTribe t_kingdomTribe, int districNum, int storeID);
  void update_unlock_store(tKingdomTribe t_kingdomTribe, int districNum, int storeID);
  void update_StoreLv(tKingdomTribe t_kingdomTribe, int districtNum, int storeID);
  void update_unlock_Kingdom(tKingdomTribe t_kingdomTribe, int districtNum);
  void set_SalesItemSpriteAllStore(tKingdomTribe t_kingdomTribe, int itemID);
  void set_inActiveAllSalesItemSprite(tKingdomTribe t_kingdomTribe);
  // Keeps a facility's level-up effect for the next resume. `nowLv` is its level before the raise.
  void update_KingdomBG(tKingdomTribe t_kingdomTribe, int districtNum, tKingdomProp t_KingdomProp,
                        int nowLv);

  void active_Thief();
  // No toggle: it follows the pause flag, which the caller has just set.
  void switch_Pause();
  void check_PeopleSpeed();

  OrderedMap<tKingdomTribe, kingdomComponent*> dic_KingdomComponent;
  OrderedMap<tKingdomTribe, int> dic_NowViewKingdomDistrictNum;

 protected:
  // The speed-up also ends on other screens, and only a shown manager can be found.
  void onCreated() override { FindInstance(); }
  void onStarted() override { set_Kingdoms(); }

 private:
  struct class_upgradeKingdomBG {
    tKingdomTribe t_KingdomTribe;
    int districtNum;
    OrderedMap<tKingdomProp, int> dic_KingdomPropLv;
  };

  void set_Kingdoms();
  void check_PropLvUpReserv();

  std::function<Element()> prefab_kingdomComponent;
  thiefComponent* com_Thief = nullptr;
  std::vector<class_upgradeKingdomBG> prop_UpgradeReserve;
};

}  // namespace farshore
