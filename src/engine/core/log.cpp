/*
 * Drops messages below a minimum level and hands the rest to a single replaceable sink.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {

void writeToStderr(LogLevel level, std::string_view text) {
  static constexpr const char* kTags[] = {"debug", "info", "warning", "error"};
  // A string view need not end in a null character, so its length goes in as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(level)], static_cast<int>(text.size()),
               text.data());
}

Log::Sink& sink() {
  static Log::Sink s = writeToStderr;
  return s;
}
LogLevel gMinimum = LogLevel::Info;

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
  if (level < gMinimum) return;
  if (auto& s = sink()) s(level, text);
}

Log::Sink Log::setSink(Sink s) {
  Sink old = std::move(sink());
  // An empty sink brings back the stderr writer instead of silencing the log.
  sink() = s ? std::move(s) : Sink(writeToStderr);
  return old;
}

void Log::setMinimumLevel(LogLevel level) { gMinimum = level; }
LogLevel Log::minimumLevel() { return gMinimum; }

}  // namespace engine
