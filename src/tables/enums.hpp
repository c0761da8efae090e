// The enums that tables, saves and screens share. Tables and saves hold a member by its name, and
// several texts are looked up by its number: never rename or reorder one.
#pragma once

#include <array>
#include <boost/describe/enum.hpp>

namespace farshore {

// Kingdoms and guests.
BOOST_DEFINE_ENUM_CLASS(tKingdomTribe, commun, human, elf, orc, farshore)
// Those that have a town and a market, in the order that every screen and save lists them.
inline constexpr std::array kKingdoms{tKingdomTribe::human, tKingdomTribe::elf, tKingdomTribe::orc};
BOOST_DEFINE_ENUM_CLASS(tActiveCheck, Lock, unlock, inactive)
BOOST_DEFINE_ENUM_CLASS(tKingdomProp, landscape, floor, fence, kindSign, lamp, landMark, Max)
BOOST_DEFINE_ENUM_CLASS(tDialogueBalloon, none, noClerk, noItem, buyItem, coolTrade)

// Currencies, goods and prices.
BOOST_DEFINE_ENUM_CLASS(tGoods, coin, dia, storage, exp, epicCommonConnectionCard,
                        epicHumanConnectionCard, epicElfConnectionCard, epicOrcConnectionCard,
                        accumulateTime, dormitory, flower, none)
BOOST_DEFINE_ENUM_CLASS(tItemPanelType, item, license, humanVisa, elfVisa, orcVisa, FarshoreRelic,
                        MythRelic, MythRelicLicense, Expiration, inActive)
BOOST_DEFINE_ENUM_CLASS(tItemCategory, potion, weapon, equipment, food, scroll, license, visa, none)
BOOST_DEFINE_ENUM_CLASS(tMajorClass, commun, worrior, magician, archer, x)
BOOST_DEFINE_ENUM_CLASS(tMaterial, water, elokOak, barley, steel, silver, fabric, paper,
                        griffinMilk, griffinLeather, griffinOil, satyrGrape, magicStone, none)
BOOST_DEFINE_ENUM_CLASS(tBuff, buyAmount, tradeSpeed, coolLuck, diaTip, none)
BOOST_DEFINE_ENUM_CLASS(tFluctuationScenario, baseScenario, Scenario0, Scenario1, Scenario2,
                        Scenario3, ScenarioChaos)

// Clerks. The best grade comes first: a promotion lowers the number by one.
BOOST_DEFINE_ENUM_CLASS(tClerkGrade, Myth, legend, uniqueP, unique, epicP, epic, rareP, rare,
                        normalP, normal, none)
BOOST_DEFINE_ENUM_CLASS(tMaterialClerkGrade, Myth, legend, uniqueP, unique, epicP, epic, rareP,
                        rare, normalP, normal, none)
BOOST_DEFINE_ENUM_CLASS(tClerkMaxPromotionGrade, Myth, legend, uniqueP, unique, epicP, epic, rareP,
                        rare, normalP, normal, none)
BOOST_DEFINE_ENUM_CLASS(tPromotionCondition, none, sameChatacter, sameTribe)

// Quests, stories and mail.
BOOST_DEFINE_ENUM_CLASS(tQuestStyle, oneTime, longTime, Infinity)
BOOST_DEFINE_ENUM_CLASS(tCalculProgress, tAddition, tSubtraction, tMultiply, tAddAccumulate,
                        tSquare, none)
BOOST_DEFINE_ENUM_CLASS(tStoryType, start, middle, end)
BOOST_DEFINE_ENUM_CLASS(tMail, IAP, GODSAID)

// The shop.
BOOST_DEFINE_ENUM_CLASS(tInAppCategory, StarterPack, SpecialPack, NormalPack, OnedayPack, WeekPack,
                        None)
BOOST_DEFINE_ENUM_CLASS(tInAppGoodsCategory, coin, dia, exp, epicCommonConnectionCard,
                        epicHumanConnectionCard, epicElfConnectionCard, epicOrcConnectionCard,
                        noRewardAds, Character, bountyScaleFour, flower, noRewardTodaysGift, none)
BOOST_DEFINE_ENUM_CLASS(adRewardCategory, autoReward, WorldTimeSpeedUp, TodaysGift,
                        ExtendedExpiration)

// Time. The units are seconds (cho), minutes (bun) and hours (sigan).
BOOST_DEFINE_ENUM_CLASS(tTimerCategory, WorldSpeedTimer)
BOOST_DEFINE_ENUM_CLASS(tCalculTime, cho, bun, sigan, none)

// Preferences. A member's name is the stored key, and its prefix tells the value's type.
BOOST_DEFINE_ENUM_CLASS(tPlayerPrefs, b_BeforeLogin, i_VevurLanguge, f_bgmVolume, f_seVolume,
                        b_SeeThiefPage, b_SeeDayEndPage, s_NickName, s_LoadKey, b_ReviewPopup)
BOOST_DEFINE_ENUM_CLASS(tOfIndex, t_Float, t_Int, t_String, t_Bool)

// The interface.
BOOST_DEFINE_ENUM_CLASS(tSoundEffect, btnMainCatecory, btnMiniCategory, arlert, btnUiSelect,
                        btnBack, promotion, autoReward, coinUpdate, cool)
BOOST_DEFINE_ENUM_CLASS(tExclamation, FixedUi_OfficeBtn, Office_LongDayBtn, FixedUi_MailBtn)
BOOST_DEFINE_ENUM_CLASS(tUiCategory, option, tTribeKingdom, date, itemMajorClass, itemMaterial,
                        itemCategory, informationGroup, Dialogue_guest_noClerk_line,
                        Dialogue_guest_noItem_line, Dialogue_guest_failPersuade, alertMessage,
                        localize_Commun, ui_Fixed, ui_KingdomInfo, ui_ItemOrderSheet,
                        ui1_Clerk_clerkInfo, ui1_Clerk, ui2_WholeSaleStore, ui2_WholeSaleStoreSlot,
                        ui3_SalesCategory, ui3_PersuadingBar, ui3_Storage, ui3_StorageItemSlot,
                        ui3_ItemDisplayStandSlot, ui3_KingdomInfo, ui4_OfficeReport,
                        ui4_OfficeResearch, ui4_OfficeOnedayQuest, ui4_OfficeLongQuest,
                        ui4_OfficeQuestSlot, ui5_Shop, ui5_ShopSlotName, ui3_EndDay,
                        thiefArrestPage, QuestAlarmPopup, uiRanking, none)

}  // namespace farshore
