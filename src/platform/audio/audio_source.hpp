#pragma once

#include <memory>

#include "platform/audio/audio_device.hpp"

namespace platform {

// Plays one clip at a time, and falls silent when destroyed. It must not outlive its device.
class AudioSource {
 public:
  explicit AudioSource(AudioDevice& device) : device_(&device) {}

  const AudioClip& clip() const { return clip_; }
  // Another clip than the present one stops the source.
  void setClip(const AudioClip& clip);

  float volume() const { return volume_; }
  // From 0 to 1; heard at once.
  void setVolume(float volume);

  bool loop() const { return loop_; }
  // Holds from the next start.
  void setLoop(bool loop) { loop_ = loop; }

  // Goes on from where it was paused, or else starts from the beginning. Throws without a clip.
  void play();
  void pause();
  void stop();
  bool isPlaying() const { return voice_ && voice_->isPlaying(); }

 private:
  AudioDevice* device_;
  AudioClip clip_;
  std::unique_ptr<Voice> voice_;
  float volume_ = 1;
  bool loop_ = false;
  bool paused_ = false;
};

}  // namespace platform
