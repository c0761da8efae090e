/*
 * Loads the clips, creates the audio sources and plays music and effects through them. Creation
 * runs initializeSoundManager, which ends by starting the loading track;
 * stopAndDestroyLoadingBgmMusic_PlayIngameMusic later replaces that with the music of the sales
 * screen, and playIngameBgm switches between screens from then on. Volumes live in the player
 * preferences and are read whenever a sound starts.
 */
#include "core/sound/sound_manager.hpp"

#include <algorithm>

#include "core/data/player_prefs.hpp"
#include "core/hud/main_screens.hpp"
#include "platform/host.hpp"
#include "platform/support/asset_directory.hpp"

namespace farshore {
namespace {

// The order matters: entry 0 is the loading track and entry n + 1 belongs to main screen n, so
// "sales", at 3, plays on screen 2.
constexpr std::array kTracks{"title", "clerks", "wholesale", "sales", "office", "shop"};
constexpr int kSourcesPerPool = 8;

float storedVolume(tPlayerPrefs kind) {
  return playerPrefsManager::Instance().get_PlayerPrefs_Float(kind);
}

void storeVolumes(float music, float effects) {
  playerPrefsManager::Instance().set_PlayerPrefs_Float(tPlayerPrefs::f_bgmVolume, music);
  playerPrefsManager::Instance().set_PlayerPrefs_Float(tPlayerPrefs::f_seVolume, effects);
}

void playLooping(AudioSource& music) {
  music.setVolume(storedVolume(tPlayerPrefs::f_bgmVolume));
  music.setLoop(true);
  music.play();
}

}  // namespace

void soundManager::onCreated() {
  stage().keepAcrossScenes(node());
  initializeSoundManager();
}

void soundManager::initializeSoundManager() {
  // storeVolumes writes both volumes together, so the music key alone shows whether they are
  // stored.
  if (!playerPrefsManager::Instance().check_HasKey(tPlayerPrefs::f_bgmVolume)) {
    storeVolumes(bgmVolume, seVoulume);
  }
  for (const char* track : kTracks)
    bgmArray.push_back(findAudioClip(assetDirectory(), std::string("Music/") + track));
  for (const tSoundEffect effect : kEnumValues<tSoundEffect>) {
    dic_SeClip.add(effect, findAudioClip(assetDirectory(), "Effects/" + enumName(effect)));
  }

  AudioDevice& device = host().audio;
  bgmLoding.emplace(device);
  for (int number = 0; number < screen::kCount; ++number) {
    array_bgmIngame.emplace_back(device).setClip(bgmArray[number + 1]);
  }
  for (int count = 0; count < kSourcesPerPool; ++count) {
    list_SeAudio.emplace_back(device);
    list_SeCoinUpdateAudio.emplace_back(device);
  }
  playLoadingBgmMusic(bgmArray[0]);
}

void soundManager::playLoadingBgmMusic(const AudioClip& clip) {
  // value() throws std::bad_optional_access once the loading source has been destroyed, so this
  // cannot be called after the in-game music has begun.
  bgmLoding.value().setClip(clip);
  playLooping(*bgmLoding);
}

void soundManager::stopAndDestroyLoadingBgmMusic_PlayIngameMusic() {
  bgmLoding.reset();
  playIngameBgm(screen::kSales);
}

void soundManager::playIngameBgm(int categoryNum) {
  // Without this, asking for the current screen again would pause its track and start it anew.
  if (categoryNum == nowPalyingBGM_CategoryNum) return;
  array_bgmIngame[nowPalyingBGM_CategoryNum].pause();
  playLooping(array_bgmIngame.at(categoryNum));
  nowPalyingBGM_CategoryNum = categoryNum;
}

void soundManager::playOn(std::vector<AudioSource>& pool, tSoundEffect effect) {
  const auto idle = std::ranges::find_if_not(pool, &AudioSource::isPlaying);
  if (idle == pool.end()) return;
  // Read for each effect, so a changed volume applies from the next one, while those already
  // playing keep theirs.
  idle->setVolume(storedVolume(tPlayerPrefs::f_seVolume));
  idle->setClip(dic_SeClip.at(effect));
  idle->play();
}

void soundManager::changeVolume(float bgmVol, float seVol) {
  storeVolumes(bgmVol, seVol);
  // The tracks of the other screens need no update, since playLooping reads the stored volume when
  // they start.
  array_bgmIngame[nowPalyingBGM_CategoryNum].setVolume(bgmVol);
}

}  // namespace farshore
