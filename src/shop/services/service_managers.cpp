/*
 * Puts the service managers into the given scene, each on a child object of its own, except that
 * the launch checks share theirs with the save-data loader.
 */
#include "shop/services/service_managers.hpp"

#include "core/hub/save_data_loader.hpp"
#include "shop/ads/ads_manager.hpp"
#include "shop/purchases/purchase_manager.hpp"
#include "shop/service_pages/service_pages.hpp"
#include "shop/services/analytics_manager.hpp"
#include "shop/services/app_services_manager.hpp"
#include "shop/services/backend_holder.hpp"
#include "shop/services/leaderboard_manager.hpp"

namespace farshore {

void addServiceManagers(Node& scene) {
  scene.addChild("Purchases").add<IAPmanager>();
  scene.addChild("Ads").add<AdsManager>();
  scene.addChild("Analytics").add<AnalyticsEventLogManager>();
  scene.addChild("Leaderboards").add<GameServiceManager>();
  scene.addChild("Backend").add<PlayVevurManager>();
  mount(scene, ServicePages::build());
  // The checks look for the loader on their own node, so it is carried first. Coming last, they
  // find the other managers already added.
  mount(scene, Element("AppServices").carrying<FireStoreCtrl>().carrying<MyFirebaseManager>());
}

}  // namespace farshore
