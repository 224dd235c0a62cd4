#pragma once
// Remote configuration without a server: a fetch reads remote-config.json from the data folder (where a
// tester or a later update can drop one), else the one shipped in the assets. Activated values are kept in
// the data folder, so the next launch starts with them, as it would after a real fetch.
#include <filesystem>

#include "engine/services/remote_config.h"

namespace engine {

class LocalRemoteConfig : public RemoteConfig {
 public:
  static constexpr std::string_view kSourceName = "remote-config";
  static constexpr std::string_view kActivatedName = "remote-config.active.json";

  /// Reads the values activated in an earlier launch from `dataFolder`.
  explicit LocalRemoteConfig(std::filesystem::path dataFolder);

  void setDefaults(const nlohmann::ordered_json& defaults) override;
  /// Calls `done` before returning.
  void fetch(FetchDone done) override;
  FetchStatus lastFetchStatus() const override { return status_; }
  const std::string& lastFailureReason() const override { return failureReason_; }
  bool activate() override;

  RemoteValue<int64_t> getInt(std::string_view name) const override;
  RemoteValue<double> getDouble(std::string_view name) const override;
  RemoteValue<std::string> getString(std::string_view name) const override;

 private:
  const nlohmann::ordered_json* find(std::string_view name) const;

  std::filesystem::path dataFolder_;
  nlohmann::ordered_json defaults_ = nlohmann::ordered_json::object();
  nlohmann::ordered_json active_ = nlohmann::ordered_json::object();
  nlohmann::ordered_json fetched_;  // null until a fetch succeeds, and again after activation
  FetchStatus status_ = FetchStatus::NoFetchYet;
  std::string failureReason_;
};

}  // namespace engine
