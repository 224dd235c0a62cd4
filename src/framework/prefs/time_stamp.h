#pragma once
// Local date and time to the second, as preferences store it: always "YYYY-MM-DD HH:MM:SS", whatever the
// player's regional settings, so that a stamp written today still reads after they change.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace PyxenFramework {

struct TimeStamp {
  /// Seconds since 0001-01-01 00:00:00 of the local calendar (no time zone: local time as the player sees
  /// it).
  int64_t seconds = 0;

  static TimeStamp earliest() { return {}; }
  static TimeStamp now();
  static std::optional<TimeStamp> parse(std::string_view text);
  std::string text() const;
  auto operator<=>(const TimeStamp&) const = default;
  /// Seconds from `earlier` to this.
  double secondsSince(TimeStamp earlier) const { return static_cast<double>(seconds - earlier.seconds); }
};

}  // namespace PyxenFramework
