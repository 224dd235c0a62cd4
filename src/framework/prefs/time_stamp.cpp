/*
 * Turns calendar fields into one count of seconds and back. now() and parse() both build a date
 * and pass it through toSeconds(), and text() reverses that sum by division, so a parsed stamp
 * prints the same date and time again. No time zone enters the count.
 */
#include "framework/prefs/time_stamp.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace PyxenFramework {

namespace {
using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kEpochDays = 719162;

int64_t toSeconds(year_month_day ymd, int h, int m, int s) {
  // The shift makes 0001-01-01 day 0, so 1970-01-01 00:00:00 becomes 719162 * 86400 = 62135596800.
  int64_t days = sys_days(ymd).time_since_epoch().count() + kEpochDays;
  return days * 86400 + h * 3600 + m * 60 + s;
}
}  // namespace

TimeStamp TimeStamp::now() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm counts years from 1900 and months from 0.
  year_month_day ymd{year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)),
                     day(static_cast<unsigned>(local.tm_mday))};
  return {toSeconds(ymd, local.tm_hour, local.tm_min, local.tm_sec)};
}

std::optional<TimeStamp> TimeStamp::parse(std::string_view text) {
  int y, mo, d, h, mi, s;
  char tail;
  std::string copy(text);
  // The final %c detects trailing text: "2024-01-02 03:04:05x" converts seven fields, not six, and
  // is refused.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return std::nullopt;
  year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
  // ok() refuses dates that don't exist, such as 30 February.
  if (y < 1 || !ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
  return TimeStamp{toSeconds(ymd, h, mi, s)};
}

std::string TimeStamp::text() const {
  int64_t days = seconds / 86400, rest = seconds % 86400;
  year_month_day ymd{sys_days(std::chrono::days(days - kEpochDays))};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long long>(rest / 3600), static_cast<long long>(rest / 60 % 60),
                static_cast<long long>(rest % 60));
  return buf;
}

}  // namespace PyxenFramework
