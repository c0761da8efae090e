/*
 * Turns table rows into the keyed maps and lists that other components look things up in. One
 * guarded entry point runs a reader for each table, and each reader walks its rows in file order
 * and fills one container. Where a container is a list, the order of the rows becomes the index,
 * so moving rows changes what a lookup finds. Texts are reduced to one language while they are
 * read, and costs and thief rewards are parsed from text to big numbers here.
 */
#include "core/data/read_only_data.hpp"

#include <stdexcept>

#include "core/shortcuts.hpp"
#include "platform/support/grouping.hpp"
#include "tables/core_and_simulation/goods_tables.hpp"
#include "tables/core_and_simulation/kingdom_tables.hpp"
#include "tables/core_and_simulation/text_tables.hpp"
#include "tables/cost.hpp"

namespace farshore {

void ReadOnlyDataComponent::check_start_Initialize() {
  // Several readers append to lists, so a second pass would double the store levels, mail texts
  // and thief rewards.
  if (isStartInitialize) return;
  readStoreLevels();
  Read_so_KingdomTribePopulation();
  readInterfaceTexts();
  read_ItemReward();
  readMailTexts();
  readThiefRewards();
  isStartInitialize = true;
}

void ReadOnlyDataComponent::readStoreLevels() {
  D_StoreLv::readRows([&](const D_StoreLv& row) {
    auto& districts = groupOf(dic_StoreLv, row.f_tKingdomTribe());
    // The launch has checked that no row skips a district (checkKingdomTables).
    const int district = row.f_districtNum();
    // The first row of district 0 finds no lists and opens one; later rows of district 0 find one
    // list and join it. A skipped district would make the `at` below throw.
    if (district == std::ssize(districts)) districts.emplace_back();
    districts.at(district).push_back(
        {.t_kingdomTribe = row.f_tKingdomTribe(),
         .districtNum = district,
         .i_StoreLv = row.f_iStoreLv(),
         .bI_Cost = parseCost(row.f_iCost()),
         .storeSpeed = row.f_fStoreSpeed(),
         .iStorePurchaeQuantityMini = row.f_iStorePurchaseQuantityMini(),
         .iStorePurchaseQuantityMax = row.f_iStorePurchaseQuantityMax()});
  });
}

void ReadOnlyDataComponent::Read_so_KingdomTribePopulation() {
  D_KingdomTribePopulation::readRows([&](const D_KingdomTribePopulation& row) {
    auto& population = dic_KingdomTribePopulation.add(row.f_tKingdomTribe(), {});
    population.TKINGDOMTRIBE(row.f_tKingdomTribe());
    population.Ihuman(row.f_iHuman());
    population.Ielf(row.f_iElf());
    population.Iorc(row.f_iOrc());
    population.Sum(row.f_sum());
  });
}

void ReadOnlyDataComponent::readInterfaceTexts() {
  const Language chosen = language();
  // A category without texts is a category that lacks the number looked up, even for the screens
  // that allow a missing number.
  for (const tUiCategory category : kEnumValues<tUiCategory>) {
    dic_dic_UiLocalizeData.add(category, {});
  }
  D_UiLocalize::readRows([&](const D_UiLocalize& row) {
    groupOf(dic_dic_UiLocalizeData, row.f_tUiCategory())
        .add(row.f_ID(), pickText(chosen, row.f_ko(), row.f_en(), row.f_jp()));
  });
}

void ReadOnlyDataComponent::read_ItemReward() {
  D_itemReward::readRows([&](const D_itemReward& row) {
    auto& reward = dic_ItemReward.add(row.f_tItemPanelType(), {});
    reward.TITEMPANELTYPE(row.f_tItemPanelType());
    reward.Dia(row.f_dia());
    reward.Exp(row.f_exp());
    reward.Coin(row.f_coin());
  });
}

void ReadOnlyDataComponent::readMailTexts() {
  const Language chosen = language();
  D_mailContentLocalize::readRows([&](const D_mailContentLocalize& row) {
    groupOf(dic_List_MailContent, row.f_tMail())
        .push_back(pickText(chosen, row.f_ko(), row.f_en(), row.f_jp()));
  });
}

void ReadOnlyDataComponent::readThiefRewards() {
  D_thiefReward::readRows([&](const D_thiefReward& row) {
    // The row names no level: the first row serves licence level 1, the second level 2, and
    // thiefReward relies on that.
    listByLicenseLv_ThifRewardData.push_back(parseCost(row.f_reward()));
  });
}

}  // namespace farshore
