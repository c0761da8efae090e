#include <benchmark/benchmark.h>

#include "clerks/data/clerk_data.hpp"
#include "clerks/list/clerk_list.hpp"
#include "clerks/screen/clerk_screen.hpp"
#include "clerks/screen/clerk_tabs.hpp"
#include "core/hub/data_manager.hpp"
#include "core/hud/hud_manager.hpp"
#include "core/shortcuts.hpp"
#include "platform/support/asset_directory.hpp"
#include "platform/ui/scroll_view.hpp"
#include "playtest/headless_game.hpp"
#include "playtest/temp_dir.hpp"

// Each case ends with a drawn frame. Scrolling should cost with 500 clerks what it does with 50,
// and opening the list or promoting no more than a few frames of a sixtieth of a second.

namespace farshore {
namespace {

// A game whose player owns that many drawn clerks and has not yet seen them in the list.
class Dormitory {
 public:
  explicit Dormitory(std::size_t size, bool screenSeen = true) {
    game.start();
    game.draw();
    // Decoding the screen's backdrop is done once, and has nothing to do with the number of clerks.
    if (screenSeen) {
      settleOnList();
      leaveList();
    }
    ClerkDataComponent& clerks = *hub().clerkData;
    std::vector<int> drawn(size - clerks.dic_MyClerk.size());
    std::ranges::generate(drawn, [&] { return clerks.drawIdentity(); });
    clerks.inApp_AddNewClerk(drawn);
  }

  void frame() {
    game.step();
    game.draw();
  }

  void openList() {
    UI_FixedManager::Instance().Switch_MainCategory(screen::kClerks, screen::kSales);
    frame();
  }

  static void leaveList() {
    UI_FixedManager::Instance().Switch_MainCategory(screen::kSales, screen::kClerks);
  }

  void settleOnList() {
    openList();
    game.skipIntroductions();
    frame();
  }

  void revealFor(float seconds) {
    game.tap("Reveal/Open");
    game.wait(seconds);
    frame();
  }

 private:
  tables::TableStore tables{assetDirectory() / "tables"};
  TempDir profile;
  playtest::HeadlessGame game{playtest::shippedSetup(profile.path())};
};

// Times `action` once a game, since it cannot be repeated.
template <class Prepare, class Act>
void timeOnce(benchmark::State& state, Prepare prepare, Act action, bool screenSeen = true) {
  std::optional<Dormitory> dormitory;
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    prepare(dormitory.emplace(state.range(0), screenSeen));
    state.ResumeTiming();
    action(*dormitory);
  }
}

void ClerkListScrolling(benchmark::State& state) {
  Dormitory dormitory(state.range(0));
  dormitory.settleOnList();
  auto& list = *UI_ClerkCategoryManager::Instance()
                    .Component_myClerkScrollView->node()
                    .findInChildren<ScrollView>();
  for ([[maybe_unused]] auto _ : state) {
    list.scrollTo(list.offset() < list.maxOffset() ? list.offset() + 40 : 0);
    dormitory.frame();
  }
}

// This makes every icon.
void ClerkListFirstOpening(benchmark::State& state) {
  timeOnce(
      state, [](Dormitory&) {}, [](Dormitory& dormitory) { dormitory.openList(); });
}

// The first visit of a run also decodes the screen's pictures.
void ClerkScreenFirstVisit(benchmark::State& state) {
  timeOnce(
      state, [](Dormitory&) {}, [](Dormitory& dormitory) { dormitory.openList(); }, false);
}

void ClerkListReopening(benchmark::State& state) {
  Dormitory dormitory(state.range(0));
  dormitory.settleOnList();
  for ([[maybe_unused]] auto _ : state) {
    Dormitory::leaveList();
    dormitory.openList();
  }
}

void ClerkAutoPromotion(benchmark::State& state) {
  timeOnce(
      state,
      [](Dormitory& dormitory) {
        dormitory.settleOnList();
        UI_ClerkCategoryManager::Instance()
            .Component_ClerkUiElement->btnClick_active_promotionPage();
        dormitory.frame();
      },
      [](Dormitory& dormitory) {
        hub().clerkData->do_AutoPromotion();
        dormitory.frame();
      });
}

// The busiest frames of a reveal: a large epic card under its turning rays.
void ClerkRevealFrame(benchmark::State& state) {
  constexpr int kEpicClerk = 109;
  Dormitory dormitory(50);
  dormitory.settleOnList();
  hub().clerkData->Save_And_MakeNewClerkData({kEpicClerk});
  dormitory.revealFor(2.6F);
  for ([[maybe_unused]] auto _ : state) dormitory.frame();
}

void fewAndMany(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("clerks")->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
}

BENCHMARK(ClerkListScrolling)->Apply(fewAndMany);
BENCHMARK(ClerkListFirstOpening)->Apply(fewAndMany)->Iterations(5);
BENCHMARK(ClerkScreenFirstVisit)->Apply(fewAndMany)->Iterations(5);
BENCHMARK(ClerkListReopening)->Apply(fewAndMany);
BENCHMARK(ClerkRevealFrame)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(ClerkAutoPromotion)->Apply(fewAndMany)->Iterations(5);

}  // namespace
}  // namespace farshore
