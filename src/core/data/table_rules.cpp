#include "core/data/table_rules.hpp"

#include <algorithm>
#include <climits>
#include <map>

#include "core/data/game_clock.hpp"
#include "core/data/player_prefs.hpp"
#include "core/data/ui_text_rules.hpp"
#include "core/title/title_screen.hpp"
#include "tables/core_and_simulation/goods_tables.hpp"
#include "tables/core_and_simulation/settings_tables.hpp"
#include "tables/core_and_simulation/text_tables.hpp"
#include "tables/rules.hpp"

namespace farshore {
namespace {

using tables::atLeast;

// Row 0 holds the wallet of a new game; further rows are never read.
void checkStartingValues() {
  const auto start = D_StartingVariableIndex::GetEntity(0);
  start.reading([&] {
    const int highest = highestTradeLicenceLevel();
    if (const int level = start.f_ItemLicenseLV(); level < 1 || level > highest) {
      throw tables::CellError(
          fmt::format("{} is not from 1 to {}, the trade licence levels that {} leads to", level,
                      highest, tables::fileOf<D_ItemInfo>()));
    }
    atLeast(start.f_RedDia(), 0);
    atLeast(start.f_iFlower(), 0);
    const std::string& goldText = start.f_GoldCoin();
    const auto gold = tryParseBigInt(goldText);
    if (!gold) throw tables::CellError(fmt::format("\"{}\" is not an amount of gold", goldText));
    if (*gold < 0) throw tables::CellError(fmt::format("{} is below 0", goldText));
  });
}

// The world speed-up counts its length down in whole seconds, which must fit 32 bits; a length of 0
// ends it as soon as it starts.
void checkTimers() {
  tables::FirstLines<tTimerCategory> timers;
  D_timerList::readRows([&](const D_timerList& row) {
    const tTimerCategory timer = row.f_tTimerCategory();
    timers.note(row, timer, enumName(timer));
    const tCalculTime unit = row.f_tCalculTime();
    const int length = atLeast(row.f_iTime(), 0);
    const int unitSeconds = timeDataComponent::returnSec(unit, 1);
    if (length > INT_MAX / unitSeconds) {
      throw tables::CellError(
          fmt::format("{} {} is more than {} seconds", length, enumName(unit), INT_MAX));
    }
  });
  if (!timers.contains(tTimerCategory::WorldSpeedTimer)) {
    throw tables::TableError(fmt::format("{} has no row of WorldSpeedTimer, the world speed-up",
                                         D_timerList::MetaDefault().file()));
  }
}

// A licence's experience is `exp` times the level bought, which must fit 32 bits.
void checkItemRewards() {
  const int highestLevel = highestTradeLicenceLevel() - 1;
  tables::FirstLines<tItemPanelType> purchases;
  D_itemReward::readRows([&](const D_itemReward& row) {
    atLeast(row.f_dia(), 0);
    const int experience = atLeast(row.f_exp(), 0);
    if (highestLevel > 0 && experience > INT_MAX / highestLevel) {
      throw tables::CellError(fmt::format(
          "{} is above {}: a licence of level {} would grant more experience than the game counts",
          experience, INT_MAX / highestLevel, highestLevel));
    }
    atLeast(row.f_coin(), 0);
    const tItemPanelType purchase = row.f_tItemPanelType();
    purchases.note(row, purchase, fmt::format("the reward of {}", enumName(purchase)));
  });
}

void checkTitleTexts() { tables::requireRows<D_mainSceneLocalize>(kTitleTextCount); }

// The post box shows the first text of each kind. A purchase's text is given the pack's name and
// the player's, and names its sender after an @; a notice's title is given the notice's sender.
void checkMailTexts() {
  std::map<tMail, int> texts;
  D_mailContentLocalize::readRows([&](const D_mailContentLocalize& row) {
    const tMail kind = row.f_tMail();
    if (++texts[kind] > 1) return;
    const auto check = [kind](const std::string& text) {
      if (kind != tMail::IAP) return requireFillable(text, 1);
      const std::size_t at = text.find('@');
      if (at == std::string::npos) {
        throw tables::CellError("a purchase's text needs an @ before the name of its sender");
      }
      requireFillable(std::string_view(text).substr(0, at), 2);
    };
    check(row.f_ko());
    check(row.f_en());
    check(row.f_jp());
  });
  for (const tMail kind : kEnumValues<tMail>) {
    if (texts[kind] > 0) continue;
    throw tables::TableError(fmt::format("{} has no text of {}, and the post box needs one",
                                         D_mailContentLocalize::MetaDefault().file(),
                                         enumName(kind)));
  }
}

}  // namespace

int highestTradeLicenceLevel() {
  int level = 0;
  D_ItemInfo::readRows(
      [&](const D_ItemInfo& item) { level = std::max(level, item.f_ilicenseLevel()); });
  return level + 1;
}

void checkCoreTables() {
  checkStartingValues();
  checkPreferenceDefaults();
  checkTimers();
  checkItemRewards();
  checkTitleTexts();
  checkMailTexts();
  checkUiTexts();
}

}  // namespace farshore
