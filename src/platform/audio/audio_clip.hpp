#pragma once

#include <filesystem>
#include <string>

namespace platform {

// A sound among the assets. It holds no samples, and is cheap to copy.
struct AudioClip {
  // The asset path, without extension: "Music/title", "Effects/cool".
  std::string name;
  std::filesystem::path file;
  double seconds = 0;
  // Music (.ogg) is decoded while it plays; an effect (.wav) is held in memory.
  bool streamed = false;

  bool empty() const { return name.empty(); }
  bool operator==(const AudioClip&) const = default;
};

// Throws std::runtime_error when the clip is missing, or its file is not a sound.
AudioClip findAudioClip(const std::filesystem::path& assetDir, const std::string& name);

}  // namespace platform
