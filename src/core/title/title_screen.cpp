/*
 * Runs the title screen: it picks the language, fills in the texts, waits for the data and then
 * brings in the next scene behind a bar. Creation reads the table rows into
 * list_mainSceneLocalize, which has to happen before any text is asked for. The start then
 * launches awaitReadiness(), which hands over to loadNextScene() once the hub and the sprites are
 * both ready. The quitting_ flag, set by the forced alert, holds back the change of scene at the
 * end.
 */
#include "core/title/title_screen.hpp"

#include <cmath>

#include "core/alerts/alert.hpp"
#include "core/data/player_prefs.hpp"
#include "core/hub/data_manager.hpp"
#include "core/shortcuts.hpp"
#include "core/sprites/sprite_registry.hpp"
#include "platform/host.hpp"
#include "platform/services/services.hpp"
#include "tables/core_and_simulation/text_tables.hpp"

namespace farshore {
namespace {

constexpr float kReadinessPollSeconds = 1;
constexpr tPlayerPrefs kLanguage = tPlayerPrefs::i_VevurLanguge;

// A device set to neither Korean nor Japanese gets English.
Language deviceLanguage() {
  const std::string code = host().services.device().systemLanguage();
  if (code == "ko") return Language::Korean;
  return code == "ja" ? Language::Japanese : Language::English;
}

}  // namespace

const std::string& TitleSceneLoadManager::text(TitleText which) const {
  // Rows are found by position, and at() throws if the table has fewer rows than the enum asks
  // for.
  return list_mainSceneLocalize.at(static_cast<std::size_t>(which));
}

void TitleSceneLoadManager::check_IsInitialzied() {
  // The flag is set before the work starts, so further calls do nothing.
  if (!std::exchange(isInitialized, true)) OpenSceneLocalize();
}

void TitleSceneLoadManager::OpenSceneLocalize() {
  OpeningLocalizeDataRead_Android();
  localize_Title();
}

void TitleSceneLoadManager::reload_LocalizeData(int choseLanguageNum) {
  playerPrefsManager& preferences = playerPrefsManager::Instance();
  if (preferences.get_PlayerPrefs_Int(kLanguage) == choseLanguageNum) return;
  // The choice has to be stored before the rows are read again, or the reading would find the old
  // one.
  preferences.set_PlayerPrefs_Int(kLanguage, choseLanguageNum);
  OpeningLocalizeDataRead_Android();
  // The title stands behind the pages, and would go on speaking the device's language.
  localize_Title();
}

void TitleSceneLoadManager::OpeningLocalizeDataRead_Android() {
  playerPrefsManager& preferences = playerPrefsManager::Instance();
  // The device's language is asked for only when no choice is stored, so a language picked by the
  // player outlasts later starts.
  if (!preferences.check_HasKey(kLanguage)) {
    preferences.set_PlayerPrefs_Int(kLanguage, static_cast<int>(deviceLanguage()));
  }
  // Rows are appended below, so without this a second reading would leave the old texts at the
  // front, where the enum looks.
  list_mainSceneLocalize.clear();
  D_mainSceneLocalize::readRows([&](const D_mainSceneLocalize& row) {
    list_mainSceneLocalize.push_back(pickText(language(), row.f_ko(), row.f_en(), row.f_jp()));
  });
}

void TitleSceneLoadManager::localize_Title() {
  Text_TitleA->setText(text(TitleText::LineA));
  // In English the logo says the same.
  Text_TitleA->setShown(language() != Language::English);
  Text_TitleB->setText(text(TitleText::LineB));
  Text_nowLoadContent->setText(text(loadingCaption_));
}

void TitleSceneLoadManager::set_Version() { text_Version->setText(hub().Version); }

void TitleSceneLoadManager::active_Alert(int alertMessageNum, bool isIntIndex, int intIndex,
                                         bool isSpriteIndex, const Sprite& spriteIndex) {
  com_Alert->raise(alertMessageNum, isIntIndex, intIndex, isSpriteIndex, spriteIndex, true);
}

void TitleSceneLoadManager::active_Alert_ForcedOffApp(int alertMessageNum) {
  // An alert that is already up stays as it is, and then quitting_ is not set either.
  if (com_Alert->isShown()) return;
  quitting_ = true;
  com_Alert->show();
  com_Alert->set_alert_andForcedAppOff(alertMessageNum, true);
}

void TitleSceneLoadManager::onStarted() {
  set_Version();
  image_LoadingBar->setFillAmount(0);
  awaitReadiness().start(*this);
}

Routine TitleSceneLoadManager::awaitReadiness() {
  while (!hub().isDataManagerLoad || !sprites().isDataManagerLoad)
    co_await waitSeconds(kReadinessPollSeconds);
  // Kept in a field as well as on the label, so that a change of language during the load writes
  // the current caption again.
  loadingCaption_ = TitleText::LoadingScene;
  Text_nowLoadContent->setText(text(loadingCaption_));
  loadNextScene().start(*this);
}

// The bar chases the load, the faster the longer it has been behind.
Routine TitleSceneLoadManager::loadNextScene() {
  co_await nextFrame();
  SceneLoad& load =
      stage().loadSceneInBackground(hub().isSimulattionLoad ? "test" : "FarshoreScene");
  float pull = 0;
  while (!load.isDone) {
    co_await nextFrame();
    // The pull grows by the seconds that pass. With a bar at 0.2, a progress of 0.6 and frames of
    // 0.1 s, the bar goes to 0.24, and then with a pull of 0.2 to 0.312.
    pull += stage().frameTime();
    // Once the load counts as loaded the target is a full 1, and the pull is no longer reset. It
    // reaches 1 within a second, and the bar then lands on exactly 1.
    const bool isLoaded = load.progress >= SceneLoad::kLoaded;
    const float bar = std::lerp(image_LoadingBar->fillAmount(), isLoaded ? 1 : load.progress,
                                std::min(pull, 1.F));
    image_LoadingBar->setFillAmount(bar);
    if (!isLoaded && bar >= load.progress) pull = 0;
    // The quitting alert belongs to this scene, and would go with it before it had closed the game.
    if (bar >= 1 && !quitting_) load.allowActivation = true;
  }
}

}  // namespace farshore
