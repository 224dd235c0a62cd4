#pragma once
// Tuning values that can change without a new release. Every name has a default registered by the game,
// so a read answers before, and without, any fetch. A fetch brings values in; activate makes them the
// ones reads see.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace engine {

TB_ENUM(FetchStatus, uint8_t, NoFetchYet, Success, Failure)

/// How a read went: the value, no value of that name at all, or a value of another kind (text where a
/// number was asked for), on which the game falls back to its own default.
TB_ENUM(RemoteRead, uint8_t, Ok, Missing, WrongKind)

template <class T>
struct RemoteValue {
  T value{};
  RemoteRead status = RemoteRead::Missing;
  bool ok() const { return status == RemoteRead::Ok; }
  T valueOr(T fallback) const { return ok() ? value : fallback; }
};

class RemoteConfig {
 public:
  using FetchDone = std::function<void(FetchStatus, const std::string& failureReason)>;

  virtual ~RemoteConfig() = default;

  /// Name → value (a number or a string); replaces earlier defaults of the same names.
  virtual void setDefaults(const nlohmann::ordered_json& defaults) = 0;
  /// Fetches the current values; `done` reports how it went. Fetched values wait for activate().
  virtual void fetch(FetchDone done) = 0;
  virtual FetchStatus lastFetchStatus() const = 0;
  virtual const std::string& lastFailureReason() const = 0;
  /// Makes the fetched values current. False when nothing was waiting.
  virtual bool activate() = 0;

  /// The activated value, else the default. Whole numbers read as floating-point too, and a
  /// floating-point value with no fraction reads as a whole number.
  virtual RemoteValue<int64_t> getInt(std::string_view name) const = 0;
  virtual RemoteValue<double> getDouble(std::string_view name) const = 0;
  virtual RemoteValue<std::string> getString(std::string_view name) const = 0;
};

}  // namespace engine
