/*
 * Runs the launch checks on creation: the app services first, then the network. A failure of
 * either ends in the same alert on the title screen, while a reachable network can lead straight
 * to loading the save data.
 */
#include "shop/services/app_services_manager.hpp"

#include "core/alerts/alert_numbers.hpp"
#include "core/hub/save_data_loader.hpp"
#include "core/text/string_ex.hpp"
#include "core/title/title_screen.hpp"
#include "platform/host.hpp"
#include "platform/services/services.hpp"
#include "shop/first_run/first_run_pages.hpp"

namespace farshore {

void MyFirebaseManager::onCreated() {
  stage().keepAcrossScenes(node());
  // The loader has to sit on this same node already, and is fetched before the checks because the
  // setup may use it at once.
  fireStoreControler = &node().get<FireStoreCtrl>();
  CheckGoogleServiceVersion();
  KBZQ_Setup();
}

void MyFirebaseManager::CheckGoogleServiceVersion() {
  host().services.appServices().check([](AppServicesStatus status) {
    if (status != AppServicesStatus::Available) {
      logInfo(StringEx::Concat("the app services cannot run: ", status));
      return fail_AuthSetup();
    }
    logInfo("디펜던시 체크 완료");
    logInfo(StringEx::Concat("crash reports are collected: ",
                             host().services.crashReports().isCollecting()));
  });
}

void MyFirebaseManager::KBZQ_Setup() {
  login_InternetCheck = host().services.reachability().isReachable();
  if (!login_InternetCheck) return fail_AuthSetup();
  // When this check returns false no load starts here; load_GameData is public, so it can be
  // called later.
  if (loginPopup::Instance().NewUserCheck()) load_GameData();
}

void MyFirebaseManager::fail_AuthSetup() {
  TitleSceneLoadManager& title = TitleSceneLoadManager::Instance();
  title.check_IsInitialzied();
  title.active_Alert_ForcedOffApp(alert::kNoNetwork);
}

void MyFirebaseManager::load_GameData() const { fireStoreControler->_loadData(); }

}  // namespace farshore
