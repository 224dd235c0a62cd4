#pragma once
// Named play events for analytics, and each ad's revenue for analytics and attribution. Without services
// (before the hub sets them, or in a tool) every call does nothing.
#include <string>
#include <utility>
#include <vector>

#include "engine/services/ads.h"
#include "engine/services/analytics.h"

namespace PyxenFramework {

class AnalyticsLogMgr {
 public:
  static void setServices(engine::Analytics* analytics, engine::Attribution* attribution) {
    analytics_ = analytics;
    attribution_ = attribution;
  }

  static void LogEvent(const std::string& name);
  /// One string parameter per pair, in order.
  static void LogEvent(const std::string& name,
                       const std::vector<std::pair<std::string, std::string>>& parameters);
  /// "ad_impression" with the ad's platform, source, unit, format, value (a number) and currency.
  static void TrackRevenue(const engine::AdInfo& ad);
  static void AttributionTrackRevenue(const engine::AdInfo& ad);

  static constexpr const char* kAdPlatform = "AppLovin";
  static constexpr const char* kCurrency = "USD";
  /// How the attribution service names the ad mediation service that paid.
  static constexpr const char* kRevenueSource = "ad_mediation";

 private:
  static engine::Analytics* analytics_;
  static engine::Attribution* attribution_;
};

}  // namespace PyxenFramework
