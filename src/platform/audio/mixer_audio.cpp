/*
 * Plays sound through SDL_mixer, or falls back to SilentAudio when the device cannot be opened.
 * MixerAudio::play gives a streamed clip to a MusicVoice and any other to an EffectVoice, whose
 * samples stay loaded for the next playing. Voices hold references to the device's free channels
 * and streamOwner_, so they must be destroyed before it.
 */
#include "platform/audio/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/audio/silent_audio.hpp"
#include "platform/support/log.hpp"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
// Waking the mixer is much of what a still screen costs, and no sound here needs to come sooner.
constexpr int kBufferSamples = 2048;

struct MixerDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

template <class T>
std::unique_ptr<T, MixerDeleter> owned(T* loaded, const AudioClip& clip) {
  if (loaded == nullptr) {
    throw std::runtime_error(fmt::format("cannot play {}: {}", clip.name, Mix_GetError()));
  }
  return std::unique_ptr<T, MixerDeleter>(loaded);
}

// SDL_mixer counts volume up to 128, so 0.5 becomes 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Keeps a mixer channel to itself, so that it never mistakes another's sound for its own.
class EffectVoice final : public Voice {
 public:
  EffectVoice(std::vector<int>& freeChannels, Mix_Chunk& samples, float volume, bool loop)
      : freeChannels_(freeChannels) {
    if (freeChannels_.empty()) {
      // With -1 the inner call only reports the count. If that is 8, a ninth channel is made, and
      // its number is 8.
      channel_ = Mix_AllocateChannels(Mix_AllocateChannels(-1) + 1) - 1;
    } else {
      channel_ = freeChannels_.back();
      freeChannels_.pop_back();
    }
    // Set before the sound starts, as a reused channel still has the volume of its last voice.
    setVolume(volume);
    Mix_PlayChannel(channel_, &samples, loop ? -1 : 0);
  }

  ~EffectVoice() override {
    Mix_HaltChannel(channel_);
    freeChannels_.push_back(channel_);
  }

  bool isPlaying() const override {
    return Mix_Playing(channel_) != 0 && Mix_Paused(channel_) == 0;
  }
  void setVolume(float volume) override { Mix_Volume(channel_, mixerVolume(volume)); }
  void pause() override { Mix_Pause(channel_); }
  void resume() override { Mix_Resume(channel_); }

 private:
  std::vector<int>& freeChannels_;
  int channel_ = 0;
};

// The mixer has one music stream. A voice takes it to play, and remembers its place when paused.
class MusicVoice final : public Voice {
 public:
  MusicVoice(MusicVoice*& streamOwner, AudioClip clip, float volume, bool loop)
      : streamOwner_(streamOwner), clip_(std::move(clip)), volume_(volume), loop_(loop) {
    resume();
  }

  // Halts the stream only if this voice holds it; one that has lost the stream has no music_, and
  // pause does nothing.
  ~MusicVoice() override { pause(); }

  bool isPlaying() const override { return music_ && Mix_PlayingMusic() != 0; }

  void setVolume(float volume) override {
    volume_ = volume;
    if (music_) Mix_VolumeMusic(mixerVolume(volume_));
  }

  void pause() override {
    if (!music_) return;
    // Read before the halt, which ends the position. A negative answer, given when the position is
    // unknown, becomes 0, and one past the end is brought back inside the clip: 70 seconds in a
    // clip of 30 becomes 10.
    position_ = std::fmod(std::max(0.0, Mix_GetMusicPosition(music_.get())), clip_.seconds);
    Mix_HaltMusic();
    music_.reset();
    streamOwner_ = nullptr;
  }

  void resume() override {
    if (music_) return;
    // The other voice must save its place and let go first: its pause halts whatever the mixer
    // plays and clears streamOwner_, which is then set to this voice.
    if (streamOwner_ != nullptr) streamOwner_->pause();
    music_ = owned(Mix_LoadMUS(clip_.file.c_str()), clip_);
    streamOwner_ = this;
    setVolume(volume_);
    // Here 1 means play once, where Mix_PlayChannel takes 0 for that. The fade of 0 is no fade;
    // the call is used because it can start at `position_`.
    Mix_FadeInMusicPos(music_.get(), loop_ ? -1 : 1, 0, position_);
  }

 private:
  MusicVoice*& streamOwner_;
  AudioClip clip_;
  std::unique_ptr<Mix_Music, MixerDeleter> music_;
  float volume_;
  bool loop_;
  double position_ = 0;
};

// Takes over a mixer that is open already.
class MixerAudio final : public AudioDevice {
 public:
  using AudioDevice::AudioDevice;

  ~MixerAudio() override {
    // Samples must be freed while the mixer is still open.
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<Voice> play(const AudioClip& clip, float volume, bool loop) override {
    if (clip.streamed) return std::make_unique<MusicVoice>(streamOwner_, clip, volume, loop);
    auto& samples = effects_[clip.name];
    // A failed load throws and leaves the entry empty, so the next play tries again.
    if (!samples) samples = owned(Mix_LoadWAV(clip.file.c_str()), clip);
    return std::make_unique<EffectVoice>(freeChannels_, *samples, volume, loop);
  }

 private:
  std::map<std::string, std::unique_ptr<Mix_Chunk, MixerDeleter>> effects_;
  std::vector<int> freeChannels_;
  MusicVoice* streamOwner_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioDevice> makeMixerAudio(const std::filesystem::path& assetDir,
                                            const Clock& clock) {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    return std::make_unique<MixerAudio>(assetDir);
  }
  logInfo(fmt::format("playing without sound: {}", SDL_GetError()));
  // When only the mixer failed to open, the subsystem started above is closed again.
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return std::make_unique<SilentAudio>(assetDir, clock);
}

}  // namespace platform
