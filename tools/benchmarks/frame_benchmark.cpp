// What a frame of a built-out game costs, from painting to presenting, in floors. The floor is
// clearing, blending one half-transparent picture over the whole screen and presenting, on the same
// renderer. With `window:1` that is a real window's, which SDL_RENDER_DRIVER chooses.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "core/data/game_clock.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "platform/render/renderer.hpp"
#include "platform/support/asset_directory.hpp"
#include "playtest/built_out_game.hpp"
#include "playtest/temp_dir.hpp"
#include "playtest/tour.hpp"

namespace farshore {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kRuns = 3;
constexpr int kFramesToAFloor = 20;

template <class Work>
double cpuMilliseconds(Work work) {
  const std::clock_t start = std::clock();
  work();
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double quantile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

// A renderer on a window or on plain memory, and its floor.
class Screen {
 public:
  explicit Screen(bool inWindow) : renderer_(open(inWindow)) {
    veil_.reset(SDL_CreateTexture(&renderer_.sdl(), SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STATIC, kWidth, kHeight));
    const std::vector<Uint32> pixels(std::size_t{kWidth} * kHeight, 0x80c08040);
    SDL_UpdateTexture(veil_.get(), nullptr, pixels.data(), kWidth * sizeof(Uint32));
    SDL_SetTextureBlendMode(veil_.get(), SDL_BLENDMODE_BLEND);
  }

  void draw(Runtime& runtime) {
    runtime.paint(list_, {0, 0, kWidth, kHeight});
    renderer_.draw(list_);
    renderer_.present();
  }

  void drawFloor() {
    SDL_RenderSetClipRect(&renderer_.sdl(), nullptr);
    SDL_RenderClear(&renderer_.sdl());
    SDL_RenderCopy(&renderer_.sdl(), veil_.get(), nullptr, nullptr);
    renderer_.present();
  }

 private:
  SdlRendererPtr open(bool inWindow) {
    if (inWindow) {
      window_.reset(checked(SDL_CreateWindow("Frames", 0, 0, kWidth, kHeight, 0), "open a window"));
      return SdlRendererPtr(checked(SDL_CreateRenderer(window_.get(), -1, 0), "draw"));
    }
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
    return SdlRendererPtr(checked(SDL_CreateSoftwareRenderer(surface_.get()), "draw"));
  }

  WindowPtr window_;
  SurfacePtr surface_;
  Renderer renderer_;
  TexturePtr veil_;
  DrawList list_;
};

// Draws and times every frame, with a floor among them now and then.
class TimedGame final : public playtest::Driver {
 public:
  TimedGame(playtest::HeadlessGame& game, Screen& screen) : game_(game), screen_(screen) {}

  void step() override {
    game_.step();
    if (frames.size() % kFramesToAFloor == 0) {
      screen_.drawFloor();
      floors.push_back(cpuMilliseconds([&] { screen_.drawFloor(); }));
    }
    frames.push_back(cpuMilliseconds([&] { screen_.draw(runtime()); }));
  }
  Runtime& runtime() override { return game_.runtime(); }

  std::vector<double> frames;
  std::vector<double> floors;

 private:
  playtest::HeadlessGame& game_;
  Screen& screen_;
};

// A game plays the same way every time, so each frame counts at its best of a few runs. That leaves
// out what else the machine was doing, and keeps what the frame had to prepare.
void timeFrames(benchmark::State& state, void (*play)(playtest::HeadlessGame&, TimedGame&)) {
  const bool inWindow = state.range(0) != 0;
  if (inWindow && !SDL_getenv("DISPLAY")) return state.SkipWithError("there is no display");
  const tables::TableStore tables(assetDirectory() / "tables");
  std::vector<double> frames;
  std::vector<double> floors;
  for ([[maybe_unused]] auto _ : state) {
    const TempDir profile;
    const playtest::Setup setup = playtest::shippedSetup(profile.path());
    playtest::saveBuiltOutGame(setup);
    playtest::HeadlessGame game(setup);
    game.start();
    Screen screen(inWindow);
    TimedGame timed(game, screen);
    play(game, timed);
    if (frames.empty()) frames = timed.frames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      frames[i] = std::min(frames[i], timed.frames.at(i));
    }
    floors.push_back(quantile(timed.floors, 0.5));
  }
  const double floor = quantile(floors, 0);
  state.counters["floorMs"] = floor;
  state.counters["median"] = quantile(frames, 0.5) / floor;
  state.counters["p99"] = quantile(frames, 0.99) / floor;
  state.counters["busiest"] = quantile(frames, 1) / floor;
}

// The sales screen at double speed, once the streets have filled.
void SalesFrames(benchmark::State& state) {
  timeFrames(state, [](playtest::HeadlessGame& game, TimedGame& timed) {
    hub().timeData->Active_WorldTimerSpeedUp_Ingame();
    game.wait(15);
    timed.wait(5);
    timed.frames.clear();
    timed.wait(10);
  });
}
BENCHMARK(SalesFrames)
    ->ArgName("window")
    ->DenseRange(0, 1)
    ->Iterations(kRuns)
    ->Unit(benchmark::kSecond);

// Every screen's first opening, in which its pictures are decoded, and every pop-in.
void TourFrames(benchmark::State& state) {
  timeFrames(state, [](playtest::HeadlessGame& /*game*/, TimedGame& timed) {
    playtest::visitEveryScreen(timed);
  });
}
BENCHMARK(TourFrames)
    ->ArgName("window")
    ->DenseRange(0, 1)
    ->Iterations(kRuns)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace farshore
