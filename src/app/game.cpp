#include "app/game.hpp"

#include <utility>

#include "app/main_scene.hpp"
#include "app/save_notices.hpp"
#include "app/table_checks.hpp"
#include "app/test_scene.hpp"
#include "app/title_scene.hpp"
#include "platform/storage/set_aside.hpp"

namespace farshore {
namespace {

constexpr const char* kTitleScene = "TitleScene";
constexpr const char* kMainScene = "FarshoreScene";
constexpr const char* kTestScene = "test";

}  // namespace

Game::CrashLog::CrashLog(CrashReports& reports)
    : outer_(setLogSink([this, &reports](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) reports.report(message);
        outer_ ? outer_(level, message) : logToStandardError(level, message);
      })) {}

Game::CrashLog::~CrashLog() { setLogSink(std::move(outer_)); }

Game::TablesChecked::TablesChecked() { checkEveryTable(); }

Game::Game(GameOptions options, const Machine& machine)
    : options_(std::move(options)),
      settingsScope_(options_.settings),
      machine_(machine),
      profile_(options_.profile, options_.disk),
      setAsideBeforeLaunch_(countSetAsideFolders(profile_.folder())),
      preferences_(profile_),
      saves_(profile_, {.rebuildable = {"ProductCostData.es3"}}) {
  profile_.onWriteFailure([this](const std::string& cause) { writeFailure_ = cause; });
  saves_.holdWrites();
  launch();
}

Game::~Game() = default;

// Ends, since each recovery uses something up: the last one throws NoUsableSave.
void Game::launch() {
  try {
    startRuntime();
  } catch (const SaveDamaged& damage) {
    recoverFrom(damage);
  }
}

void Game::recoverFrom(const SaveDamaged& damage) {
  // Only an earlier save that holds no more than the tables give can tell a damaged save from
  // tables that changed under it. With none, or one that holds more too, the tables changed.
  const auto* beyond = dynamic_cast<const SaveBeyondTheTables*>(&damage);
  if (beyond && !saves_.canFallBack()) {
    const auto& [saved, table, lacks] = beyond->disagreement();
    throw tables::SaveDisagreesWithTables(damage.file(), saved, table, lacks);
  }
  logInfo(damage.what());
  saves_.recoverFrom(damage);
  launch();
}

void Game::startRuntime() {
  runtime_.reset();
  crashLog_.reset();
  services_.emplace(options_.settings.services, profile_, machine_.clock, machine_.device);
  crashLog_.emplace(services_->crashReports());
  runtime_.emplace(
      Host{machine_.clock, machine_.random, machine_.audio, preferences_, saves_, *services_},
      options_.screenSize);

  Stage& stage = runtime_->stage;
  stage.setLaunching(true);
  stage.registerScene(kTitleScene, buildTitleScene);
  stage.registerScene(kMainScene, buildMainScene);
  stage.registerScene(kTestScene, buildTestScene);
  stage.loadScene(kTitleScene);
}

void Game::step(float frameTime) {
  const bool hasLeftTitle = runtime_->stage.sceneName() != kTitleScene;
  try {
    runtime_->step(frameTime);
  } catch (const SaveDamaged& damage) {
    if (!isLaunching()) throw;
    return recoverFrom(damage);
  }
  // The new scene has had its first frame, in which the last of the saved state is put to use.
  if (isLaunching() && hasLeftTitle) finishLaunch();
  if (notices_ && writeFailure_) notices_->showWriteFailure(*std::exchange(writeFailure_, {}));
}

void Game::finishLaunch() {
  notices_ = &mount<SaveNotices>(runtime_->stage.root(), SaveNotices::build());
  runtime_->stage.setLaunching(false);
  saves_.releaseWrites();
  if (saves_.fallBackReason()) {
    notices_->showEarlierSaveLoaded();
  } else if (countSetAsideFolders(profile_.folder()) > setAsideBeforeLaunch_) {
    notices_->showFileReplaced();
  }
}

}  // namespace farshore
