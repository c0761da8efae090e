/*
 * Stands in for a sound device by keeping time: a voice plays until a set moment on the clock, or
 * without end if it loops. Each start or resume is noted in the device's `played_`, which drops
 * its oldest entry once it holds kRemembered.
 */
#include "platform/audio/silent_audio.hpp"

#include <optional>

namespace platform {

class SilentAudio::TimedVoice final : public Voice {
 public:
  TimedVoice(SilentAudio& device, Played sound, double seconds)
      : device_(device), sound_(std::move(sound)), secondsLeft_(seconds) {}

  bool isPlaying() const override { return endsAt_ && (sound_.loop || now() < *endsAt_); }

  void setVolume(float volume) override { sound_.volume = volume; }

  void pause() override {
    // A clip of 3 seconds started at 10 ends at 13; paused at 11 it keeps 2 seconds, and resumed
    // at 20 it ends at 22.
    if (endsAt_) secondsLeft_ = *endsAt_ - now();
    endsAt_.reset();
  }

  void resume() override {
    if (endsAt_) return;
    endsAt_ = now() + secondsLeft_;
    if (device_.played_.size() == kRemembered) device_.played_.pop_front();
    device_.played_.push_back(sound_);
  }

 private:
  double now() const { return device_.clock_.monotonicSeconds(); }

  SilentAudio& device_;
  Played sound_;
  double secondsLeft_;
  std::optional<double> endsAt_;
};

std::unique_ptr<Voice> SilentAudio::play(const AudioClip& clip, float volume, bool loop) {
  auto voice = std::make_unique<TimedVoice>(*this, Played{clip.name, volume, loop}, clip.seconds);
  voice->resume();
  return voice;
}

}  // namespace platform
