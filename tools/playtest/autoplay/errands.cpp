/*
 * Taps through the errands that bring in gifts, idle rewards, quest rewards and research levels.
 * Decisions come from the hub's data or from what the screen shows, and changes are made through
 * taps. collectGifts() makes one pass over its three sources, while visitOffice() repeats quests
 * and research until neither has anything left to do.
 */
#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/main_screens.hpp"
#include "core/shortcuts.hpp"
#include "office/data/office_data_component.hpp"
#include "office/information/info_check_data.hpp"
#include "office/post_box/notice_data.hpp"
#include "playtest/autoplay/habits.hpp"
#include "playtest/autoplay/holdings.hpp"

namespace playtest::autoplay {
namespace {

constexpr double kIdleSecondsWorthCollecting = 300;
constexpr double kDaysOfStorage = 1;
constexpr int kSpareBunks = 14;
// Research into experience is kept this many levels ahead of that into diamonds.
constexpr int kExperienceLead = 6;

const OfficeDataComponent& office() { return *hub().officeData; }

const auto& research(tGoods subject) { return office().dic_Class_ResearchEntryData.at(subject); }

void readNotices(Hands& hands) {
  // Held by value, so the loop does not depend on the hub's list while the letters are being read.
  const std::vector<int> notices = hub().noticeData->shownNotices();
  if (notices.empty()) return;
  hands.tap("TopBar/Mail");
  for (const int notice : notices) {
    hands.tap("PostBox/Notice{}/Read", notice);
    hands.tap("Letter/Receive");
  }
  hands.tap("PostBox/Close");
}

void readInformationPages(Hands& hands) {
  // The tab, its button and the page, in the order of the pages.
  constexpr std::array<std::array<const char*, 3>, 2> kPages{
      {{"DrawTab", "Draw/Odds", "DrawOdds"},
       {"PromotionTab", "Promotion/Rules", "PromotionRules"}}};
  for (std::size_t number = 0; number < kPages.size(); ++number) {
    // A true entry means the page needs no visit. The entries are matched to kPages by position,
    // so both must keep the same order.
    if (hub().infoCheckData->list_Class_infoData.at(number)) continue;
    const auto [tab, button, page] = kPages.at(number);
    hands.goTo(screen::kClerks);
    hands.tap("ClerkScreen/{}", tab);
    hands.tap("{}", button);
    hands.tap("{}/Reward", page);
    hands.tap("{}/Close", page);
  }
}

// Only the first of the day's gifts comes without an ad.
void takeDailyGift(Hands& hands) {
  hands.goTo(screen::kShop);
  if (hands.sees("OnedayPack0/Buy")) hands.tap("OnedayPack0/Buy");
}

void openOffice(Hands& hands, std::string_view tab) {
  hands.goTo(screen::kOffice);
  hands.tap("Office/{}", tab);
}

// Claims at most one quest and leaves the loop at once, so the quests are not iterated further
// after taps that may change them. The caller asks again for the next one.
bool claimOneQuest(Hands& hands) {
  for (const auto& [id, quest] : office().dic_LongQuest) {
    if (!quest.isListed() || !quest.isClaimable()) continue;
    openOffice(hands, "QuestTab");
    hands.tap("Quest{}/Collect", id);
    hands.dismissPrompts();
    return true;
  }
  return false;
}

void collectIdleRewards(Hands& hands) {
  if (office().idleSeconds() < kIdleSecondsWorthCollecting) return;
  openOffice(hands, "ReportTab");
  hands.tap("IdleTimer/Open");
  hands.tap("IdleRewards/Collect");
}

// Room for goods and clerks comes first, as long as it is not far dearer than the rest.
tGoods nextResearch() {
  const auto level = [](tGoods subject) { return research(subject).nowLv; };
  const auto value = [](tGoods subject) {
    return static_cast<double>(office().return_Research_BuffCalcul_tGoods(subject));
  };
  // Caps how far the dormitory and storage may run ahead: with experience at level 3, they are
  // chosen only while below level 9.
  const int lead = level(tGoods::exp) + kExperienceLead;
  const auto posts = static_cast<double>(kStaffPerStore * openStores().size());
  if (value(tGoods::dormitory) < posts + kSpareBunks && level(tGoods::dormitory) < lead)
    return tGoods::dormitory;
  // Storage counts as short while it holds less than one day's sales of all staffed stores.
  if (value(tGoods::storage) < kDaysOfStorage * demand() && level(tGoods::storage) < lead)
    return tGoods::storage;
  // With experience at level 10, diamonds at level 3 are raised, since 9 is below 10; at level 4
  // they are not, and experience is next.
  return level(tGoods::dia) + kExperienceLead < level(tGoods::exp) ? tGoods::dia : tGoods::exp;
}

bool researchOnce(Hands& hands) {
  const auto& subject = research(nextResearch());
  // No cheaper subject is tried instead, so the banked experience is saved up for the chosen one.
  if (office().banked(tGoods::exp) < subject.upgradeExp) return false;
  openOffice(hands, "ResearchTab");
  hands.tap("Research{}/Upgrade", subject.researchNum);
  return true;
}

}  // namespace

void collectGifts(Hands& hands) {
  readNotices(hands);
  readInformationPages(hands);
  takeDailyGift(hands);
}

void visitOffice(Hands& hands) {
  collectIdleRewards(hands);
  // Quests come first in each round, and research is tried only when no quest can be claimed.
  // After each success both are looked at afresh, so a quest completed by research is still
  // collected.
  while (claimOneQuest(hands) || researchOnce(hands)) {
  }
}

}  // namespace playtest::autoplay
