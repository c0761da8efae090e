/*
 * Draws and promotes clerks and puts them to work in the stores, tapping through the screens and
 * reading the outcome from the game's own records. drawOnce, promoteOnce and improveOnePost each
 * make one change at most and say whether they did, and the public functions repeat them until
 * nothing is left to do. Each round therefore decides on fresh records, and a step that reported a
 * change without making one would loop forever.
 */
#include "clerks/data/clerk_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/main_screens.hpp"
#include "core/shortcuts.hpp"
#include "office/data/office_data_component.hpp"
#include "playtest/autoplay/habits.hpp"
#include "playtest/autoplay/holdings.hpp"

namespace playtest::autoplay {
namespace {

constexpr int kBigDraw = 10;
constexpr int kClerksInReserve = 2;

constexpr std::array<std::pair<tGoods, tKingdomTribe>, 4> kReferrals{
    {{tGoods::epicCommonConnectionCard, tKingdomTribe::commun},
     {tGoods::epicHumanConnectionCard, tKingdomTribe::human},
     {tGoods::epicElfConnectionCard, tKingdomTribe::elf},
     {tGoods::epicOrcConnectionCard, tKingdomTribe::orc}}};

const ClerkDataComponent& clerks() { return *hub().clerkData; }
int headcount() { return static_cast<int>(clerks().dic_MyClerk.size()); }
int posts() { return kStaffPerStore * static_cast<int>(openStores().size()); }

// Higher is better.
int rankOf(int clerk) {
  // The best grade has the smallest value, so the subtraction turns the order round.
  return kClerkGradeCount - static_cast<int>(clerks().dic_MyClerk.at(clerk).t_ClerkPresentGrade);
}

bool canDraw(int count) {
  return clerks().get_emptyClerkCount() >= count &&
         wallet().Goods_RedDia >= static_cast<float>(clerks().dic_GachaCost.at(count));
}

// Opens reveals for as long as one is shown, so the same steps serve one clerk or ten.
void draw(Hands& hands, std::string_view tab, std::string_view button) {
  hands.goTo(screen::kClerks);
  hands.tap("ClerkScreen/{}", tab);
  hands.tap("ClerkScreen/{}", button);
  while (hands.sees("Reveal/Open")) hands.tap("Reveal/Open");
  hands.closeWhenReady("Reveal/Close");
}

// Ten at a time are cheaper, and worth the wait unless hands are short or ten will not fit.
bool drawOnce(Hands& hands) {
  // With 3 stores, 5 clerks or fewer cannot wait: one for each store and 2 in reserve. With more,
  // a single draw is worth it only while clerks are fewer than posts and ten would not fit.
  const bool cannotWait = headcount() <= posts() / kStaffPerStore + kClerksInReserve ||
                          (clerks().get_emptyClerkCount() < kBigDraw && headcount() < posts());
  if (canDraw(kBigDraw)) {
    draw(hands, "DrawTab", "DrawTen");
    return true;
  }
  // Cards are spent before a single draw is paid for, and need just one free place.
  for (const auto& [card, tribe] : kReferrals) {
    const auto& bank = hub().officeData->dic_AutoRewardData.at(card);
    if (clerks().get_emptyClerkCount() < 1 ||
        bank.AccumulateAutoRewardIndex < static_cast<float>(bank.i_usingUnit)) {
      continue;
    }
    draw(hands, "EpicTab", fmt::format("EpicCards/{}/Recruit", enumName(tribe)));
    return true;
  }
  if (!cannotWait || !canDraw(1)) return false;
  draw(hands, "DrawTab", "DrawOne");
  return true;
}

// The lowest grades go first, and only for as long as every post can still be filled.
bool promoteOnce(Hands& hands) {
  const std::vector<int>& candidates = clerks().list_MainClerkID_promotionPossible;
  // With 6 posts and 2 in reserve, 9 clerks are the fewest that allow a promotion.
  if (candidates.empty() || headcount() <= posts() + kClerksInReserve) return false;
  const int main = std::ranges::min(candidates, {}, rankOf);
  const tClerkGrade grade = clerks().dic_MyClerk.at(main).t_ClerkPresentGrade;
  std::vector<int> materials = clerks().return_ist_PromotionMaterialClerkID(main);
  // Those who can rise furthest themselves are kept.
  std::ranges::stable_sort(materials, std::greater{}, [](int clerk) {
    return clerks().identityOf(clerk).t_PromotionMaxGrade;
  });
  // The promoted clerk counts as one of the units, so a need of 3 leaves 2 materials. The list
  // must hold at least that many, as resize would fill a shorter one with zeros.
  materials.resize(clerks().dic_Clerk_PromotionCondition.at(grade).i_NeedMaterialUnitCount - 1);

  hands.goTo(screen::kClerks);
  hands.tap("ClerkScreen/PromotionTab");
  hands.tap("MyClerks/Filter/All");
  hands.tap("MyClerks/Clerk{}/Icon", main);
  for (const int material : materials) hands.tap("MyClerks/Clerk{}/Icon", material);
  hands.tap("Promotion/Promote");
  hands.closeWhenReady("PromotionResult/Close");
  return true;
}

// Points into the game's store records, so the holder and the strength are those of the moment,
// even after a hire or a dismissal.
struct Post {
  const class_StoreDataForm* store;
  int slot;

