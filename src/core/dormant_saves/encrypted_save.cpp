/*
 * Keeps records as JSON, encrypted and Base64-coded on the first line of a file in the save
 * folder. A record goes out through write and Encrypt, and comes back through read, tryRead and
 * Decrypt to a callback that fills it in. The key text is taken from the settings at construction.
 */
#include "core/dormant_saves/encrypted_save.hpp"

#include <boost/json/serialize.hpp>

#include "core/settings.hpp"
#include "core/text/string_ex.hpp"
#include "platform/host.hpp"
#include "platform/storage/cipher.hpp"
#include "platform/storage/save_store.hpp"

namespace farshore {
namespace {

constexpr std::size_t kSlotCount = 2;
constexpr const char* kBackupSuffix = "B";

// Cuts a longer key to one block and fills up a shorter one with zero bytes.
std::string keyBytes(std::string key) {
  key.resize(kAesBlockSize, '\0');
  return key;
}

}  // namespace

ReadSaveDataComponent::ReadSaveDataComponent()
    : isSaveData(kSlotCount), so_TenSteal{settings().localSaveKey} {}

void ReadSaveDataComponent::set_loadSaveData() {
  if (isInitialize) return;
  isInitialize = true;
  isSaveData.assign(kSlotCount, false);
  // The current record goes in as the default, so it is kept when neither file can be read.
  _LocalSaveData1 = load_SaveData(_LocalSaveData1, kbzqSystem1Data, tLocalSave::tutorial);
}

std::filesystem::path ReadSaveDataComponent::pathForDocumentsFile(const std::string& filename) {
  return host().saves.folder() / std::filesystem::path(filename).filename();
}

std::string ReadSaveDataComponent::Encrypt(const std::string& textToEncrypt,
                                           const std::string& key) {
  const std::string vector = secureRandomBytes(kAesBlockSize);
  // The vector goes in front unencrypted, where Decrypt cuts it off again.
  return encodeBase64(vector + aesEncrypt(textToEncrypt, keyBytes(key), vector));
}

std::string ReadSaveDataComponent::Decrypt(const std::string& textToDecrypt,
                                           const std::string& key) {
  const std::string bytes = decodeBase64(textToDecrypt);
  // At least one byte must follow the vector: with AES blocks of 16 bytes, 16 decoded bytes are
  // rejected.
  if (bytes.size() <= kAesBlockSize) throw std::invalid_argument("The cipher text is cut off");
  return aesDecrypt(bytes.substr(kAesBlockSize), keyBytes(key), bytes.substr(0, kAesBlockSize));
}

void ReadSaveDataComponent::write(const Json& json, const std::string& fileName) {
  path = pathForDocumentsFile(fileName);
  Disk{}.replace(path, Encrypt(boost::json::serialize(json), so_TenSteal.tenStealIndex) + '\n');
}

void ReadSaveDataComponent::read(const std::string& fileName, tLocalSave slot,
                                 const Reader& reader) {
  path = pathForDocumentsFile(fileName);
  const bool exists = std::filesystem::exists(path);
  logInfo(StringEx::Concat(fileName, " exists : ", exists));
  // The backup is tried only when the main file exists but fails to read.
  isSaveData.at(static_cast<std::size_t>(slot)) =
      exists && (tryRead(fileName, reader) || tryRead(fileName + kBackupSuffix, reader));
}

bool ReadSaveDataComponent::tryRead(const std::string& fileName, const Reader& reader) {
  path = pathForDocumentsFile(fileName);
  const std::string text = readFile(path).value_or("");
  try {
    // The line break added by write is cut off first. The callback runs inside the try, so a
    // JsonError it throws also counts as a failed read.
    reader(
        parseJson(Decrypt(text.substr(0, text.find_first_of("\r\n")), so_TenSteal.tenStealIndex)));
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  } catch (const JsonError&) {
    return false;
  }
}

}  // namespace farshore
