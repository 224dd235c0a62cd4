/*
 * Forwards play events and ad earnings to two engine services held in static pointers. Both
 * pointers are shared by all callers and set together through setServices(). TrackRevenue() and
 * AttributionTrackRevenue() don't call each other, so reporting one ad to both services takes both
 * calls.
 */
#include "framework/services/analytics_log_mgr.h"

#include "engine/core/enum.h"
#include "engine/core/log.h"

namespace PyxenFramework {

engine::Analytics* AnalyticsLogMgr::analytics_ = nullptr;
engine::Attribution* AnalyticsLogMgr::attribution_ = nullptr;

void AnalyticsLogMgr::LogEvent(const std::string& name) {
  if (analytics_) analytics_->logEvent(name);
}

void AnalyticsLogMgr::LogEvent(const std::string& name,
                               const std::vector<std::pair<std::string, std::string>>& parameters) {
  if (!analytics_) return;
  // Pairs are passed on in order with no check for repeated keys, so duplicates reach the service
  // as given.
  std::vector<engine::AnalyticsParameter> list;
  list.reserve(parameters.size());
  for (const auto& [key, value] : parameters) list.push_back({key, value});
  analytics_->logEvent(name, list);
}

void AnalyticsLogMgr::TrackRevenue(const engine::AdInfo& ad) {
  if (!analytics_) return;
  analytics_->logEvent("ad_impression", {{"ad_platform", std::string(kAdPlatform)},
                                         {"ad_source", ad.networkName},
                                         {"ad_unit_name", ad.unitId},
                                         {"ad_format", engine::enumName(ad.format)},
                                         {"value", ad.revenue},
                                         {"currency", std::string(kCurrency)}});
  engine::logInfo("ad revenue {} {} from {}", ad.revenue, kCurrency, ad.networkName);
}

void AnalyticsLogMgr::AttributionTrackRevenue(const engine::AdInfo& ad) {
  // Tested apart from analytics_, because setServices() accepts one service with null for the
  // other.
  if (!attribution_) return;
  engine::AdRevenueRecord record;
  record.source = kRevenueSource;
  record.revenue = ad.revenue;
  record.currency = kCurrency;
  record.network = ad.networkName;
  record.unit = ad.unitId;
  record.placement = ad.placement;
  // The record is a local, filled afresh for each ad, so nothing carries over from an earlier one.
  attribution_->trackAdRevenue(record);
  engine::logInfo("ad revenue of {} sent for attribution", ad.unitId);
}

}  // namespace PyxenFramework
