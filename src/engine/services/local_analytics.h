/*
 * Two services that share one design: each owns a capped log under its own file name in the data
 * folder, so events and revenue rotate independently and cannot push each other out. The caps are
 * separate as well, and log() gives read-only access to the log.
 */
#pragma once
// Analytics and attribution that keep their records in the data folder instead of sending them.
#include "engine/services/analytics.h"
#include "engine/services/json_lines_file.h"

namespace engine {

class LocalAnalytics : public Analytics {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  // The log's path is built here, but nothing is opened or created until the first event is
  // logged.
  explicit LocalAnalytics(const std::filesystem::path& dataFolder,
                          uintmax_t capBytes = JsonLinesFile::kDefaultCap);
  void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;
  const JsonLinesFile& log() const { return log_; }

 private:
  JsonLinesFile log_;
};

class LocalAttribution : public Attribution {
 public:
  static constexpr std::string_view kFileName = "attribution.jsonl";
  explicit LocalAttribution(const std::filesystem::path& dataFolder,
                            uintmax_t capBytes = JsonLinesFile::kDefaultCap);
  void trackAdRevenue(const AdRevenueRecord& record) override;
  const JsonLinesFile& log() const { return log_; }

 private:
  JsonLinesFile log_;
};

}  // namespace engine
