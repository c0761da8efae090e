#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/disk.hpp"

namespace platform {

class ProfileInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Texts by file name.
using FileTexts = std::map<std::string, std::string>;

// Changes to a profile that reach the disk all together or not at all.
struct ProfileChange {
  // The new text of each file; none removes it.
  std::map<std::string, std::optional<std::string>> files;
  // Files to keep in a new "set-aside-N" folder, which nothing touches again.
  FileTexts setAside;
};

// The folder that holds everything kept for one player, locked for as long as this object lives.
class Profile {
 public:
  // Makes the folder if need be, and finishes a commit that was interrupted. Throws ProfileInUse
  // when another copy of the game has it.
  explicit Profile(const std::filesystem::path& folder, Disk disk = {});

  const std::filesystem::path& folder() const { return folder_; }

  // `handler` is told the cause of every write that fails, so that the player can be.
  void onWriteFailure(std::function<void(const std::string& cause)> handler);

  std::optional<std::string> read(const std::string& name) const;

  // Whether the change is on disk.
  bool commit(const ProfileChange& change);

  // Replaces one file; whether it is on disk.
  bool write(const std::string& name, std::string_view text);

  // As write, but after a failure the text is tried again with every commit.
  void writeUntilDone(const std::string& name, std::string text, bool flush = true);

 private:
  bool attempt(const std::function<void()>& writing);
  void stage(const ProfileChange& change) const;
  void finishCommit() const;
  void writeOverdueFiles();
  std::string unusedSetAsideName() const;

  std::filesystem::path folder_;
  Disk disk_;
  FileDescriptor lock_;
  FileTexts overdue_;
  std::function<void(const std::string&)> failureHandler_;
};

}  // namespace platform
