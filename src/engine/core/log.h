#pragma once
// The engine's log: plain text lines on standard error, and a hook so that tests can read them.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void write(LogLevel level, std::string_view text);
  /// Replaces the sink (stderr by default); returns the previous one.
  static Sink setSink(Sink sink);
  static void setMinimumLevel(LogLevel level);
  static LogLevel minimumLevel();
};

template <class... A>
void logDebug(fmt::format_string<A...> f, A&&... a) {
  if (Log::minimumLevel() <= LogLevel::Debug)
    Log::write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void logInfo(fmt::format_string<A...> f, A&&... a) {
  Log::write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void logWarning(fmt::format_string<A...> f, A&&... a) {
  Log::write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void logError(fmt::format_string<A...> f, A&&... a) {
  Log::write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace engine
