/*
 * Declares the analytics singleton, which takes an event as free text or as an enumerator with
 * details.
 */
#pragma once

#include <string>

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"

namespace farshore {

// These names are sent as the event names, so renaming an enumerator changes what is logged.
BOOST_DEFINE_ENUM_CLASS(t_fb_EventLog, NewKingdomOpen, NewLicenseLvUp)

// Sends named analytics events.
class AnalyticsEventLogManager final : public ObjectSingleton<AnalyticsEventLogManager> {
 public:
  void fb_AnalysticLogEvent(const std::string& sLog) const;
  void fb_AnalysticLogEvent(t_fb_EventLog tLog, const std::string& stringA, int intA) const;

 protected:
  void onCreated() override;
};

}  // namespace farshore