  const es_StaffDataForm& holder() const { return store->arrayClass_StaffData.at(slot); }
  // An empty store needs a clerk more than any other post does.
  int strength() const {
    // A clerk must outrank this number to get the post. An empty post counts 0, or -1 where the
    // whole store is empty, which puts it first in line.
    if (holder().isWorking) return rankOf(holder().clerkID);
    return staffOf(*store) == 0 ? -1 : 0;
  }
};

std::vector<Post> allPosts() {
  std::vector<Post> all;
  for (const class_StoreDataForm* each : openStores()) {
    for (int slot = 0; slot < kStaffPerStore; ++slot) all.push_back({each, slot});
  }
  return all;
}

// Starts from all clerks and strikes out those at work. Gives nothing when nobody is left.
std::optional<int> bestIdleClerk(const std::vector<Post>& all) {
  std::vector<int> idle = clerks().dic_MyClerk.keys();
  for (const Post& post : all) {
    if (post.holder().isWorking) std::erase(idle, post.holder().clerkID);
  }
  if (idle.empty()) return std::nullopt;
  return std::ranges::max(idle, {}, rankOf);
}

// Without a clerk this only empties the post, which leaves its holder idle for the next round.
void reassign(Hands& hands, const Post& post, std::optional<int> clerk) {
  hands.openStore(post.store->storeID);
  if (post.holder().isWorking) hands.tap("StorePage/Staff{}/Fire", post.slot);
  if (clerk) {
    hands.tap("StorePage/Staff{}/Hire", post.slot);
    hands.tap("HireList/Clerk{}", *clerk);
  }
  hands.closeTown();
}

bool improveOnePost(Hands& hands) {
  const std::vector<Post> all = allPosts();
  const Post weakest = std::ranges::min(all, {}, &Post::strength);
  if (const auto clerk = bestIdleClerk(all)) {
    // An equal clerk is refused as well, or two of the same rank would replace each other without
    // end.
    if (rankOf(*clerk) <= weakest.strength()) return false;
    reassign(hands, weakest, clerk);
    return true;
  }
  // With nobody idle, a store that has no clerk gets one from a store that has several. This round
  // only dismisses; the next finds that clerk idle and hires them where the strength is -1.
  const auto shared = std::ranges::find_if(all, [](Post post) { return staffOf(*post.store) > 1; });
  if (staffOf(*weakest.store) > 0 || shared == all.end()) return false;
  reassign(hands, *shared, std::nullopt);
  return true;
}

}  // namespace

// Promotions follow the draws, since they depend on the headcount that the draws have raised.
void recruitClerks(Hands& hands, Diary& diary) {
  while (drawOnce(hands)) Diary::note(diary.firsts, "draw", today());
  while (promoteOnce(hands)) {
  }
}

void fillPosts(Hands& hands) {
  while (improveOnePost(hands)) {
  }
}

}  // namespace playtest::autoplay
