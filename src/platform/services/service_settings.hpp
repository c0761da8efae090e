#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "platform/support/ordered_map.hpp"

namespace platform {

// Web addresses, or paths of pages among the assets.
struct ServiceLinks {
  std::string privacyPolicy = "Pages/privacy.html";
  std::string termsOfService = "Pages/terms.html";
  std::string storePage = "Pages/store.html";
};
BOOST_DESCRIBE_STRUCT(ServiceLinks, (), (privacyPolicy, termsOfService, storePage))

// Developer switches, each of which makes one thing go wrong.
struct ServiceFailures {
  bool reachability = false;
  bool appServices = false;
  bool storeStart = false;
  bool storeNeverAnswers = false;
  bool purchase = false;
  bool adsNeverStart = false;
  bool adLoad = false;
  bool adShow = false;
  bool leaderboardSignIn = false;
  bool analytics = false;
  bool crashReports = false;
};
BOOST_DESCRIBE_STRUCT(ServiceFailures, (),
                      (reachability, appServices, storeStart, storeNeverAnswers, purchase,
                       adsNeverStart, adLoad, adShow, leaderboardSignIn, analytics, crashReports))

// What the outside services are configured with.
struct ServiceSettings {
  std::string adUnitId = "local-rewarded";
  std::string testAdUnitId = "local-rewarded-test";
  std::string testDeviceId = "local-device";
  float adSeconds = 5;
  std::string leaderboardId = "local-leaderboard";
  std::string currencyCode = "USD";
  // Price texts by the store's product id; a product that is not listed costs `defaultPrice`.
  OrderedMap<std::string, std::string> prices;
  std::string defaultPrice = "$0.99";
  ServiceLinks links;
  ServiceFailures fail;
};
BOOST_DESCRIBE_STRUCT(ServiceSettings, (),
                      (adUnitId, testAdUnitId, testDeviceId, adSeconds, leaderboardId, currencyCode,
                       prices, defaultPrice, links, fail))

}  // namespace platform
