#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "platform/audio/audio_clip.hpp"

namespace platform {

// One playing of a clip. Destroying it stops the sound; it must not outlive its device.
class Voice {
 public:
  virtual ~Voice() = default;

  // False while paused and after the end.
  virtual bool isPlaying() const = 0;
  // From 0 to 1.
  virtual void setVolume(float volume) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
};

// Where sound goes. Any number of effects play at once, but only one streamed clip.
class AudioDevice {
 public:
  explicit AudioDevice(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {}
  virtual ~AudioDevice() = default;

  // By asset path, without extension. Throws when there is no such clip.
  AudioClip clip(const std::string& name) const { return findAudioClip(assetDir_, name); }

  virtual std::unique_ptr<Voice> play(const AudioClip& clip, float volume, bool loop) = 0;

 private:
  std::filesystem::path assetDir_;
};

}  // namespace platform
