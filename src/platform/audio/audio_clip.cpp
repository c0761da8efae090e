/*
 * Finds a clip among the assets and works out its length from a few bytes of the file, without
 * decoding it. The extension found decides between wavSeconds and oggSeconds, which read header
 * fields through readPart and numberAfter. A field that cannot be found counts as 0, and a length
 * of 0 ends in an exception.
 */
#include "platform/audio/audio_clip.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHeaderBytes = 4096;
constexpr std::size_t kLargestOggPage = 65307;

std::string readPart(const fs::path& file, std::size_t offset, std::size_t count) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(count, '\0');
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// The little-endian number that starts `offset` bytes after `mark`; 0 when it is not there.
double numberAfter(std::string_view bytes, std::size_t mark, std::size_t offset, std::size_t size) {
  if (mark == std::string_view::npos || mark + offset + size > bytes.size()) return 0;
  std::uint64_t number = 0;
  // Starts from the last byte, the highest: 44 AC 00 00 becomes 0xAC44, or 44100.
  for (std::size_t i = size; i-- > 0;) {
    number = (number << 8) | static_cast<unsigned char>(bytes[mark + offset + i]);
  }
  return static_cast<double>(number);
}

double wavSeconds(const fs::path& file) {
  const std::string head = readPart(file, 0, kHeaderBytes);
  // The byte rate lies 16 bytes past the start of "fmt ", and the data size 4 past "data": 352800
  // bytes at 176400 a second last 2 seconds.
  const double bytesPerSecond = numberAfter(head, head.find("fmt "), 16, 4);
  const double dataBytes = numberAfter(head, head.find("data"), 4, 4);
  return bytesPerSecond > 0 ? dataBytes / bytesPerSecond : 0;
}

double oggSeconds(const fs::path& file) {
  const std::size_t size = fs::file_size(file);
  const std::string head = readPart(file, 0, kHeaderBytes);
  // The tail is as long as a page can be, so it takes in the start of the last one, whose header
  // holds the sample count up to its end. `min` keeps the offset from wrapping round when the file
  // is shorter.
  const std::string tail = readPart(file, size - std::min(size, kLargestOggPage), kLargestOggPage);
  const double samplesPerSecond = numberAfter(head, head.find("\x01vorbis"), 12, 4);
  const double samples = numberAfter(tail, tail.rfind("OggS"), 6, 8);
  return samplesPerSecond > 0 ? samples / samplesPerSecond : 0;
}

}  // namespace

AudioClip findAudioClip(const fs::path& assetDir, const std::string& name) {
  // When both files exist, the .ogg is taken.
  const bool streamed = fs::exists(assetDir / (name + ".ogg"));
  const fs::path file = assetDir / (name + (streamed ? ".ogg" : ".wav"));
  if (!fs::exists(file)) {
    throw std::runtime_error(fmt::format("there is no sound {} in {}", name, assetDir.string()));
  }
  const double seconds = streamed ? oggSeconds(file) : wavSeconds(file);
  if (seconds <= 0) throw std::runtime_error(fmt::format("{} is not a sound", file.string()));
  return {.name = name, .file = file, .seconds = seconds, .streamed = streamed};
}

}  // namespace platform
