#pragma once
// What the game reports about play: named events for analytics, and ad revenue for attribution.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
  std::string key;
  std::variant<std::string, double> value;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  /// Parameters keep their order.
  virtual void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

/// One ad's revenue as an attribution service takes it.
struct AdRevenueRecord {
  std::string source;  // the ad service that paid
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
  std::string placement;
};

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void trackAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace engine
