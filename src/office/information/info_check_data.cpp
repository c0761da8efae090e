/*
 * Keeps a read flag for each information page in a save file. The first check_Initialize loads the
 * flags, or creates the file from the table's defaults.
 */
#include "office/information/info_check_data.hpp"

#include "platform/host.hpp"
#include "platform/storage/save_file.hpp"
#include "tables/progression/message_tables.hpp"

namespace farshore {
namespace {

constexpr const char* fKey_InfoRead = "info";

SaveFile& flagFile() {
  return host().saves.open(infoCheckDataComponent::FileName_InfoReadSaveData);
}

}  // namespace

void infoCheckDataComponent::check_Initialize() {
  // Sets the flag and tests its old value in one step, so a repeated call can't replace flags
  // changed since with those on file.
  if (std::exchange(isStartInitialize, true)) return;
  if (!flagFile().exists()) return save_ESdata();
  list_Class_infoData = flagFile().get<std::vector<bool>>(fKey_InfoRead);
  // Flags added here stay in memory until the next update_ESdata writes them.
  fillFromTable();
}

// Pages that were added after the file was written start out as the table says.
void infoCheckDataComponent::fillFromTable() {
  for (int page = static_cast<int>(list_Class_infoData.size());
       page < D_infomationCheck::CountEntities(); ++page) {
    const auto row = D_infomationCheck::GetEntity(page);
    row.reading([&] { list_Class_infoData.push_back(row.f_bIsRead()); });
  }
}

void infoCheckDataComponent::save_ESdata() {
  fillFromTable();
  update_ESdata();
}

void infoCheckDataComponent::update_ESdata() const {
  flagFile().set(fKey_InfoRead, list_Class_infoData);
  flagFile().sync();
}

}  // namespace farshore
