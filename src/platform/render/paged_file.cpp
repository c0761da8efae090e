/*
 * Serves reads of a file from pages kept in memory, through SDL's stream interface. The callbacks
 * find their `PagedFile` in the stream's user data, and `read` copies from its pages, fetching a
 * page only when it is absent. The stream owns the `PagedFile` until `close` frees both.
 */
#include "platform/render/paged_file.hpp"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>

namespace platform {
namespace {

constexpr Sint64 kPageBytes = 2048;
constexpr std::size_t kMostPages = 256;

class PagedFile {
 public:
  // Opening at the end makes `tellg` the size, or -1 if the file did not open.
  explicit PagedFile(const std::filesystem::path& file)
      : stream_(file, std::ios::binary | std::ios::ate), size_(stream_.tellg()) {}

  Sint64 size() const { return size_; }

  Sint64 seek(Sint64 offset, int whence) {
    if (whence == RW_SEEK_CUR) offset += position_;
    if (whence == RW_SEEK_END) offset += size_;
    // The position stays within the file, so the bytes left, which `read` works out, are never
    // negative.
    return position_ = std::clamp<Sint64>(offset, 0, size_);
  }

  std::size_t read(char* target, std::size_t wanted) {
    wanted = std::min<std::size_t>(wanted, size_ - position_);
    for (std::size_t done = 0; done < wanted;) {
      // `copy` stops at the end of the page: 100 bytes from position 2000 come as 48 from page 0
      // and 52 from page 1.
      const std::size_t count =
          page(position_ / kPageBytes).copy(target + done, wanted - done, position_ % kPageBytes);
      done += count;
      position_ += static_cast<Sint64>(count);
    }
    return wanted;
  }

 private:
  const std::string& page(Sint64 number) {
    // Done before the lookup, because the caller still uses the returned reference after this
    // call.
    if (pages_.size() > kMostPages) pages_.clear();
    const auto [entry, isNew] = pages_.try_emplace(number, kPageBytes, '\0');
    if (isNew) {
      // Reading the short last page sets the stream's failure flags, and later reads would fail if
      // they stayed.
      stream_.clear();
      stream_.seekg(number * kPageBytes).read(entry->second.data(), kPageBytes);
    }
    return entry->second;
  }

  std::ifstream stream_;
  Sint64 size_;
  Sint64 position_ = 0;
  std::unordered_map<Sint64, std::string> pages_;
};

PagedFile& fileOf(SDL_RWops* stream) {
  return *static_cast<PagedFile*>(stream->hidden.unknown.data1);
}

}  // namespace

SDL_RWops* openPagedFile(const std::filesystem::path& file) {
  auto paged = std::make_unique<PagedFile>(file);
  SDL_RWops* stream = paged->size() < 0 ? nullptr : SDL_AllocRW();
  if (stream == nullptr) return nullptr;
  stream->hidden.unknown.data1 = paged.release();
  stream->size = [](SDL_RWops* self) { return fileOf(self).size(); };
  stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) {
    return fileOf(self).seek(offset, whence);
  };
  stream->read = [](SDL_RWops* self, void* target, std::size_t size, std::size_t count) {
    // SDL wants the number of whole items, so 10 bytes read in items of 4 count as 2.
    return size == 0 ? 0 : fileOf(self).read(static_cast<char*>(target), size * count) / size;
  };
  stream->write = nullptr;
  stream->close = [](SDL_RWops* self) {
    const std::unique_ptr<PagedFile> closing(&fileOf(self));
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace platform
