/*
 * Keeps named files in one locked folder and changes them singly or several at once. A commit runs
 * through stage, a folder rename and finishCommit; the constructor calls finishCommit too, to
 * complete a commit that was cut short. Texts that writeUntilDone could not save wait in overdue_,
 * and the next commit tries them first. In the public writing methods, attempt turns a
 * std::system_error into a report and a false result.
 */
#include "platform/storage/profile.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/storage/set_aside.hpp"
#include "platform/support/log.hpp"

// A commit is written whole into the draft folder. Renaming that folder is the one instant at which
// the change takes effect: a draft found later is thrown away, while a committed folder is emptied
// into the profile before anything is read.

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftFolder = "commit.draft";
constexpr std::string_view kCommittedFolder = "commit";
constexpr std::string_view kRemovalMark = ".removed";

fs::path madeFolder(const fs::path& folder) {
  fs::create_directories(folder);
  return fs::absolute(folder);
}

}  // namespace

// The lock is on the folder itself, so it works when the folder is read-only, and the system drops
// it however the process ends.
Profile::Profile(const fs::path& folder, Disk disk)
    : folder_(madeFolder(folder)), disk_(std::move(disk)), lock_(folder_, O_RDONLY | O_DIRECTORY) {
  if (::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw ProfileInUse(fmt::format(
        "another copy of the game is using the profile {}; close it first", folder_.string()));
  }
  finishCommit();
}

void Profile::onWriteFailure(std::function<void(const std::string&)> handler) {
  failureHandler_ = std::move(handler);
}

std::optional<std::string> Profile::read(const std::string& name) const {
  return readFile(folder_ / name);
}

bool Profile::commit(const ProfileChange& change) {
  return attempt([&] {
    // Overdue texts are older than this change and would overwrite it if written later. An earlier
    // commit folder must be emptied as well, because a folder cannot be renamed onto one that has
    // entries.
    writeOverdueFiles();
    finishCommit();
    if (change.files.empty() && change.setAside.empty()) return;
    stage(change);
    disk_.rename(folder_ / kDraftFolder, folder_ / kCommittedFolder);
    // If this fails, commit returns false, yet the change is already committed and is left for the
    // next commit or start to finish.
    finishCommit();
  });
}

bool Profile::write(const std::string& name, std::string_view text) {
  return attempt([&] {
    disk_.replace(folder_ / name, text);
    overdue_.erase(name);
  });
}

void Profile::writeUntilDone(const std::string& name, std::string text, bool flush) {
  Disk disk = disk_;
  disk.flushes = disk.flushes && flush;
  // Stored before the attempt, so that a failure leaves the text waiting.
  overdue_[name] = std::move(text);
  attempt([&] {
    disk.replace(folder_ / name, overdue_.at(name));
    overdue_.erase(name);
  });
}

bool Profile::attempt(const std::function<void()>& writing) {
  try {
    writing();
    return true;
  } catch (const std::system_error& error) {
    logInfo(fmt::format("could not save: {}", error.what()));
    if (failureHandler_) failureHandler_(error.code().message());
    return false;
  }
}

void Profile::stage(const ProfileChange& change) const {
  const fs::path draft = folder_ / kDraftFolder;
  disk_.remove(draft);
  disk_.makeFolder(draft);
  for (const auto& [name, text] : change.files) {
    if (text) {
      disk_.write(draft / name, *text);
    } else {
      // A file to delete is staged as an empty marker: a.json becomes a.json.removed, and
      // finishCommit takes the ending off again.
      disk_.write((draft / name) += kRemovalMark, "");
    }
  }
  if (!change.setAside.empty()) {
    const fs::path aside = draft / unusedSetAsideName();
    disk_.makeFolder(aside);
    for (const auto& [name, text] : change.setAside) disk_.write(aside / name, text);
    disk_.flushFolder(aside);
  }
  disk_.flushFolder(draft);
}

void Profile::finishCommit() const {
  const fs::path committed = folder_ / kCommittedFolder;
  if (!fs::exists(committed)) return;
  // The folder's new name must be durable before entries leave it, or a power cut could bring back
  // the draft name on a half-emptied folder.
  disk_.flushFolder(folder_);
  const std::vector<fs::path> entries(fs::directory_iterator(committed), {});
  for (const fs::path& entry : entries) {
    if (entry.extension() == kRemovalMark) {
      disk_.remove(folder_ / entry.stem());
    } else {
      disk_.rename(entry, folder_ / entry.filename());
    }
  }
  // The moves are made durable before the folder goes. A run cut short can be repeated: moved
  // entries are no longer listed, and removing an absent file does nothing.
  disk_.flushFolder(folder_);
  disk_.remove(committed);
}

void Profile::writeOverdueFiles() {
  // A text is dropped only once its write has succeeded; an exception keeps it and those behind
  // it.
  for (auto file = overdue_.begin(); file != overdue_.end(); file = overdue_.erase(file)) {
    disk_.replace(folder_ / file->first, file->second);
  }
}

std::string Profile::unusedSetAsideName() const {
  return setAsideFolderName(countSetAsideFolders(folder_) + 1);
}

}  // namespace platform
