#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/settings.hpp"
#include "core/theme/metrics.hpp"
#include "platform/runtime.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/save_store.hpp"
#include "platform/support/clock.hpp"
#include "platform/support/log.hpp"
#include "tables/table_store.hpp"

namespace farshore {

class SaveNotices;

struct GameOptions {
  std::filesystem::path profile;
  Settings settings;
  platform::Vec2 screenSize = metrics::kDesignSize;
  platform::Disk disk = {};
};

// What the game is played on: a real machine, or the stand-ins of a test.
struct Machine {
  platform::Clock& clock;
  platform::Random& random;
  platform::AudioDevice& audio;
  platform::Device& device;
};

// One run of the game on a profile, from the title on. The tables must have been loaded.
//
// Until the main scene stands nothing is saved, a damaged save makes the launch start over on what
// can be recovered, and any other error is thrown to the caller.
class Game {
 public:
  Game(GameOptions options, const Machine& machine);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  void step(float frameTime);

  platform::Runtime& runtime() { return *runtime_; }
  bool isLaunching() const { return runtime_->stage.isLaunching(); }

 private:
  // Sends logged errors to the crash reports as well, for as long as it lives.
  class CrashLog {
   public:
    explicit CrashLog(platform::CrashReports& reports);
    CrashLog(const CrashLog&) = delete;
    CrashLog& operator=(const CrashLog&) = delete;
    ~CrashLog();

   private:
    platform::LogSink outer_;
  };

  void launch();
  void startRuntime();
  void finishLaunch();
  void recoverFrom(const platform::SaveDamaged& damage);

  // Comes first, so that tables the game cannot play are refused before anything is written.
  struct TablesChecked {
    TablesChecked();
  } tablesChecked_;
  GameOptions options_;
  SettingsScope settingsScope_;
  Machine machine_;
  platform::Profile profile_;
  int setAsideBeforeLaunch_;
  platform::Preferences preferences_;
  platform::SaveStore saves_;
  std::optional<platform::Services> services_;
  std::optional<CrashLog> crashLog_;
  std::optional<platform::Runtime> runtime_;
  std::optional<std::string> writeFailure_;
  SaveNotices* notices_ = nullptr;
};

}  // namespace farshore
