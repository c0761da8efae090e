// The import forms of the tables in tables/progression/. The game uses none of them.
#pragma once

#include "tables/dormant_import/import_holder.hpp"
#include "tables/enums.hpp"
#include "tables/row_record.hpp"
#include "tables/runtime_records.hpp"

namespace farshore::dormant_import {

// The connected goods and the buff style are text here, where the row view has tGoods and
// tCalculProgress, so a misspelt name is not caught on assignment. They start absent, while tgoods
// starts as coin.
FARSHORE_ROW_RECORD(ResearchEntryBaseData, (int, id, ID),
                    (Text, skoresearchtitle, Skoresearchtitle), (Text, komemo, Komemo),
                    (Text, tautorewardconnectedgoods, Tautorewardconnectedgoods),
                    (int, inowlv, Inowlv), (Text, tbuffstyle, Tbuffstyle),
                    (float, fstartindex, Fstartindex), (float, flvbuffindex, Flvbuffindex),
                    (tGoods, tgoods, TGOODS), (Text, en, En), (Text, enmemo, Enmemo),
                    (Text, jp, Jp), (Text, jpmemo, Jpmemo));
using ResearchEntryBase = ImportHolder<ResearchEntryBaseData>;

// The goods are held by name as text, though the row view types them as tGoods. The unit of time
// starts at cho, seconds; none is member 3 and must be set.
FARSHORE_ROW_RECORD(autoRewardData, (Text, idtmininggoods, Idtmininggoods),
                    (tCalculTime, tcalcultime, TCALCULTIME), (bool, bislimit, Bislimit),
                    (int, iusingunit, Iusingunit));
using autoReward = ImportHolder<autoRewardData>;

// The coefficient is an int here and a float in the row view, so values do not carry over
// unchanged: 1.5 passed to Fcoefficient is kept as 1.
FARSHORE_ROW_RECORD(expFomularVariableData, (int, iexpbase, Iexpbase),
                    (int, fcoefficient, Fcoefficient));
using expFomularVariable = ImportHolder<expFomularVariableData>;

// A blank quest is a oneTime one that uses tAddition and pays in coin, as those are the members
// numbered 0. Set all three enums, even where none is meant. The start and end goals are stored
// without being compared.
FARSHORE_ROW_RECORD(LongQuestData, (int, iid, Iid), (Text, koname, Koname),
                    (bool, balwaysactive, Balwaysactive), (int, iactiveorder, Iactiveorder),
                    (bool, btitleindexabc, Btitleindexabc), (tQuestStyle, tqueststyle, TQUESTSTYLE),
                    (bool, bquestindexaccumulate, Bquestindexaccumulate),
                    (int, baseaccumulatequestindex, Baseaccumulatequestindex),
                    (int, startgoalindex, Startgoalindex), (int, endgoalindex, Endgoalindex),
                    (tCalculProgress, tcalculprogress, TCALCULPROGRESS),
                    (int, accumulateindex, Accumulateindex), (tGoods, tgoods, TGOODS),
                    (int, rewardindex, Rewardindex), (Text, enname, Enname),
                    (Text, jpname, Jpname));
using LongQuest = ImportHolder<LongQuestData>;

// LongQuestData without balwaysactive, iactiveorder and btitleindexabc. The classes are unrelated,
// but the accessors they share are spelled alike, so one template can serve both. A blank style is
// oneTime here too.
FARSHORE_ROW_RECORD(OneDayQuestData, (int, iid, Iid), (Text, koname, Koname),
                    (tQuestStyle, tqueststyle, TQUESTSTYLE),
                    (bool, bquestindexaccumulate, Bquestindexaccumulate),
                    (int, baseaccumulatequestindex, Baseaccumulatequestindex),
                    (int, startgoalindex, Startgoalindex), (int, endgoalindex, Endgoalindex),
                    (tCalculProgress, tcalculprogress, TCALCULPROGRESS),
                    (int, accumulateindex, Accumulateindex), (tGoods, tgoods, TGOODS),
                    (int, rewardindex, Rewardindex), (Text, enname, Enname),
                    (Text, jpname, Jpname));
using OneDayQuest = ImportHolder<OneDayQuestData>;

// Each buff is a name and a number of the same suffix, and the setters do not tie them together.
// An unused buff shows in its name, not in its number, since 0 is also what an unset number holds.
// The panel type starts as item; FarshoreRelic is member 5.
FARSHORE_ROW_RECORD(relicInfoData, (int, iid, Iid),
                    (tItemPanelType, titempaneltype, TITEMPANELTYPE), (Text, skoname, Skoname),
                    (int, flowercost, Flowercost), (Text, skoexplanation, Skoexplanation),
                    (Text, buff0, Buff0), (float, buffindex0, Buffindex0), (Text, buff1, Buff1),
                    (float, buffindex1, Buffindex1), (Text, buff2, Buff2),
                    (float, buffindex2, Buffindex2), (Text, senname, Senname),
                    (Text, senexplanation, Senexplanation), (Text, sjpname, Sjpname),
                    (Text, sjpexplanation, Sjpexplanation));
using relicInfo = ImportHolder<relicInfoData>;

// The panel type is an enum here but a string in the row view, so moving a value between them
// means converting the member's name. It starts as item, not as MythRelic, which is member 6. The
// cost is text, unlike the int flowercost of relicInfoData.
FARSHORE_ROW_RECORD(MythRelicInfoData, (int, iid, Iid),
                    (tItemPanelType, titempaneltype, TITEMPANELTYPE), (Text, skoname, Skoname),
                    (Text, sbasecost, Sbasecost), (tItemCategory, titemcategory, TITEMCATEGORY),
                    (tMajorClass, tmajorclass, TMAJORCLASS), (tMaterial, tmaterial, TMATERIAL),
                    (Text, skoexplanation, Skoexplanation), (Text, senname, Senname),
                    (Text, senexplanation, Senexplanation), (Text, sjpname, Sjpname),
                    (Text, sjpexplanation, Sjpexplanation));
using MythRelicInfo = ImportHolder<MythRelicInfoData>;

// A blank page counts as unread, because bisread starts as false.
FARSHORE_ROW_RECORD(infomationCheckData, (int, no, No), (Text, sexplanation, Sexplanation),
                    (bool, bisread, Bisread));
using infomationCheck = ImportHolder<infomationCheckData>;

// The earlier tutorial is text here and a tUiCategory in the row view. As text it can be absent,
// whereas the enum needs its none member to say the same.
FARSHORE_ROW_RECORD(tutorialCehckData, (tUiCategory, tuicategory, TUICATEGORY), (int, count, Count),
                    (Text, prereadtutorial, Prereadtutorial), (Text, ko, Ko), (Text, en, En),
                    (Text, jp, Jp));
using tutorialCehck = ImportHolder<tutorialCehckData>;

// The lists are arrays here, while the row view keeps each as one comma-separated string: "3,7"
// there corresponds to the two ints 3 and 7 here. An array starts empty and cannot be absent,
// unlike a Text. The getters return const references, so adding an item means copying the list,
// changing the copy and setting it back.
FARSHORE_ROW_RECORD(StoryEventData, (int, ilicenselv, Ilicenselv), (Text, storyid, Storyid),
                    (tStoryType, tstorytype, TSTORYTYPE), (TextArray, asdistractor, Asdistractor),
                    (Text, kostory, Kostory), (int, turncount, Turncount),
                    (int, fsmalluppercentage, Fsmalluppercentage),
                    (IntArray, smallupitemid, Smallupitemid),
                    (int, fbiguppercentage, Fbiguppercentage), (IntArray, bigupitemid, Bigupitemid),
                    (int, fsmalldownpercentage, Fsmalldownpercentage),
                    (IntArray, smalldownitemid, Smalldownitemid),
                    (int, fbigdownpercentage, Fbigdownpercentage),
                    (IntArray, bigdownitemid, Bigdownitemid), (Text, en, En), (Text, jp, Jp));
using StoryEvent = ImportHolder<StoryEventData>;

using InAppCategory = ImportHolder<InAppCategoryData>;

// The three goods are text here and tInAppGoodsCategory in the row view. Match them by name, not
// by number, when going to tGoods: exp is 2 in the shop's enum but 3 in tGoods. Each amount
// belongs to the goods of the same suffix, and a blank category is StarterPack.
FARSHORE_ROW_RECORD(InAppSlotData, (tInAppCategory, tinappcategory, TINAPPCATEGORY),
                    (int, number, Number), (Text, iapid, Iapid), (int, contentid, Contentid),
                    (int, productcount, Productcount), (Text, tgoods0, Tgoods0),
                    (int, tgoodsamount0, Tgoodsamount0), (Text, tgoods1, Tgoods1),
                    (int, tgoodsamount1, Tgoodsamount1), (Text, tgoods2, Tgoods2),
                    (int, tgoodsamount2, Tgoodsamount2), (int, costwon, Costwon));
using InAppSlot = ImportHolder<InAppSlotData>;

}  // namespace farshore::dormant_import
