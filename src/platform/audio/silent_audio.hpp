#pragma once

#include <deque>
#include <string>

#include "platform/audio/audio_device.hpp"
#include "platform/support/clock.hpp"

namespace platform {

// Makes no sound, but each clip takes as long on the clock as it would to hear.
class SilentAudio final : public AudioDevice {
 public:
  struct Played {
    std::string clip;
    float volume = 1;
    bool loop = false;

    bool operator==(const Played&) const = default;
  };

  static constexpr std::size_t kRemembered = 256;

  SilentAudio(std::filesystem::path assetDir, const Clock& clock)
      : AudioDevice(std::move(assetDir)), clock_(clock) {}

  std::unique_ptr<Voice> play(const AudioClip& clip, float volume, bool loop) override;

  // The latest clips that were started or resumed, oldest first.
  const std::deque<Played>& played() const { return played_; }
  void forgetPlayed() { played_.clear(); }

 private:
  class TimedVoice;

  const Clock& clock_;
  std::deque<Played> played_;
};

}  // namespace platform
