#pragma once

#include <optional>
#include <vector>

#include "core/hub/object_singleton.hpp"
#include "platform/audio/audio_source.hpp"

namespace farshore {

// Plays the music of each main screen and the sound effects. Sales have a pool of sources to
// themselves, so that a busy market never silences a button.
class soundManager : public ObjectSingleton<soundManager> {
 public:
  void initializeSoundManager();

  // An effect is dropped when every source of its pool is playing.
  void playSoudEffect(tSoundEffect t_SE) { playOn(list_SeAudio, t_SE); }
  void playSoudEffect_CoinUpdate(tSoundEffect t_SE) { playOn(list_SeCoinUpdateAudio, t_SE); }

  void playLoadingBgmMusic(const AudioClip& clip);
  void stopAndDestroyLoadingBgmMusic_PlayIngameMusic();
  // A screen's track goes on from where it was left.
  void playIngameBgm(int categoryNum);

  void changeVolume(float bgmVol, float seVol);

 private:
  void onCreated() override;
  void playOn(std::vector<AudioSource>& pool, tSoundEffect effect);

  // Stored when the table of defaults has no volumes.
  float bgmVolume = 1;
  float seVoulume = 1;

  std::vector<AudioClip> bgmArray;  // The loading track, then one for each main screen.
  std::vector<AudioSource> array_bgmIngame;
  std::optional<AudioSource> bgmLoding;
  int nowPalyingBGM_CategoryNum = 0;

  OrderedMap<tSoundEffect, AudioClip> dic_SeClip;
  std::vector<AudioSource> list_SeAudio;
  std::vector<AudioSource> list_SeCoinUpdateAudio;
};

}  // namespace farshore
