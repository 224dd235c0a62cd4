#pragma once
// Tuning values that can change without a release: ad gaps, rate and unlock rules, the item lists and two
// menu switches. Every key has a built-in default registered with the service, so a read answers before
// (and without) any fetch, and a remote value of the wrong kind reads as that default.
#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>

#include "engine/services/remote_config.h"
#include "framework/config/enums.h"

namespace PyxenFramework {

class RemoteConfigMgr {
 public:
  /// The per-platform app settings, filled with fixed values at start and never from any server.
  struct ModelConfigGameServer {
    std::string version_name;
    int version_code = 0;
    int admob_show_banner = 0, admob_show_inter = 0, admob_show_native = 0, admob_show_reward = 0;
    int inter_start = 0, inter_delay = 0;
    std::string admob_banner, admob_inter, admob_native, admob_reward, admob_account, product;
    int update_mode = 0;
    std::string update_tile, update_message, update_action, update_link;
    int update_is_ads = 0, banner_reload = 0, event_inter_play = 0;
  };

  /// A key's name in the remote service and its default (a number or a string).
  struct KeyRow {
    std::string name;
    nlohmann::ordered_json defaultValue;
  };
  static const KeyRow& dictKeysRemoteConfig(RemoteKey key);

  /// Registers the defaults at once.
  explicit RemoteConfigMgr(engine::RemoteConfig& service);

  void LoadDefaultConfig();
  /// Starts this run's fetch; fetched values are activated when it succeeds.
  void UpdateConfig() { FetchDataRemoteAsync(); }
  void FetchDataRemoteAsync();

  /// T is int, int64_t, float, double or std::string.
  template <class T>
  T GetValueRemoteConfig(RemoteKey key) const;

  const ModelConfigGameServer& GetConfigPlatform() const { return Android_config; }

  ModelConfigGameServer Ios_config, Android_config;

 private:
  void FetchComplete();

  engine::RemoteConfig& service_;
};

extern template int RemoteConfigMgr::GetValueRemoteConfig<int>(RemoteKey) const;
extern template int64_t RemoteConfigMgr::GetValueRemoteConfig<int64_t>(RemoteKey) const;
extern template float RemoteConfigMgr::GetValueRemoteConfig<float>(RemoteKey) const;
extern template double RemoteConfigMgr::GetValueRemoteConfig<double>(RemoteKey) const;
extern template std::string RemoteConfigMgr::GetValueRemoteConfig<std::string>(RemoteKey) const;

}  // namespace PyxenFramework
