#pragma once

#include <array>
#include <string>

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"
#include "shop/services/sign_in_state.hpp"

namespace farshore {

// Leads a new player through the language, terms and nickname pages, then starts the save-data
// load. TitleSceneLoadManager::build() mounts it.
class loginPopup final : public ObjectSingleton<loginPopup> {
 public:
  static Element build();

  SignInState::State signStage = SignInState::State::Unknown;

  // Whether the pages were completed in an earlier run. If not, shows the first.
  bool NewUserCheck();
  void change_NextPage();
  void btnClick_NexPAage();
  void btn_ChoseLan(int langNum);
  void set_NickName(const std::string& nickName);

 private:
  std::array<Node*, 3> pannelArray_Login{};
  std::size_t nowActivePage = 0;
};

}  // namespace farshore
