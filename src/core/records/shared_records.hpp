#pragma once

// Plain records that one part of the game hands to another.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/records/save_forms.hpp"

namespace farshore {

// What one sale brought in.
struct class_Return_BuyItemResult {
  std::string s_moneyValue = {};
  float f_diaValue = 0;
  int i_buyAmount = 0;

  void set_Info(std::string moneyValue, float diaValue, int buyAmount) {
    *this = {std::move(moneyValue), diaValue, buyAmount};
  }
};

// A clerk used up by a promotion: their own key, and their identity.
struct class_RetiredClerk {
  int accumulatedID = 0;
  int BirthID = 0;
};

// A store that lost a clerk to a promotion.
struct class_returnRetiredClerk {
  int storeID = 0;
  int retiredBirthID = 0;
};

struct class_ItemBuff {
  tBuff t_Buff = tBuff::buyAmount;
  float buffIndex = 0;
};

// A Farshore relic of the catalogue. Its id is the key that it is kept under.
struct class_FarshoreRelic_infoDataForm {
  tItemPanelType t_ItemCategory = tItemPanelType::item;
  std::string s_Name = {};
  std::string s_Explanation = {};
  int flowerCost = 0;
  std::vector<class_ItemBuff> list_Buff = {};
};

// How many relics of one kind the player owns, and how many of them stand in stores.
struct class_FSrelic_userHave {
  int i_HaveAmount = 0;
  int i_UseAmount = 0;
};

struct class_StoryEventResult {
  tKingdomTribe t_KindomTribe = tKingdomTribe::commun;
  bool isStoryEventUpdate = false;
  std::string storyEventID = {};
};

struct class_Notice {
  int noticeNum = 0;
  bool bReadForVersion = false;  // Shown only in the version that its row names.
  bool bReadCheck = false;
};
BOOST_DESCRIBE_STRUCT(class_Notice, (), (noticeNum, bReadForVersion, bReadCheck))

struct class_NoticeContext {
  std::string sSendTo = {};  // The sender.
  std::string sMailContext = {};
};

struct class_NewsRecord {
  std::uint64_t newsDate = 0;
  tKingdomTribe t_kingdomTribe = tKingdomTribe::commun;
  std::string newsID = {};
};
BOOST_DESCRIBE_STRUCT(class_NewsRecord, (), (newsDate, t_kingdomTribe, newsID))

struct class_TutorialData {
  tUiCategory tPreReadTutorial = tUiCategory::option;  // To be finished first, unless `none`.
  std::vector<std::string> list_TutroalContent = {};
};

// The scene's token for the enums of tables/enums.hpp.
class enumParty : public Component {};

}  // namespace farshore
