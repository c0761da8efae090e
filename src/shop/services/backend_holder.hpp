#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/hub/object_singleton.hpp"
#include "core/records/backend_records.hpp"
#include "platform/support/date_time.hpp"

namespace farshore {

// Holds the player's id and mailbox at an online backend. The game contacts none, so both stay
// empty and its requests are never answered.
class PlayVevurManager final : public ObjectSingleton<PlayVevurManager> {
 public:
  std::string SuID;
  std::vector<class_PostBoxMail> list_mailBox;

  void VevurLogin(const std::string& /*uID*/) {}
  void GetServerTimeStamp(const std::function<void(DateTime)>& /*onDone*/) {}
  void mailBocLoadAction(std::vector<class_PostBoxMail> mails) { list_mailBox = std::move(mails); }

 protected:
  void onCreated() override { stage().keepAcrossScenes(node()); }
};

}  // namespace farshore
