// The import forms of the tables in tables/core_and_simulation/. The game uses none of them.
#pragma once

#include "tables/dormant_import/import_holder.hpp"
#include "tables/enums.hpp"
#include "tables/row_record.hpp"
#include "tables/runtime_records.hpp"

namespace farshore::dormant_import {

// Field and accessor share one class, so their spellings must differ, and neither may match the
// enum's own name, which the class uses as a type. A blank record reads as option, member 0 of
// tUiCategory; none is the last member and has to be set.
FARSHORE_ROW_RECORD(UiLocalizeData, (tUiCategory, tuicategory, TUICATEGORY), (int, id, ID),
                    (Text, ko, Ko), (Text, en, En), (Text, jp, Jp));
using UiLocalize = ImportHolder<UiLocalizeData>;

// The same columns as UiLocalizeData without the category. A translation that was never set stays
// absent, so test Ko(), En() or Jp() before taking the string out.
FARSHORE_ROW_RECORD(mainSceneLocalizeData, (int, id, ID), (Text, ko, Ko), (Text, en, En),
                    (Text, jp, Jp));
using mainSceneLocalize = ImportHolder<mainSceneLocalizeData>;

// tMail has no member for "unset": a blank record already counts as IAP mail.
FARSHORE_ROW_RECORD(mailContentLocalizeData, (tMail, tmail, TMAIL), (int, id, ID), (Text, ko, Ko),
                    (Text, en, En), (Text, jp, Jp));
using mailContentLocalize = ImportHolder<mailContentLocalizeData>;

// The two enums are set separately and must agree. A blank record does not: it pairs
// b_BeforeLogin, whose prefix means a bool, with t_Float. The base value stays text whichever type
// is chosen.
FARSHORE_ROW_RECORD(playerPrefsListData, (tPlayerPrefs, tplayerprefs, TPLAYERPREFS),
                    (bool, randomize, Randomize), (tOfIndex, tofindex, TOFINDEX),
                    (Text, baseindex, Baseindex));
using playerPrefsList = ImportHolder<playerPrefsListData>;

using timerList = ImportHolder<timerListData>;

// Gold is text while the other amounts are ints, so it can hold a number beyond the range of an
// int and must be parsed before any arithmetic.
FARSHORE_ROW_RECORD(StartingVariableIndexData, (int, itemlicenselv, Itemlicenselv),
                    (Text, goldcoin, Goldcoin), (int, reddia, Reddia), (int, flower, Flower));
using StartingVariableIndex = ImportHolder<StartingVariableIndexData>;

// The two grade enums list the same members but are separate types, so comparing them takes a
// cast. Both start at Myth, the best grade, not at none. The float grade is one more value of its
// own, which setting tclerkgrade leaves alone.
FARSHORE_ROW_RECORD(ClerkIdentityData, (int, id, ID), (tClerkGrade, tclerkgrade, TCLERKGRADE),
                    (Text, koname, Koname), (tKingdomTribe, tkingdomtribe, TKINGDOMTRIBE),
                    (int, probability, Probability),
                    (tClerkMaxPromotionGrade, tclerkmaxpromotiongrade, TCLERKMAXPROMOTIONGRADE),
                    (float, fpersonalityspeed, Fpersonalityspeed),
                    (int, ipersonalitybuymaxamountbuff, Ipersonalitybuymaxamountbuff),
                    (float, fpersonalitylikeabilitypercentage, Fpersonalitylikeabilitypercentage),
                    (float, fpersonalitydiatip, Fpersonalitydiatip), (float, grade, Grade),
                    (Text, enname, Enname), (Text, jpname, Jpname));
using ClerkIdentity = ImportHolder<ClerkIdentityData>;

// The amount is an int between floats: passing 1.5 to Baseadditionbuyamount stores 1, while
// Basediatip keeps the fraction.
FARSHORE_ROW_RECORD(ClerkGradeAbilityData, (int, no, No), (tClerkGrade, tclerkgrade, TCLERKGRADE),
                    (float, fbasespeed, Fbasespeed), (float, fbaselikeability, Fbaselikeability),
                    (int, baseadditionbuyamount, Baseadditionbuyamount),
                    (float, basediatip, Basediatip));
using ClerkGradeAbility = ImportHolder<ClerkGradeAbilityData>;

// Both grades number their members alike, so epic is 5 in each and a cast by number keeps the
// meaning. A blank record asks for no condition and 0 units, yet both its grades read Myth.
FARSHORE_ROW_RECORD(ClerkPromotionConditionData, (int, no, No),
                    (tClerkGrade, tclerkgrade, TCLERKGRADE),
                    (tPromotionCondition, tpromotioncondition, TPROMOTIONCONDITION),
                    (tMaterialClerkGrade, tmaterialclerkgrade, TMATERIALCLERKGRADE),
                    (int, ineedunitcount, Ineedunitcount));
using ClerkPromotionCondition = ImportHolder<ClerkPromotionConditionData>;

// Neither setter touches the other's field: clearing bisworking leaves the old store number in
// place. A store number of 0 may just mean that it was never set.
FARSHORE_ROW_RECORD(ClerkSaveListData, (int, birthid, Birthid),
                    (tClerkGrade, tclerkgrade, TCLERKGRADE), (bool, bisworking, Bisworking),
                    (int, iworkingstoreid, Iworkingstoreid));
using ClerkSaveList = ImportHolder<ClerkSaveListData>;

// The accessor is Id here but ID or Iid in other records, so a template over several records
// cannot count on one spelling.
FARSHORE_ROW_RECORD(gachaCostData, (int, id, Id), (int, diacost, Diacost));
using gachaCost = ImportHolder<gachaCostData>;

// The percentage is stored as given; neither the record nor its holder checks its range or adds up
// the rows.
FARSHORE_ROW_RECORD(info_ClerkGachaPercentData, (tClerkGrade, tclerkgrade, TCLERKGRADE),
                    (float, fpercent, Fpercent));
using info_ClerkGachaPercent = ImportHolder<info_ClerkGachaPercentData>;

// A blank record is locked, since Lock is member 0, and belongs to commun, which is not one of
// kKingdoms.
FARSHORE_ROW_RECORD(KindomOpenData, (tKingdomTribe, tkingdomtribe, TKINGDOMTRIBE),
                    (tActiveCheck, tactivecheck, TACTIVECHECK), (int, districcount, Districcount));
using KindomOpen = ImportHolder<KindomOpenData>;

using KingdomTribePopulation = ImportHolder<KingdomTribePopulationData>;

// The ids are plain numbers that nothing here looks up or checks. Until set, the store reads as
// locked and its goods as coin.
FARSHORE_ROW_RECORD(StartingStoreData, (tKingdomTribe, tkingdomtribe, TKINGDOMTRIBE),
                    (int, districtnum, Districtnum), (int, iid, Iid),
                    (int, inextstoreid, Inextstoreid), (tActiveCheck, tactivecheck, TACTIVECHECK),
                    (tGoods, tgoods, TGOODS), (int, istorelvid, Istorelvid));
using StartingStore = ImportHolder<StartingStoreData>;

// No field here can be absent, so a blank record looks just like one set to commun, 0 and 0.
FARSHORE_ROW_RECORD(visaInfoData, (tKingdomTribe, tkingdomtribe, TKINGDOMTRIBE),
                    (int, districtnum, Districtnum), (int, iid, Iid));
using visaInfo = ImportHolder<visaInfoData>;

// The cost is Text despite its "i" prefix; written as "1,250,000", it needs its commas removed
// before it is a number. The smallest and largest quantity are set one by one and never compared.
FARSHORE_ROW_RECORD(StoreLvData, (tKingdomTribe, tkingdomtribe, TKINGDOMTRIBE),
                    (int, districtnum, Districtnum), (int, istorelv, Istorelv),
                    (Text, icost, Icost), (tGoods, tgoods, TGOODS),
                    (float, fstorespeed, Fstorespeed),
                    (int, istorepurchasequantitymini, Istorepurchasequantitymini),
                    (int, istorepurchasequantitymax, Istorepurchasequantitymax));
using StoreLv = ImportHolder<StoreLvData>;

// Each record is named after its table plus "Data", hence the doubled word; the alias below takes
// the table's own name. tKingdomProp also accepts Max, member 6, which comes after the six props
// and counts them.
FARSHORE_ROW_RECORD(PropDataData, (tKingdomTribe, tkingdomtribe, TKINGDOMTRIBE),
                    (tKingdomProp, tkingdomprop, TKINGDOMPROP), (int, lv, Lv),
                    (tGoods, tgoods, TGOODS), (int, startcostasstorelv, Startcostasstorelv),
                    (float, costscale, Costscale), (int, persuadepercent, Persuadepercent));
using PropData = ImportHolder<PropDataData>;

// Shares its three fields with PropDataData, but the types are unrelated: copying from one to the
// other goes field by field.
FARSHORE_ROW_RECORD(PropSaveLvData, (tKingdomTribe, tkingdomtribe, TKINGDOMTRIBE),
                    (tKingdomProp, tkingdomprop, TKINGDOMPROP), (int, lv, Lv));
using PropSaveLv = ImportHolder<PropSaveLvData>;

// The probability is an int, unlike the float of info_ClerkGachaPercentData, so a value such as
// 0.5 would be stored as 0.
FARSHORE_ROW_RECORD(lostArticleData, (tGoods, tgoods, TGOODS), (int, amount, Amount),
                    (int, probability, Probability));
using lostArticle = ImportHolder<lostArticleData>;

// The scales and the reward texts are independent here: changing a scale does not recompute a
// reward.
FARSHORE_ROW_RECORD(thiefRewardData, (int, licenselv, Licenselv), (int, adscale, Adscale),
                    (int, scale, Scale), (Text, targetlicensecost, Targetlicensecost),
                    (Text, reward, Reward), (Text, adreward, Adreward));
using thiefReward = ImportHolder<thiefRewardData>;

// All four costs are text and may be absent. The enums start at real values, so a blank record
// reads as an item of the potion category, class commun and material water; "no category" or "no
// material" has to be set as none.
FARSHORE_ROW_RECORD(ItemInfoData, (int, iid, Iid), (tItemPanelType, titempaneltype, TITEMPANELTYPE),
                    (Text, skoname, Skoname), (Text, sbasecost, Sbasecost),
                    (Text, sminimummaginotcost, Sminimummaginotcost),
                    (Text, smaxmaginotcost, Smaxmaginotcost),
                    (Text, sfluctuationbascost, Sfluctuationbascost),
                    (int, ireplacementitemid, Ireplacementitemid),
                    (int, ilicenselevel, Ilicenselevel), (int, iexpirationdate, Iexpirationdate),
                    (tItemCategory, titemcategory, TITEMCATEGORY),
                    (tMajorClass, tmajorclass, TMAJORCLASS), (tMaterial, tmaterial, TMATERIAL),
                    (Text, skoexplanation, Skoexplanation), (Text, senname, Senname),
                    (Text, senexplanation, Senexplanation), (Text, sjpname, Sjpname),
                    (Text, sjpexplanation, Sjpexplanation));
using ItemInfo = ImportHolder<ItemInfoData>;

// An amount of 0 can mean either none of the item or a field never set.
FARSHORE_ROW_RECORD(StartingItemData, (int, id, ID), (int, iitemamount, Iitemamount));
using StartingItem = ImportHolder<StartingItemData>;

using itemReward = ImportHolder<itemRewardData>;

// The digit in a scenario's name is one less than its number, because baseScenario is 0: Scenario2
// is member 3. Cast with care. The next case is text, so the type does not check that it names a
// scenario.
FARSHORE_ROW_RECORD(FluctuationScenarioData,
                    (tFluctuationScenario, tfluctuationscenario, TFLUCTUATIONSCENARIO),
                    (Text, luck, Luck), (int, ipercentage, Ipercentage),
                    (int, ifluctuationsrate, Ifluctuationsrate), (Text, nextcase, Nextcase),
                    (Text, none, None));
using FluctuationScenario = ImportHolder<FluctuationScenarioData>;

}  // namespace farshore::dormant_import
