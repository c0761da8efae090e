/*
 * Steps a new player through three pages and remembers when they are done. NewUserCheck shows the
 * first page, and each page's button comes back here to store its answer and turn to the next.
 * After the last page the preference is set and the game data is loaded.
 */
#include "shop/first_run/first_run_pages.hpp"

#include "core/data/player_prefs.hpp"
#include "core/data/wallet.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/title/title_screen.hpp"
#include "shop/first_run/pages.hpp"
#include "shop/services/app_services_manager.hpp"

namespace farshore {

Element loginPopup::build() {
  Scripted<loginPopup> self("FirstRun");
  // The names refer to the array's elements, so their order here is the order of the pages. The
  // login page is mounted but stays outside the sequence.
  auto& [languagePage, termsPage, nicknamePage] = self->pannelArray_Login;
  return self.with(choseLangUiElement::build().bind(&languagePage),
                   kbzqTermUiElement::build().bind(&termsPage),
                   nickNameUiElement::build().bind(&nicknamePage), loginUiElment::build());
}

bool loginPopup::NewUserCheck() {
  if (playerPrefsManager::Instance().get_PlayerPrefs_Bool(tPlayerPrefs::b_BeforeLogin)) return true;
  nowActivePage = 0;
  pannelArray_Login.front()->show();
  return false;
}

void loginPopup::change_NextPage() {
  Node& page = *pannelArray_Login.at(nowActivePage);
  // Read before hide(), which would make it false. From index 0 the steps lead to 1 and 2; at 2
  // there is no next page, so the sequence ends.
  const bool goesOn = page.isShown() && nowActivePage + 1 < pannelArray_Login.size();
  page.hide();
  if (goesOn) return pannelArray_Login.at(++nowActivePage)->show();
  // Set only at the end: a player who quits halfway starts again at the language page.
  playerPrefsManager::Instance().set_PlayerPrefs_Bool(tPlayerPrefs::b_BeforeLogin, true);
  MyFirebaseManager::Instance().load_GameData();
}

void loginPopup::btnClick_NexPAage() {
  playEffect(tSoundEffect::btnUiSelect);
  change_NextPage();
}

void loginPopup::btn_ChoseLan(int langNum) {
  playEffect(tSoundEffect::btnUiSelect);
  // Reloaded before the page turns, because the next page takes its texts when it is first shown.
  TitleSceneLoadManager::Instance().reload_LocalizeData(langNum);
  change_NextPage();
}

void loginPopup::set_NickName(const std::string& nickName) {
  hub().startingVariableIndexData->set_NickName(nickName);
  change_NextPage();
}

}  // namespace farshore
