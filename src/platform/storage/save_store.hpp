#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/profile.hpp"

namespace platform {

class SaveFile;

// A save file cannot be read, or holds something that it must not.
class SaveDamaged : public std::runtime_error {
 public:
  SaveDamaged(const std::string& file, const std::string& problem)
      : std::runtime_error(file + " is damaged (" + problem + ")"), file_(file) {}

  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

// A save that holds more than the tables give, such as a level above their last. Either the file is
// damaged, or rows were taken out of the tables after it was made. An earlier save that holds more
// than they give as well tells the second: then the tables and the saved game disagree.
class SaveBeyondTheTables : public SaveDamaged {
 public:
  // What the save holds ("lamp level 5 of the orc kingdom"), the table's file, and how it lacks it.
  struct Disagreement {
    std::string saved;
    std::string table;
    std::string lacks;
  };

  SaveBeyondTheTables(const std::string& file, const std::string& problem, Disagreement what)
      : SaveDamaged(file, problem), disagreement_(std::move(what)) {}

  const Disagreement& disagreement() const { return disagreement_; }

 private:
  Disagreement disagreement_;
};

// Neither the saves nor the earlier set can be used. The message tells the player what to do.
// Nothing on disk has changed, so the next launch stops in the same way.
class NoUsableSave : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The save files of a profile. They change on disk as one set, and the set before the last commit
// is kept to fall back on. Recovery happens in memory, and reaches the disk with the next commit.
class SaveStore {
 public:
  struct Options {
    // Files that the game can make afresh: damage to one costs that file alone.
    std::set<std::string> rebuildable = {};
    // Every file of the profile whose name is letters and then this belongs to the set.
    std::string extension = ".es3";
  };

  // Falls back to the earlier set if a file is missing or unreadable. Throws NoUsableSave.
  SaveStore(Profile& profile, Options options);
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;
  ~SaveStore();

  const std::filesystem::path& folder() const { return profile_.folder(); }

  // The one copy of the file in memory, valid as long as the store; empty if it does not exist.
  SaveFile& open(const std::string& name);
  bool exists(const std::string& name) const { return latestText(name) != nullptr; }

  // Makes one commit of every sync within `action`, and says whether it is on disk. A nested call
  // joins the outer one, and so answers false. If `action` throws, its syncs are dropped.
  bool commitTogether(const std::function<void()>& action);

  // Calls `done` once all that has been synced so far is on disk: at once, if it is. The commit
  // that calls it passes on what it throws, once the others waiting have been called.
  void whenSaved(std::function<void()> done);

  // Between these two nothing is written, so a launch that fails changes no save.
  void holdWrites() { held_ = true; }
  bool releaseWrites();

  // Empties a file, which then does not exist. The next commit keeps what it held, for good.
  void setAside(const std::string& name);

  // Gives up the loaded set, and all that was synced on top of it, for the earlier one; loading
  // must then start over. Throws NoUsableSave when there is none left.
  void fallBackToEarlierSet(const std::string& reason);

  // Sets a rebuildable file aside, and falls back for any other. Loading must then start over.
  void recoverFrom(const SaveDamaged& damage);

  // Whether there is an earlier set to fall back on: none once it is in use.
  bool canFallBack() const { return !fallBackReason_ && readEarlierSet().has_value(); }

  // Why the earlier set is in use, if it is. The player must be told.
  const std::optional<std::string>& fallBackReason() const { return fallBackReason_; }

 private:
  friend class SaveFile;

  const std::string* latestText(const std::string& name) const;
  bool put(const std::string& name, std::string text);
  bool commit();
  bool writePending();
  void checkLoadedSet();
  std::vector<std::string> expectedNames() const;
  std::optional<FileTexts> readEarlierSet() const;

  Profile& profile_;
  Options options_;
  FileTexts saved_;
  ProfileChange pending_;
  // The files on disk are damaged, and must not become the earlier set.
  bool restoring_ = false;
  std::string savedIndex_;
  std::map<std::string, std::unique_ptr<SaveFile>> opened_;
  std::vector<std::function<void()>> waiting_;
  std::optional<std::string> fallBackReason_;
  int openGroups_ = 0;
  bool held_ = false;
};

}  // namespace platform
