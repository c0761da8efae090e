/*
 * Tests the audio devices with clips made on the spot: the silent device, the mixer with a driver
 * that does not exist, and the mixer with SDL's dummy driver. The clock is driven by hand, so a
 * bell of ten seconds can ring out without real waiting. AudioSource is the handle through which
 * the tests play, pause and stop a clip.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/mixer_audio.hpp"
#include "platform/audio/silent_audio.hpp"
#include "playtest/temp_dir.hpp"

namespace platform {
namespace {

class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [file, seconds] : {std::pair{"tune.ogg", 30}, {"bell.wav", 10}}) {
      // Needs sox to be installed. It makes a plain tone of the given length at a low sample rate,
      // which keeps the files small.
      const std::string command =
          fmt::format("sox -n -r 8000 -b 16 -V0 '{}' synth {}", (assets_ / file).string(), seconds);
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
  }

  // The variable belongs to the whole process and would otherwise reach later tests.
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

  std::unique_ptr<AudioDevice> openMixer(const char* driver) {
    // Set before the device is made, because SDL looks at it when it opens audio.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return makeMixerAudio(assets_.path(), clock_);
  }

  static AudioSource playing(AudioDevice& device, const std::string& clip, bool loop = false) {
    AudioSource source(device);
    // Clips are named without their extension: "tune" finds tune.ogg and "bell" finds bell.wav.
    source.setClip(device.clip(clip));
    source.setLoop(loop);
    source.play();
    return source;
  }

  // The order matters: silent_ is built from the two members above it, and members are built in
  // the order they are declared.
  TempDir assets_;
  DrivenClock clock_{DateTime()};
  SilentAudio silent_{assets_.path(), clock_};
};

TEST_F(AudioTest, ClipsKnowTheirLengthAndABadOneIsAnError) {
  EXPECT_NEAR(silent_.clip("tune").seconds, 30, 0.01);
  EXPECT_NEAR(silent_.clip("bell").seconds, 10, 0.01);
  // The file breaks off right after the name of its format chunk, so there is no length to be had
  // from it.
  assets_.write("cut.wav", "RIFF....WAVEfmt ");
  EXPECT_THROW(silent_.clip("cut"), std::runtime_error);
  EXPECT_THROW(silent_.clip("missing"), std::runtime_error);
}

TEST_F(AudioTest, WithNoDeviceASoundLastsItsLengthNotCountingPauses) {
  const auto device = openMixer("no-such-driver");
  const AudioSource music = playing(*device, "tune", true);
  AudioSource bell = playing(*device, "bell");
  // The bell has rung 6 seconds when it pauses, and the 100 that follow do not count. Another 3.9
  // make 9.9 of its 10 seconds, and 0.2 more end it.
  clock_.advance(6);
  bell.pause();
  EXPECT_FALSE(bell.isPlaying());
  clock_.advance(100);
  bell.play();
  clock_.advance(3.9);
  EXPECT_TRUE(bell.isPlaying());
  clock_.advance(0.2);
  EXPECT_FALSE(bell.isPlaying());
  EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioTest, TheSilentRecordKeepsOnlyTheLatestSounds) {
  AudioSource bell = playing(silent_, "bell");
  // Together with the first play this already exceeds the limit by one, so the oldest entries must
  // have been dropped while the newest stays at the back.
  for (std::size_t i = 0; i < SilentAudio::kRemembered; ++i) bell.play();
  bell.setVolume(0.5F);
  bell.play();
  EXPECT_EQ(silent_.played().size(), SilentAudio::kRemembered);
  EXPECT_EQ(silent_.played().back(), (SilentAudio::Played{"bell", 0.5F, false}));
}

TEST_F(AudioTest, TheMixerKeepsSixteenEffectsApartAndHandsTheMusicOver) {
  const auto device = openMixer("dummy");
  // The mixer can be replaced by the silent device, and then the rest would say nothing about
  // mixing.
  ASSERT_EQ(dynamic_cast<SilentAudio*>(device.get()), nullptr);

  // The bells loop so that none ends by itself. The growing vector also relocates sources that are
  // playing, which must not disturb them.
  std::vector<AudioSource> bells;
  while (bells.size() < 16) bells.push_back(playing(*device, "bell", true));
  bells[3].stop();
  for (const AudioSource& bell : bells) EXPECT_EQ(bell.isPlaying(), &bell != &bells[3]);

  AudioSource first = playing(*device, "tune", true);
  first.pause();
  AudioSource second = playing(*device, "tune", true);
  // Only one piece of music plays at a time. The second takes over from the paused first, and
  // playing the first again takes it back.
  EXPECT_FALSE(first.isPlaying());
  first.play();
  EXPECT_FALSE(second.isPlaying());
  // The second no longer holds the music, so stopping it must leave the first playing.
  second.stop();
  EXPECT_TRUE(first.isPlaying());
}

}  // namespace
}  // namespace platform
