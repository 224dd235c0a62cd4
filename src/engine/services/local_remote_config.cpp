/*
 * Keeps three sets of values: defaults, active and fetched. A fetch fills only the fetched set,
 * and getters do not see it until activate() moves it over the active one and saves it. Lookups
 * try the active values first, then the defaults, and the typed getters tell a value of the wrong
 * kind from a missing one.
 */
#include "engine/services/local_remote_config.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/services/files.h"

namespace engine {
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

/// The object in `file`, or nothing with the reason in `why`.
std::optional<Json> readObject(const fs::path& file, std::string& why) {
  std::optional<std::string> text = Files::readText(file);
  if (!text) {
    why = fmt::format("{}: missing or unreadable", file.string());
    return std::nullopt;
  }
  Json parsed = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, broken text parses to a discarded value, which is not an object either,
  // so this one check covers both cases.
  if (!parsed.is_object()) {
    why = fmt::format("{}: not a JSON object", file.string());
    return std::nullopt;
  }
  return parsed;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(fs::path dataFolder) : dataFolder_(std::move(dataFolder)) {
  const fs::path activated = dataFolder_ / kActivatedName;
  if (!Files::exists(activated)) return;
  std::string why;
  if (std::optional<Json> kept = readObject(activated, why)) {
    active_ = std::move(*kept);
  } else {
    // active_ stays an empty object here, so the defaults answer until something is activated.
    Files::moveAside(activated, why);
  }
}

void LocalRemoteConfig::setDefaults(const Json& defaults) {
  if (!defaults.is_object()) fault("remote configuration defaults must be an object of names and values");
  // Merges by name: a later call overwrites the names it repeats and keeps the others.
  for (auto& [name, value] : defaults.items()) defaults_[name] = value;
}

void LocalRemoteConfig::fetch(FetchDone done) {
  const fs::path sources[] = {dataFolder_ / fs::path(std::string(kSourceName) + ".json"),
                              Resources::file(kSourceName, ".json")};
  std::string reasons;
  // Holds unless a source below can be read. A failed fetch leaves fetched_ alone, so values from
  // an earlier success can still be activated.
  status_ = FetchStatus::Failure;
  for (const fs::path& source : sources) {
    std::string why;
    if (std::optional<Json> values = readObject(source, why)) {
      fetched_ = std::move(*values);
      status_ = FetchStatus::Success;
      break;
    }
    // A missing file is ordinary for a source and only adds to the reasons; one that exists but
    // cannot be used is worth a warning even if the next source works.
    if (Files::exists(source)) logWarning("remote configuration {}", why);  // there, but unusable
    reasons += reasons.empty() ? why : "; " + why;
  }
  failureReason_ = status_ == FetchStatus::Success ? std::string() : reasons;
  if (status_ == FetchStatus::Failure) logWarning("remote configuration fetch failed: {}", failureReason_);
  if (done) guarded("remote configuration fetch", "", [&] { done(status_, failureReason_); });
}

bool LocalRemoteConfig::activate() {
  if (fetched_.is_null()) return false;
  // Replaces the whole set rather than merging, so a name absent from the new values falls back to
  // its default.
  active_ = std::move(fetched_);
  fetched_ = Json();
  const std::string text = active_.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  if (!Files::replace(dataFolder_ / kActivatedName, text))
    logWarning("activated remote configuration is kept for this launch only");
  return true;
}

// The pointer leads into active_ or defaults_, so it must not be kept across a call that changes
// them.
const Json* LocalRemoteConfig::find(std::string_view name) const {
  auto it = active_.find(name);
  if (it != active_.end()) return &*it;
  it = defaults_.find(name);
  return it == defaults_.end() ? nullptr : &*it;
}

RemoteValue<int64_t> LocalRemoteConfig::getInt(std::string_view name) const {
  const Json* v = find(name);
  if (!v) return {};
  if (v->is_number_integer()) {
    // The parser stores non-negative integers as unsigned, so 9223372036854775808 arrives intact
    // and has to be refused before the conversion, which would make it negative.
    if (v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
      return {0, RemoteRead::WrongKind};
    return {v->get<int64_t>(), RemoteRead::Ok};
  }
  if (v->is_number_float()) {
    // 2^63 is the first double past the range of int64_t.
    constexpr double kLimit = 9223372036854775808.0;
    double d = v->get<double>();
    // Whole floats count as integers: 3.0 gives 3, while 2.5 is the wrong kind. The lower bound is
    // inclusive because -2^63 fits int64_t; the upper one is not, because 2^63 doesn't.
    if (std::isfinite(d) && d == std::trunc(d) && d >= -kLimit && d < kLimit)
      return {static_cast<int64_t>(d), RemoteRead::Ok};
  }
  return {0, RemoteRead::WrongKind};
}

RemoteValue<double> LocalRemoteConfig::getDouble(std::string_view name) const {
  const Json* v = find(name);
  if (!v) return {};
  if (!v->is_number()) return {0, RemoteRead::WrongKind};
  return {v->get<double>(), RemoteRead::Ok};
}

RemoteValue<std::string> LocalRemoteConfig::getString(std::string_view name) const {
  const Json* v = find(name);
  if (!v) return {};
  if (!v->is_string()) return {{}, RemoteRead::WrongKind};
  return {v->get<std::string>(), RemoteRead::Ok};
}

}  // namespace engine
