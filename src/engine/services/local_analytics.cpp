/*
 * Turns analytics events and ad revenue into JSON records stamped with the UTC time and hands them
 * to a capped log. The result of the append is not passed on, so a record that could not be
 * written is dropped and the caller carries on.
 */
#include "engine/services/local_analytics.h"

#include <ctime>

namespace engine {
using Json = nlohmann::ordered_json;

namespace {

std::string utcNow() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The text takes 20 characters and a terminator for a four-digit year, well within the buffer.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

LocalAnalytics::LocalAnalytics(const std::filesystem::path& dataFolder, uintmax_t capBytes)
    : log_(dataFolder / kFileName, capBytes) {}

void LocalAnalytics::logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  // Starts as an object, so an event without parameters is written with {} rather than null. A key
  // given twice keeps its last value.
  Json params = Json::object();
  for (const AnalyticsParameter& p : parameters)
    std::visit([&](const auto& v) { params[p.key] = v; }, p.value);
  log_.append({{"time", utcNow()}, {"event", name}, {"parameters", std::move(params)}});
}

LocalAttribution::LocalAttribution(const std::filesystem::path& dataFolder, uintmax_t capBytes)
    : log_(dataFolder / kFileName, capBytes) {}

void LocalAttribution::trackAdRevenue(const AdRevenueRecord& r) {
  log_.append({{"time", utcNow()},
               {"adRevenue",
                {{"source", r.source},
                 {"revenue", r.revenue},
                 {"currency", r.currency},
                 {"network", r.network},
                 {"unit", r.unit},
                 {"placement", r.placement}}}});
}

}  // namespace engine
