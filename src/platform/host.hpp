#pragma once

namespace platform {

class AudioDevice;
class Clock;
class Preferences;
class Random;
class SaveStore;
class Services;

// Time, chance and the outside world, as given to a run of the game.
struct Host {
  Clock& clock;
  Random& random;
  AudioDevice& audio;
  Preferences& preferences;
  SaveStore& saves;
  Services& services;
};

// The host of the live runtime.
const Host& host();

}  // namespace platform
