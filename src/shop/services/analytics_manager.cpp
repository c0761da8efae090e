/*
 * Forwards events to the analytics service, either as a bare name or as an enumerator's name with
 * one "type" parameter.
 */
#include "shop/services/analytics_manager.hpp"

#include "platform/host.hpp"
#include "platform/services/services.hpp"

namespace farshore {

void AnalyticsEventLogManager::onCreated() { stage().keepAcrossScenes(node()); }

void AnalyticsEventLogManager::fb_AnalysticLogEvent(const std::string& sLog) const {
  host().services.analytics().logEvent(sLog);
}

void AnalyticsEventLogManager::fb_AnalysticLogEvent(t_fb_EventLog tLog, const std::string& stringA,
                                                    int intA) const {
  // Text and number are joined without a separator, so "Elf" and 2 are sent as "Elf2".
  host().services.analytics().logEvent(enumName(tLog), "type", stringA + std::to_string(intA));
}

}  // namespace farshore
