#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/dormant_saves/local_records.hpp"
#include "platform/storage/save_codec.hpp"

namespace farshore {

enum class tLocalSave { tutorial, sales };

// Holds the cipher's key text, which comes from the settings.
struct tesSteelScriptabl {
  std::string tenStealIndex;
};

// Reads and writes records as single encrypted lines in the profile. No scene carries it.
class ReadSaveDataComponent : public Component {
 public:
  ReadSaveDataComponent();

  std::vector<bool> isSaveData;  // By slot: whether its file was read.
  bool isInitialize = false;
  Class_LocalSaveSystem _LocalSaveData1;
  std::string kbzqSystem1Data = "KBZQsystemData1";
  tesSteelScriptabl so_TenSteal;
  std::filesystem::path path;

  void set_loadSaveData();
  // The tutorials have a save file of their own, which leaves this nothing to write.
  void saveAction_SystemLocalData() {}

  // Throws when the file cannot be written.
  template <class Record>
  void save_LoadData(const Record& SaveData, const std::string& FileName) {
    write(toJson(SaveData), FileName);
  }

  // The record in the file; if that is damaged, the one in its backup; otherwise `LoadData`.
  template <class Record>
  Record load_SaveData(Record LoadData, const std::string& FileName, tLocalSave t_LocalSave) {
    read(FileName, t_LocalSave, [&](const Json& json) { LoadData = fromJson<Record>(json); });
    return LoadData;
  }

  static std::filesystem::path pathForDocumentsFile(const std::string& filename);
  static std::string Encrypt(const std::string& textToEncrypt, const std::string& key);
  // Throws std::invalid_argument for what no Encrypt with this key can have made.
  static std::string Decrypt(const std::string& textToDecrypt, const std::string& key);

 private:
  using Reader = std::function<void(const Json&)>;

  void write(const Json& json, const std::string& fileName);
  void read(const std::string& fileName, tLocalSave slot, const Reader& reader);
  bool tryRead(const std::string& fileName, const Reader& reader);
};

}  // namespace farshore
