#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "core/records/shared_records.hpp"
#include "shop/data/shop_data.hpp"

namespace platform {
class SaveFile;
}

namespace farshore {

// The notices of the post box: which have been read, and the texts of the others. A notice is known
// by its row in the table.
class NoticeDataComponent final : public Component {
 public:
  static constexpr const char* FileName_Notice = "Notice.es3";

  std::vector<class_Notice> list_Notice;
  // Only of the notices that were shown at launch.
  OrderedMap<int, class_NoticeContext> dic_NoticeContext;

  void Initialize_NoticeData();
  // Unread, and meant for this version of the game.
  std::vector<int> shownNotices() const;
  // Empty for a notice without one.
  static inAppDataComponent::Pack rewardOf(int noticeID);
  // Marks it read and pays its reward, in one commit.
  void read_Notice(int noticeID);
  void update_ESdata();

 private:
  void read_BaseData();
  void read_LoadData();
  void load_ESdata();
  void save_ESdata() { update_ESdata(); }
  void set_dic_NoticeContext();

  SaveFile* ES_NoticeSaveData = nullptr;
  bool isInitialize = false;
};

}  // namespace farshore
