/*
 * Treats the save files as one set: saved_ mirrors the disk, pending_ holds the changes still to
 * reach it, and latestText looks in pending_ first. Syncs and set-asides are recorded in pending_,
 * and commit sends them as one profile change, along with the index and a bundle of the set being
 * replaced. Falling back loads that bundle into pending_, so the next commit restores it. A failed
 * commit leaves both layers as they were, ready for another try.
 */
#include "platform/storage/save_store.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "platform/storage/save_file.hpp"
#include "platform/support/log.hpp"

namespace platform {
namespace {

// The names of the set's files, by which a missing one is noticed.
constexpr const char* kIndexFile = "save-index.json";
// The whole set as it was before the last commit: one object, with each file under its name.
constexpr const char* kEarlierSetFile = "save-earlier.json";

// Gives nullopt for a usable text. An object without keys counts as damaged, so a file must hold
// at least one value when it is synced.
std::optional<std::string> problemWith(const std::string& text) {
  try {
    const Json json = parseJson(text);
    if (!json.is_object()) return "it is not a JSON object";
    if (json.get_object().empty()) return "it holds nothing";
    return std::nullopt;
  } catch (const JsonError& error) {
    return error.what();
  }
}

std::vector<std::string> namesOf(const FileTexts& set) {
  std::vector<std::string> names;
  names.reserve(set.size());
  for (const auto& [name, text] : set) names.push_back(name);
  return names;
}

// Pastes the contents in unparsed, so each must be a JSON object; a text without a brace would
// make append throw. writePending keeps damaged texts away by leaving out set-aside files and
// making no bundle while restoring.
std::string bundle(const FileTexts& set) {
  std::string text;
  for (const auto& [name, content] : set) {
    text += text.empty() ? "{\n" : ",\n";
    // From the brace on, since an editor may have put a byte order mark before it.
    text.append(printJson(toJson(name))).append(": ").append(content, content.find('{'));
  }
  return text += "}\n";
}

// Letters alone, so that "Wallet (copy).es3" or "._Wallet.es3" may come and go as it likes.
bool isSaveName(std::string_view name, std::string_view extension) {
  if (!name.ends_with(extension)) return false;
  name.remove_suffix(extension.size());
  return !name.empty() &&
         std::ranges::all_of(name, [](unsigned char letter) { return std::isalpha(letter) != 0; });
}

}  // namespace

SaveStore::SaveStore(Profile& profile, Options options)
    : profile_(profile),
      options_(std::move(options)),
      savedIndex_(profile.read(kIndexFile).value_or("")) {
  for (const auto& entry : std::filesystem::directory_iterator(profile_.folder())) {
    const std::string name = entry.path().filename();
    if (!isSaveName(name, options_.extension)) continue;
    if (auto text = profile_.read(name)) saved_[name] = std::move(*text);
  }
  try {
    checkLoadedSet();
  } catch (const SaveDamaged& damage) {
    fallBackToEarlierSet(damage.what());
  }
}

// Defined here because destroying the unique_ptrs needs the full SaveFile type, which the header
// only declares.
SaveStore::~SaveStore() = default;

SaveFile& SaveStore::open(const std::string& name) {
  if (const auto found = opened_.find(name); found != opened_.end()) return *found->second;
  if (!isSaveName(name, options_.extension)) {
    throw std::invalid_argument(fmt::format("\"{}\" is not the name of a save file", name));
  }
  return *opened_.emplace(name, std::make_unique<SaveFile>(*this, name)).first->second;
}

bool SaveStore::commitTogether(const std::function<void()>& action) {
  ProfileChange pendingBefore = pending_;
  const std::size_t waitingBefore = waiting_.size();
  ++openGroups_;
  try {
    action();
  } catch (...) {
    --openGroups_;
    pending_ = std::move(pendingBefore);
    // Drops the callbacks that the action added. If the action fell back, the list was cleared and
    // may now be shorter than before; without the min, resize would pad it with empty functions
    // that throw when called.
    waiting_.resize(std::min(waitingBefore, waiting_.size()));
    throw;
  }
  --openGroups_;
  return commit();
}

void SaveStore::whenSaved(std::function<void()> done) {
  // Testing files is enough: whatever enters setAside has an entry in files too.
  if (pending_.files.empty()) return done();
  waiting_.push_back(std::move(done));
}

bool SaveStore::releaseWrites() {
  held_ = false;
  return commit();
}

void SaveStore::setAside(const std::string& name) {
  if (const std::string* text = latestText(name)) {
    std::string keptName = name;
    while (pending_.setAside.contains(keptName)) keptName += ".other";
    // The copy must come before the next line, since text may point into the very entry of
    // pending_.files that is cleared there. A file set aside, written afresh and set aside again
    // before a commit is kept twice, as "Wallet.es3" and "Wallet.es3.other".
    pending_.setAside[keptName] = *text;
    pending_.files[name] = std::nullopt;
    logInfo(fmt::format("{} is set aside", name));
  }
  if (const auto found = opened_.find(name); found != opened_.end()) found->second->reload();
}

void SaveStore::fallBackToEarlierSet(const std::string& reason) {
  // A reason already recorded means that the earlier set is the one in use, so there is nothing
  // further back.
  const auto earlier = fallBackReason_ ? std::nullopt : readEarlierSet();
  if (!earlier) {
    const std::string earlierProblem =
        fallBackReason_ ? "in the earlier save " + reason : "there is no usable earlier save";
    throw NoUsableSave(fmt::format(
        "the saved game cannot be loaded: {}, and {}. Nothing has "
        "been changed. Repair the file or restore it from a backup; or, to start a new game, move "
        "the folder {} elsewhere",
        fallBackReason_.value_or(reason), earlierProblem, profile_.folder().string()));
  }
  logInfo(fmt::format("using the earlier save: {}", reason));
  fallBackReason_ = reason;
  restoring_ = true;
  // These callbacks waited for syncs that are now given up, so they are never called.
  waiting_.clear();
  pending_ = {.files = {}, .setAside = saved_};
  // Removals go in first and the earlier texts overwrite them. With A and B saved and only A in
  // the earlier set, A gets its earlier text and B is removed.
  for (const auto& [name, text] : saved_) pending_.files[name] = std::nullopt;
  for (const auto& [name, text] : *earlier) pending_.files[name] = text;
  for (const auto& [name, file] : opened_) file->reload();
}

void SaveStore::recoverFrom(const SaveDamaged& damage) {
  // An absent file cannot be set aside: nothing would change, and loading would meet the same
  // damage again.
  if (options_.rebuildable.contains(damage.file()) && exists(damage.file())) {
    return setAside(damage.file());
  }
  fallBackToEarlierSet(damage.what());
}

// A pending removal hides the saved text. The pointer holds only until that entry in pending_ or
// saved_ changes.
const std::string* SaveStore::latestText(const std::string& name) const {
  if (const auto change = pending_.files.find(name); change != pending_.files.end()) {
    return change->second ? &*change->second : nullptr;
  }
  const auto saved = saved_.find(name);
  return saved != saved_.end() ? &saved->second : nullptr;
}

bool SaveStore::put(const std::string& name, std::string text) {
  const std::string* latest = latestText(name);
  if (latest == nullptr || *latest != text) pending_.files[name] = std::move(text);
  return commit();
}

bool SaveStore::commit() {
  if (held_ || openGroups_ > 0) return false;
  // With nothing pending, an empty change still lets the profile retry its overdue files, and
  // leaves the index and the earlier set alone.
  if (!(pending_.files.empty() ? profile_.commit({}) : writePending())) return false;
  // The save is on disk all the same, so one that throws keeps no other from hearing of it.
  std::exception_ptr failure;
  // The list is emptied before the calls, so a callback may sync or call whenSaved without
  // disturbing this loop.
  for (const auto& done : std::exchange(waiting_, {})) {
    try {
      done();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  return true;
}

bool SaveStore::writePending() {
  // Built on the side, so that saved_ keeps matching the disk if the commit fails.
  FileTexts next = saved_;
  for (const auto& [name, text] : pending_.files) {
    if (text) {
      next[name] = *text;
    } else {
      next.erase(name);
    }
  }

  ProfileChange change = pending_;
  std::string index = printJson(toJson(namesOf(next)));
  if (index != savedIndex_) change.files[kIndexFile] = index;
  if (!restoring_) {
    FileTexts earlier = saved_;
    // What is set aside may be damaged, and must not return through a later fallback.
    for (const auto& [name, text] : pending_.setAside) earlier.erase(name);
    if (!earlier.empty()) change.files[kEarlierSetFile] = bundle(earlier);
  }
  if (!profile_.commit(change)) return false;

  saved_ = std::move(next);
  savedIndex_ = std::move(index);
  pending_ = {};
  restoring_ = false;
  return true;
}

void SaveStore::checkLoadedSet() {
  // setAside changes pending_ and not saved_, so this loop may call it.
  for (const auto& [name, text] : saved_) {
    const auto problem = problemWith(text);
    if (!problem) continue;
    if (!options_.rebuildable.contains(name)) throw SaveDamaged(name, *problem);
    setAside(name);
  }
  for (const std::string& name : expectedNames()) {
    if (saved_.contains(name) || options_.rebuildable.contains(name)) continue;
    // Going back would not bring a file that the earlier set lacks too: the index may be wrong.
    const auto earlier = readEarlierSet();
    // If the index names A and A is gone, an earlier set with A is worth going back to, and one
    // without A lets loading go on. With no usable earlier set, the throw ends in NoUsableSave.
    if (!earlier || earlier->contains(name)) throw SaveDamaged(name, "it is missing");
  }
}

std::vector<std::string> SaveStore::expectedNames() const {
  try {
    return fromJson<std::vector<std::string>>(parseJson(savedIndex_));
  } catch (const JsonError&) {
    // An unreadable index leaves the earlier set's names as the best guide; without that set
    // either, no file counts as missing.
    return namesOf(readEarlierSet().value_or(FileTexts()));
  }
}

std::optional<FileTexts> SaveStore::readEarlierSet() const {
  const std::string text = profile_.read(kEarlierSetFile).value_or("");
  if (problemWith(text)) return std::nullopt;
  const Json files = parseJson(text);
  FileTexts set;
  for (const auto& file : files.get_object()) {
    const std::string name = file.key();
    // One bad entry rejects the whole bundle, since its files belong together.
    if (!isSaveName(name, options_.extension) || !file.value().is_object()) return std::nullopt;
    set[name] = printJson(file.value());
  }
  if (set.empty()) return std::nullopt;
  return set;
}

}  // namespace platform
