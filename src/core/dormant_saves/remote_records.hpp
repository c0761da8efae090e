/*
 * Defines the nested records of a remote save as plain structs with default values, each described
 * to Boost.Describe so that generic code can walk its members by name. Three records stand at the
 * top: fbClass_UserSaveData, fbClass_UserClerk and fbClass_UserDistrictData. The others are held
 * inside them, directly or a level further down.
 */
#pragma once

// The records of a save kept as a remote document, in which a field's name is its key. The running
// game builds none of them.

#include <array>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.hpp"

namespace farshore {

struct fbClass_StaffDataForm {
  bool isWorking = false;
  int clerkID = 0;
};
// The member list must be kept in step with the struct. Renaming a member here and in the struct
// also changes its key, so documents written before would no longer match it.
BOOST_DESCRIBE_STRUCT(fbClass_StaffDataForm, (), (isWorking, clerkID))

struct fbClass_Store {
  int storeNum = 0;
  int storeID = 0;
  int iAC = 0;
  int sL = 0;
  // There are always two places, and both start out empty. An empty place is not the same as one
  // holding a default entry with clerkID 0.
  std::array<std::optional<fbClass_StaffDataForm>, 2> wCdID;
  std::vector<int> list_FSrelic;
};
BOOST_DESCRIBE_STRUCT(fbClass_Store, (), (storeNum, storeID, iAC, sL, wCdID, list_FSrelic))

struct fbClass_Storage {
  // These five fields have the names and types of those in class_saveStorageForm, the entry of the
  // local save.
  int i_StorageID = 0;
  int i_ItemID = 0;
  std::string s_BuyCost;
  std::uint64_t i_ProductAmount = 0;
  int i_ExpirationDate = 0;
};
BOOST_DESCRIBE_STRUCT(fbClass_Storage, (),
                      (i_StorageID, i_ItemID, s_BuyCost, i_ProductAmount, i_ExpirationDate))

struct fbClass_FSrelic {
  int itemID = 0;
  // The amount belongs to the itemID beside it. The records are kept in a plain vector, which does
  // not itself stop two of them from naming the same item.
  int i_HaveAmount = 0;
};
BOOST_DESCRIBE_STRUCT(fbClass_FSrelic, (), (itemID, i_HaveAmount))

struct fbClass_myClerk {
  int dID = 0;
  int bID = 0;
  int pG = 0;
  int iKT = 0;
};
BOOST_DESCRIBE_STRUCT(fbClass_myClerk, (), (dID, bID, pG, iKT))

struct fbClass_UserClerk {
  int ClerkIdAccumulator = 0;
  std::vector<int> CollectionClerk;
  std::vector<fbClass_myClerk> MyClerk;
};
BOOST_DESCRIBE_STRUCT(fbClass_UserClerk, (), (ClerkIdAccumulator, CollectionClerk, MyClerk))

// A kingdom's tribe and state, whether its stand shows goods, and their storage id.
struct class_KindomSaveData {
  int iKT = 0;
  int iACE = 0;
  bool iD = false;
  int sID = 0;
};
BOOST_DESCRIBE_STRUCT(class_KindomSaveData, (), (iKT, iACE, iD, sID))

// A facility and its level.
struct class_kingdomPropLv {
  int iPE = 0;
  int pLv = 0;
};
BOOST_DESCRIBE_STRUCT(class_kingdomPropLv, (), (iPE, pLv))

struct class_DistricSave {
  int KingdomTribeNum = 0;
  bool isDistricOpen = false;
  // One entry for each facility, so a district's levels are found by searching the list and not by
  // a fixed position.
  std::vector<class_kingdomPropLv> list_propLv;
};
BOOST_DESCRIBE_STRUCT(class_DistricSave, (), (KingdomTribeNum, isDistricOpen, list_propLv))

struct fbClass_UserDistrictData : Component {
  // The struct derives from Component, but its description names no base, so only this list is
  // visible to code that walks it.
  std::vector<class_DistricSave> District;
};
BOOST_DESCRIBE_STRUCT(fbClass_UserDistrictData, (), (District))

struct class_SaveInAppEndTime {
  int iIC = 0;
  // Kept as text, so it has to be parsed before it can be compared with a clock.
  std::string EndTime;
};
BOOST_DESCRIBE_STRUCT(class_SaveInAppEndTime, (), (iIC, EndTime))

struct class_SaveInAppPurchasCount {
  int iIC = 0;
  bool isLPcount = false;
  int rNPL = 0;
  bool iP = false;
};
BOOST_DESCRIBE_STRUCT(class_SaveInAppPurchasCount, (), (iIC, isLPcount, rNPL, iP))

struct class_ResearchSave {
  int iRT = 0;
  int iRL = 0;
};
BOOST_DESCRIBE_STRUCT(class_ResearchSave, (), (iRT, iRL))

struct class_QuestSaveForm {
  int qID = 0;
  bool qIsNowActive = false;
  int qC = 0;
  int qL = 0;
  bool QA = false;
  std::string AQI;
};
BOOST_DESCRIBE_STRUCT(class_QuestSaveForm, (), (qID, qIsNowActive, qC, qL, QA, AQI))

struct class_AutoRewardSave {
  int iRT = 0;
  std::string IDT;
  float GAI = 0;
};
BOOST_DESCRIBE_STRUCT(class_AutoRewardSave, (), (iRT, IDT, GAI))

struct fbClass_UserSaveData {
  std::string NickName;
  int LicenseLv = 0;
  bool NoAds = false;
  bool BountyScale = false;
  // std::vector<bool> packs its flags and hands out proxies, so an element cannot be bound to a
  // bool reference.
  std::vector<bool> InfomationRead;
  std::vector<fbClass_Store> Store;
  std::vector<class_KindomSaveData> Kingdom;
  std::vector<class_SaveInAppEndTime> CategoryEndTimeInApp;
  std::vector<class_SaveInAppPurchasCount> InAppBuyCount;
  std::vector<class_ResearchSave> Research;
  std::string EndtimeOnedayQuest;
  std::vector<class_QuestSaveForm> LongdayQuest;
  std::string BestRecords;
  std::uint64_t BestRecordsDay = 0;
  bool MythRelicLicense = false;
  // Text, because the wallet's gold is a BigInt and can outgrow the built-in integers.
  std::string GoldCoin;
  std::string YesterdayBuyMoney;
  // A float holds whole numbers exactly only up to 16,777,216; beyond that, neighbouring amounts
  // can merge.
  float BlueDia = 0;
  int Flower = 0;
  std::uint64_t MorvastelDate = 0;
  int storageID_AccumulateCount = 0;
  std::vector<fbClass_Storage> StorageItem;
  std::vector<fbClass_FSrelic> FSrelicItem;
  std::vector<class_AutoRewardSave> AutoReward;
};
// Lists all 24 members of the struct. A new field compiles without being added here, but would
// then be missing from whatever is built from the description.
BOOST_DESCRIBE_STRUCT(fbClass_UserSaveData, (),
                      (NickName, LicenseLv, NoAds, BountyScale, InfomationRead, Store, Kingdom,
                       CategoryEndTimeInApp, InAppBuyCount, Research, EndtimeOnedayQuest,
                       LongdayQuest, BestRecords, BestRecordsDay, MythRelicLicense, GoldCoin,
                       YesterdayBuyMoney, BlueDia, Flower, MorvastelDate, storageID_AccumulateCount,
                       StorageItem, FSrelicItem, AutoReward))

}  // namespace farshore
