/*
 * Turns play, pause and stop into the life of a single Voice: play makes one, stop destroys it,
 * and pause keeps it for the next play to resume. `paused_` is set only while a voice is held.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

void AudioSource::setClip(const AudioClip& clip) {
  if (clip.name == clip_.name) return;
  stop();
  clip_ = clip;
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0F, 1.0F);
  if (voice_) voice_->setVolume(volume_);
}

void AudioSource::play() {
  if (clip_.empty()) throw std::logic_error("an audio source was played without a clip");
  if (std::exchange(paused_, false)) return voice_->resume();
  // The old voice goes before the new one is made, so that an effect's channel can be used again.
  stop();
  voice_ = device_->play(clip_, volume_, loop_);
}

void AudioSource::pause() {
  if (!isPlaying()) return;
  voice_->pause();
  paused_ = true;
}

void AudioSource::stop() {
  voice_.reset();
  paused_ = false;
}

}  // namespace platform
