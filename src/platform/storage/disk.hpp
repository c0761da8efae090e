#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The whole file, or nothing when there is none. Throws std::system_error when it is unreadable.
std::optional<std::string> readFile(const std::filesystem::path& file);

// The few ways in which the profile changes the disk. Each throws std::system_error on failure.
struct Disk {
  // Off, writes survive a kill but not a power cut. For long simulations.
  bool flushes = true;
  // Runs before every step, which lets a test kill or fail a writer at each one.
  std::function<void()> beforeStep = nullptr;

  void write(const std::filesystem::path& file, std::string_view bytes) const;
  // Leaves either the old file or the new one, whenever it is interrupted.
  void replace(const std::filesystem::path& file, std::string_view bytes) const;
  void makeFolder(const std::filesystem::path& folder) const;
  void rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
  void remove(const std::filesystem::path& path) const;
  // Makes the names in a folder as durable as its files.
  void flushFolder(const std::filesystem::path& folder) const;

 private:
  void step() const;
};

// An open file or folder, closed with this object.
class FileDescriptor {
 public:
  FileDescriptor(const std::filesystem::path& path, int flags);
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace platform
