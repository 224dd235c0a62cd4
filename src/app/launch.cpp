/*
 * Turns command-line text and environment variables into start-up values. The size parser and the
 * folder lookups answer with an empty optional on failure and leave the message to the caller.
 * Finding the assets and setting the log level also change state that the whole program shares, so
 * they belong before the work that relies on it.
 */
#include "app/launch.h"

#include <charconv>
#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace tumblebox {

namespace {
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

// The whole text has to be the number: "720p" stops at the p and is refused, and so are an empty
// text and a leading space or plus sign.
std::optional<int> parseSide(std::string_view text) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < kMinSide || v > kMaxSide)
    return std::nullopt;
  return v;
}
}  // namespace

std::optional<std::pair<int, int>> parseSize(std::string_view text) {
  // Splits at the first x, so "1x2x3" passes "2x3" on as the height, which parseSide refuses.
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  auto w = parseSide(text.substr(0, x));
  auto h = parseSide(text.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return std::make_pair(*w, *h);
}

std::optional<std::filesystem::path> defaultDataDir() {
  // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "tumblebox";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "tumblebox";
  return std::nullopt;
}

std::filesystem::path executablePath(const char* argv0) {
  std::error_code ec;
  // Linux links this to the running program, whatever argv0 says. Elsewhere argv0 is taken against
  // the current folder, which must not have changed by then.
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self;
  return std::filesystem::absolute(argv0 ? argv0 : "", ec);
}

std::optional<std::filesystem::path> useAssets(const char* argv0) {
  auto root = engine::Resources::findAssetRoot(executablePath(argv0), kAssetMarker);
  if (root) engine::Resources::setRoot(*root);
  return root;
}

void applyLogLevelFromEnvironment() {
  // An unknown or differently cased word matches none of the tests and leaves the level as it was.
  const char* level = std::getenv("TUMBLEBOX_LOG");
  if (!level) return;
  const std::string_view l = level;
  if (l == "debug") engine::Log::setMinimumLevel(engine::LogLevel::Debug);
  if (l == "info") engine::Log::setMinimumLevel(engine::LogLevel::Info);
  if (l == "warning") engine::Log::setMinimumLevel(engine::LogLevel::Warning);
  if (l == "error") engine::Log::setMinimumLevel(engine::LogLevel::Error);
}

}  // namespace tumblebox
