#pragma once

#include <string>
#include <string_view>

#include "platform/storage/save_codec.hpp"
#include "platform/storage/save_store.hpp"

namespace platform {

// One save file, held in memory: typed values by key, which reach the disk on sync. This header is
// slow to compile; other headers can hold a SaveFile* with save_store.hpp alone.
class SaveFile {
 public:
  SaveFile(SaveStore& store, std::string name);
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  const std::string& name() const { return name_; }

  // Whether the file was there at launch or has been synced since.
  bool exists() const { return store_.exists(name_); }

  bool has(std::string_view key) const { return values_.contains(key); }

  // Throws SaveDamaged when the key is missing or holds something else than a T.
  template <class T>
  T get(std::string_view key) const {
    try {
      return fromJson<T>(valueOf(key));
    } catch (const JsonError& error) {
      throw damaged(key, error.what());
    }
  }

  template <class T>
  void set(std::string_view key, const T& value) {
    values_[key] = toJson(value);
  }

  // Writes the file, and says whether it is on disk now. It is not while a commitTogether is open
  // or writes are held, nor after a failure; in each case it goes with the next commit.
  bool sync();

  // The error to throw for a value that reads well but breaks the game's rules.
  SaveDamaged damaged(std::string_view key, std::string_view problem) const;
  SaveBeyondTheTables beyondTheTables(std::string_view key, std::string_view problem,
                                      SaveBeyondTheTables::Disagreement what) const;

 private:
  friend class SaveStore;

  const Json& valueOf(std::string_view key) const;
  void reload();

  SaveStore& store_;
  std::string name_;
  boost::json::object values_;
};

}  // namespace platform
