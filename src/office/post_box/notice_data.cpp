/*
 * Keeps the read marks of the notices and pays their rewards. Start-up goes from the table's rows
 * to the marks saved on disk and then to the texts of the notices still to be shown. The order
 * matters: the saved marks are laid over the rows by position, and the choice of texts depends on
 * the marks.
 */
#include "office/post_box/notice_data.hpp"

#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "platform/host.hpp"
#include "platform/storage/save_file.hpp"
#include "tables/progression/message_tables.hpp"

namespace farshore {
namespace {

constexpr const char* fKey_Notice = "Notice";

}  // namespace

void NoticeDataComponent::Initialize_NoticeData() {
  // A second call must stop here, or read_BaseData would append every row again.
  if (std::exchange(isInitialize, true)) return;
  read_BaseData();
  read_LoadData();
  set_dic_NoticeContext();
}

void NoticeDataComponent::read_BaseData() {
  // The launch has checked that each notice's number is that of its row.
  D_Notice::readRows([&](const D_Notice& row) {
    list_Notice.push_back({row.f_no(), row.f_bReadForVersion(), row.f_bReadCheck()});
  });
}

void NoticeDataComponent::read_LoadData() {
  ES_NoticeSaveData = &host().saves.open(FileName_Notice);
  if (ES_NoticeSaveData->exists()) {
    load_ESdata();
  } else {
    // With no save yet, the table's own marks become the first one.
    save_ESdata();
  }
}

void NoticeDataComponent::load_ESdata() {
  const auto saved = ES_NoticeSaveData->get<std::vector<class_Notice>>(fKey_Notice);
  // The table may have grown or shrunk since the save. With 5 saved marks and 7 rows, rows 5 and 6
  // keep the table's marks; with 7 saved and 5 rows, the last two saved marks are ignored.
  for (std::size_t i = 0; i < std::min(saved.size(), list_Notice.size()); ++i) {
    list_Notice[i].bReadForVersion = saved[i].bReadForVersion;
    list_Notice[i].bReadCheck = saved[i].bReadCheck;
  }
}

void NoticeDataComponent::update_ESdata() {
  ES_NoticeSaveData->set(fKey_Notice, list_Notice);
  ES_NoticeSaveData->sync();
}

// Picks the texts in the language chosen at this moment. A notice read later keeps its entry,
// since nothing here removes one.
void NoticeDataComponent::set_dic_NoticeContext() {
  const Language chosen = language();
  for (const int notice : shownNotices()) {
    const D_Notice row = D_Notice::GetEntity(notice);
    row.reading([&] {
      dic_NoticeContext.add(
          notice, {pickText(chosen, row.f_sKoSendFrom(), row.f_sEnSendFrom(), row.f_sJpSendFrom()),
                   pickText(chosen, row.f_sKo(), row.f_sEn(), row.f_sJp())});
    });
  }
}

std::vector<int> NoticeDataComponent::shownNotices() const {
  std::vector<int> shown;
  for (const auto& [number, isForOneVersion, isRead] : list_Notice) {
    if (isRead) continue;
    // A notice that isn't tied to one version passes under any version number.
    if (!isForOneVersion || D_Notice::GetEntity(number).f_sVersionNum() == hub().Version)
      shown.push_back(number);
  }
  return shown;
}

inAppDataComponent::Pack NoticeDataComponent::rewardOf(int noticeID) {
  const D_Notice row = D_Notice::GetEntity(noticeID);
  if (!row.f_bIsReward()) return {};
  return {{row.f_tGoods(), row.f_iGoodsAmount()}};
}

void NoticeDataComponent::read_Notice(int noticeID) {
  // Sets the mark and looks at its former value in one step, so that reading a notice again
  // neither pays nor saves.
  if (std::exchange(list_Notice.at(noticeID).bReadCheck, true)) return;
  const D_Notice row = D_Notice::GetEntity(noticeID);
  if (!row.f_bIsReward()) return update_ESdata();
  hub().startingVariableIndexData->add_Dia_UpdateFixedUi_Top(
      static_cast<float>(row.f_iGoodsAmount()));
  // The mark is already set in memory. Writing it is left to the callback, so that it goes with
  // the save of the diamonds.
  saveProgress([this] { update_ESdata(); });
}

}  // namespace farshore
