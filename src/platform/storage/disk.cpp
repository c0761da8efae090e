/*
 * Changes files through POSIX calls and std::filesystem, with failures thrown as
 * std::system_error. A change passes through step() before it touches the disk, so a hook can stop
 * it there. Replacing a file builds on the other operations: write a draft beside it, rename the
 * draft over it, flush the folder.
 */
#include "platform/storage/disk.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const fs::path& path) {
  // Saved first, since building the path text could overwrite errno.
  const int code = errno;
  throw std::system_error(code, std::generic_category(), path.string());
}

}  // namespace

FileDescriptor::FileDescriptor(const fs::path& path, int flags)
    : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
  if (descriptor_ < 0) fail(path);
}

FileDescriptor::~FileDescriptor() { ::close(descriptor_); }

std::optional<std::string> readFile(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  const FileDescriptor in(file, O_RDONLY);
  std::string bytes;
  std::array<char, 16384> buffer{};
  while (const ssize_t count = ::read(in.get(), buffer.data(), buffer.size())) {
    // A read of 0 bytes ends the loop. An interrupted call gives -1 with EINTR, appends nothing
    // and is tried again.
    if (count < 0 && errno != EINTR) fail(file);
    if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

void Disk::write(const fs::path& file, std::string_view bytes) const {
  step();
  const FileDescriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
  // At this second step the file exists but is empty, as a kill between opening and writing would
  // leave it.
  step();
  while (!bytes.empty()) {
    const ssize_t count = ::write(out.get(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) fail(file);
    if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  if (flushes && ::fsync(out.get()) != 0) fail(file);
}

void Disk::replace(const fs::path& file, std::string_view bytes) const {
  const fs::path draft = fs::path(file) += ".draft";
  // With flushes on, the draft's bytes are on the disk before the rename gives them the real name.
  write(draft, bytes);
  rename(draft, file);
  flushFolder(file.parent_path());
}

void Disk::makeFolder(const fs::path& folder) const {
  step();
  fs::create_directory(folder);
}

void Disk::rename(const fs::path& from, const fs::path& to) const {
  step();
  fs::rename(from, to);
}

void Disk::remove(const fs::path& path) const {
  step();
  fs::remove_all(path);
}

void Disk::flushFolder(const fs::path& folder) const {
  if (!flushes) return;
  const FileDescriptor opened(folder, O_RDONLY | O_DIRECTORY);
  // EINVAL: this file system has no such thing as flushing a folder.
  if (::fsync(opened.get()) != 0 && errno != EINVAL) fail(folder);
}

void Disk::step() const {
  if (beforeStep) beforeStep();
}

}  // namespace platform
