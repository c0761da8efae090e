#pragma once

#include "platform/audio/silent_audio.hpp"
#include "platform/runtime.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/save_store.hpp"
#include "platform/support/asset_directory.hpp"
#include "platform/support/random.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/element.hpp"
#include "playtest/driver.hpp"
#include "playtest/temp_dir.hpp"
#include "support/log_watch.hpp"

namespace platform {

// A runtime with no game in it, on a screen of 720 x 1280.
class BareRuntime : public playtest::Driver {
 public:
  void step() override { runtime_.step(kFrameTime); }
  Runtime& runtime() override { return runtime_; }

  // Shows the element in a canvas of its own, with one design pixel to the screen pixel.
  static Node& show(Element element) {
    return mount(stage().root(),
                 Element().carrying<Canvas>(camera().screenSize).with(std::move(element)));
  }

  LogWatch log;

 private:
  TempDir folder_;
  DrivenClock clock_{DateTime(2027, 1, 31)};
  SeededRandom random_{1};
  SilentAudio audio_{assetDirectory(), clock_};
  RecordingDevice device_;
  Profile profile_{folder_.path()};
  Preferences preferences_{profile_};
  SaveStore saves_{profile_, {}};
  Services services_{{}, profile_, clock_, device_};
  Runtime runtime_{{clock_, random_, audio_, preferences_, saves_, services_}, {720, 1280}};
};

}  // namespace platform
