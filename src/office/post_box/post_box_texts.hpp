#pragma once

#include <string>

#include "core/data/read_only_data.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"

namespace farshore {

// The captions of the post box, by their text number.
enum class PostBoxText {
  Title = 11,
  KeptFor = 13,
  Read = 14,
  Enclosed = 15,
  Receive = 16,
  Letter = 17,
  Empty = 150,
};

inline std::string postBoxText(PostBoxText which) {
  return uiText(tUiCategory::ui4_OfficeReport, static_cast<int>(which));
}

// For a notice, the format of its row's title. For a purchase, the format of its message, an "@",
// and its sender.
inline const std::string& mailWording(tMail kind) {
  return hub().readOnlyData->dic_List_MailContent.at(kind).at(0);
}

}  // namespace farshore
