#pragma once

#include <string>
#include <vector>

#include "clerks/data/clerk_forms.hpp"
#include "core/prelude.hpp"
#include "core/records/shared_records.hpp"

namespace platform {
class SaveFile;
}

namespace farshore {

// Everything the game knows about clerks: their tables, the ones the player owns, the guide and the
// save file. An owned clerk is named by its key; its identity, or birth id, says who it is.
class ClerkDataComponent : public Component {
 public:
  static constexpr const char* FileName_ClerkSaveData = "ClerkData.es3";

  OrderedMap<int, int> dic_GachaCost;  // Diamonds, by the number of clerks drawn.
  OrderedMap<tClerkGrade, Class_Clerk_GradeAblility_DataForm> dic_Clerk_GradeAblility;
  OrderedMap<tClerkGrade, Class_Clerk_PromotionCondition_DataForm> dic_Clerk_PromotionCondition;
  OrderedMap<int, Class_Clerk_Identity_DataForm> dic_Clerk_Identity;
  OrderedMap<tClerkGrade, std::string> dic_localize_ClerkGrade;

  int dictionaryKey_intAccumulator = 0;
  OrderedMap<int, es_ClerkDataForm> dic_MyClerk;
  OrderedMap<tClerkGrade, std::vector<int>> dic_MyClerk_SortingByGrade;  // The best grade first.
  std::vector<int> list_ClerkCollectionID_ForClerkGuide;  // Every identity ever owned.

  // Derived from the owned clerks by Calculator_PromotionCondition.
  std::vector<int> list_MainClerkID_promotionPossible;
  OrderedMap<tClerkGrade, OrderedMap<int, std::vector<int>>> dic_AutoPromotionID;
  bool isAutoPromotion = false;

  void check_start_Initialize();
  void check_ReadOnlyData();

  void update_ESdata();
  void save_ClerkAndStoreSituation();

  const Class_Clerk_Identity_DataForm& identityOf(int ClerkID) const;
  bool isInGuide(int birthID) const;
  float capacity() const;
  // Negative when purchases have brought more clerks than there are places.
  int get_emptyClerkCount() const;
  int return_MythClerkCount() const;
  int return_NewCharacterKey(int accumulatedKey);
  // Purchased clerks need no free place. The purchase saves them.
  void inApp_AddNewClerk(const std::vector<int>& ClerkBirthID);
  void Load_FbClerkAcuumulateId(int Id) { dictionaryKey_intAccumulator = Id; }
  void Load_FbClerkGuide(const std::vector<int>& list_ClerkGuid);

  ClerkAbilities abilitiesAt(int birthID, tClerkGrade grade) const;
  ClerkAbilities abilitiesOf(int ClerkID) const;
  int get_Clerk_BuyAmount_byGrade(int ClerkID) const { return abilitiesOf(ClerkID).buyAmount; }
  float get_Clerk_Speed_byGrade(int ClerkID) const { return abilitiesOf(ClerkID).secondsSaved; }
  float get_Clerk_LikeAbility_byGrade(int ClerkID) const {
    return abilitiesOf(ClerkID).likeAbility;
  }
  float get_Clerk_DiaTip_byGrade(int ClerkID) const { return abilitiesOf(ClerkID).diaTip; }

  // Draws. A refused one raises its alert and changes nothing.
  void Add_and_Make_GachaData(int gachCount);
  void Add_and_Make_GachaData_OnlyEpic(int tGoodNum);
  void Save_And_MakeNewClerkData(const std::vector<int>& list_gachaResult);
  // One identity, by the weights of the table.
  int drawIdentity() const;

  // Promotion. Callers pass owned, distinct keys that satisfy the main clerk's rule.
  void Calculator_PromotionCondition();
  void calcul_PossiblePromotion() {}
  std::vector<int> return_ist_PromotionMaterialClerkID(int clerkID) const;
  // What do_AutoPromotion would merge now; the first key of each group is its main clerk.
  std::vector<std::vector<int>> autoPromotionGroups() const;
  void set_DoPromotionnData_2unit(int main_ClerkID, int sub0_ClerkID);
  void set_DoPromotionnData_3unit(int main_ClerkID, int sub0_ClerkID, int sub1_ClerkID);
  int set_DoPromotionnData_2unit_ForLoop(int main_ClerkID, int sub0_ClerkID);
  int set_DoPromotionnData_3unit_ForLoop(int main_ClerkID, int sub0_ClerkID, int sub1_ClerkID);
  void do_AutoPromotion();
  void checkID(int main, int sub1, int sub2) const;

 private:
  void read_ReadOnlyData();
  void ClerkGrade_Localize();

  void loadOrStartAfresh();
  void load_ESdata();
  void save_ESdata();
  void read_MyClerk();
  void checkLoadedClerks() const;
  void requireIdentity(int birthID) const;

  void own(int key, int birthID, tClerkGrade grade);
  int recruit(int birthID);
  void reportGuideSize() const;
  void rosterChanged();
  bool checkFreePlaces(int needed) const;

  void check_Invalid_GradeForSortingClerkGroup();
  void Calculator_autoPromotionCondition();
  void listAsRetired(const std::vector<int>& group, std::vector<class_RetiredClerk>& retired) const;
  // Returns the key of the clerk that takes the group's place.
  int merge(const std::vector<int>& group);
  void promoteByHand(const std::vector<int>& group);
  // Returns the store slots that the retired clerks leave empty.
  std::vector<class_returnRetiredClerk> settlePromotion(
      const std::vector<class_RetiredClerk>& retired);

  SaveFile* ES_ClerkData = nullptr;
  std::vector<Class_Clerk_GachaDataForm> list_Clerk_GachaPropability;
  int i_Gacha_probabilityMaxCount = 0;
  bool isStartInitialize = false;
  bool isOnlyReadData = false;
};

}  // namespace farshore
