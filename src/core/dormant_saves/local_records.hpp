/*
 * Defines plain structs for saving and, after each one, describes its members to Boost.Describe,
 * so that generic code can walk them by name. Class_LocalSaveSystem and Class_LocalSaveSales
 * gather some of the smaller records in lists. Their initialize methods fill them from live data,
 * while the static `of` functions convert a single entry.
 */
#pragma once

// The short-key records of the encrypted local save. The running game builds none of them.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/shared_records.hpp"

namespace farshore {

// Declarations are enough here, since this header only takes these types by reference; the
// conversions need the full definitions.
struct class_itemCostDataForm;
struct class_StorageItemForm;

// A good's price history in one market, oldest first, and its scenario.
struct class_saveItemCostData {
  std::vector<std::string> lCD;
  // The scenario enum's integer value, so renumbering that enum would change the meaning of
  // records already written.
  int iTfs = 0;

  static class_saveItemCostData of(const class_itemCostDataForm& price);
};
// The empty parentheses are the list of bases, and the second pair lists the members. A member
// left out of it is invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(class_saveItemCostData, (), (lCD, iTfs))

struct class_saveStorageForm {
  int i_StorageID = 0;
  int i_ItemID = 0;
  // Text made from the entry's big integer cost, which may not fit a built-in number.
  std::string s_BuyCost;
  std::uint64_t i_ProductAmount = 0;
  int i_ExpirationDate = 0;

  static class_saveStorageForm of(const class_StorageItemForm& entry);
};
BOOST_DESCRIBE_STRUCT(class_saveStorageForm, (),
                      (i_StorageID, i_ItemID, s_BuyCost, i_ProductAmount, i_ExpirationDate))

// A tribe's present story event.
struct class_StorySave {
  // The tKingdomTribe value as an integer.
  int iTK = 0;
  std::string sID;
};
BOOST_DESCRIBE_STRUCT(class_StorySave, (), (iTK, sID))

// A piece of news: its day, tribe and id.
struct class_SaveNews {
  std::uint64_t nD = 0;
  int iTK = 0;
  std::string nID;
};
BOOST_DESCRIBE_STRUCT(class_SaveNews, (), (nD, iTK, nID))

struct class_TutorialCheck {
  int int_tUiCategory = 0;
  bool isTutorialEnd = false;
};
BOOST_DESCRIBE_STRUCT(class_TutorialCheck, (), (int_tUiCategory, isTutorialEnd))

struct class_StoreDataSaveForm {
  int lN = 0;
  int iAC = 0;
  int sL = 0;
};
BOOST_DESCRIBE_STRUCT(class_StoreDataSaveForm, (), (lN, iAC, sL))

struct class_InfoCheckData {
  bool isRead = false;
};
BOOST_DESCRIBE_STRUCT(class_InfoCheckData, (), (isRead))

struct class_AcuumulateSeconds {
  int int_tAccumlteEnum = 0;
  double AccumulateSec = 0;
  double LimitSec = 0;
};
BOOST_DESCRIBE_STRUCT(class_AcuumulateSeconds, (), (int_tAccumlteEnum, AccumulateSec, LimitSec))

struct Class_LocalSaveSystem {
  bool AllTutorialEnd = false;
  // Emptied by initialize_TutorialCheckToList, which carries over only the overall flag.
  std::vector<class_TutorialCheck> list_TutorialPartEnd;

  void initialize_TutorialCheckToList();
};
BOOST_DESCRIBE_STRUCT(Class_LocalSaveSystem, (), (AllTutorialEnd, list_TutorialPartEnd))

// The three price lists run beside `itemIDs`.
struct Class_LocalSaveSales {
  // Fixes the order of the price lists: the good itemIDs[3] has its elf prices in elf_ItemCost[3].
  // Any change to the ids must therefore rebuild all three lists.
  std::vector<int> itemIDs;
  std::vector<class_saveItemCostData> human_ItemCost;
  std::vector<class_saveItemCostData> elf_ItemCost;
  std::vector<class_saveItemCostData> orc_ItemCost;
  std::vector<class_StorySave> list_StorySave;
  std::vector<class_SaveNews> List_NewsSave;

  void initialize_SaveItemCostDatas(
      const OrderedMap<tKingdomTribe, OrderedMap<int, class_itemCostDataForm>>& dic_ItemCostDatas);
  void initialize_SaveStoryEvent(const OrderedMap<tKingdomTribe, std::string>& dic_StoryEvent,
                                 int storyCount);
  void initialize_NewsRecord(const std::vector<class_NewsRecord>& newRecord);
};
BOOST_DESCRIBE_STRUCT(Class_LocalSaveSales, (),
                      (itemIDs, human_ItemCost, elf_ItemCost, orc_ItemCost, list_StorySave,
                       List_NewsSave))

}  // namespace farshore
