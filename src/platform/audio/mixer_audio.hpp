#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/audio_device.hpp"
#include "platform/support/clock.hpp"

namespace platform {

// The machine's sound device; a SilentAudio on `clock` when it has none.
std::unique_ptr<AudioDevice> makeMixerAudio(const std::filesystem::path& assetDir,
                                            const Clock& clock);

}  // namespace platform
