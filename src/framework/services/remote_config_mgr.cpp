/*
 * Supplies tuning values by key, joining a built-in table of names and defaults with the engine's
 * remote configuration service. The constructor registers the defaults, a fetch later activates
 * newer values, and GetValueRemoteConfig() asks the service first and falls back to the table.
 * Reads therefore need no fetch to have finished, but the same key may answer differently after
 * one.
 */
#include "framework/services/remote_config_mgr.h"

#include <map>

#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace PyxenFramework {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const RemoteConfigMgr::KeyRow& RemoteConfigMgr::dictKeysRemoteConfig(RemoteKey key) {
  using K = RemoteKey;
  // The JSON type of a default matters: a text default read as a number falls back to 0, and a
  // numeric one read as text falls back to an empty string.
  static const std::map<K, KeyRow> table = {
      {K::InterDelay, {"InterDelay", 60.0}},
      {K::UnlockDuration, {"UnlockDuration", -1}},
      // The premium items wait behind a video; a name the catalogue has no item for yet is skipped.
      {K::ItemLock,
       {"LockItems",
        "PowerHammer,LightSaberRed,RocketLaucher,TeslaGun,DroneBomb,NavalTurret,ClusterBomb,YonduArrow,"
        "TankT90,OpticBlast,Beowulf"}},
      {K::UnlockMode, {"UnlockMode", "single"}},
      {K::TotalTimeplayShowrate, {"TotalTimeplayShowrate", 300}},
      {K::TimeplayInSessionShowrate, {"TimeplayInSessionShowrate", 60}},
      {K::RateLimit, {"RateLimit", 3}},
      {K::NewItem,
       {"NewItems",
        "Javelin,NuclearBomb,BlueCathodeLight,RedCathodeLight,ConveyorBelt,LittleHelicopter,Hwacha,"
        "WoodenFloor,"
        "WoodenStair,WoodChair,PowerHammer"}},
      {K::OffAdsMenuAction, {"OffAdsMenuAction", -1}},
      {K::ShowNewMenuAction, {"ShowNewMenuAction", -1}},
      {K::HideItemAndroid, {"HideItemAndroid", ""}},
      {K::HideItemIOS, {"HideItemIOS", ""}},
      {K::OpenAdDelay, {"OpenAdDelay", 60.0}},
  };
  auto it = table.find(key);
  // LoadDefaultConfig() looks up the enum's values from the constructor, so a key without a row is
  // reported at start, not at its first read.
  if (it == table.end()) engine::fault("no remote key {}", static_cast<int>(key));
  return it->second;
}

RemoteConfigMgr::RemoteConfigMgr(engine::RemoteConfig& service) : service_(service) { LoadDefaultConfig(); }

void RemoteConfigMgr::LoadDefaultConfig() {
  // These records are separate from the remote table: changing the InterDelay default there
  // doesn't change inter_delay here.
  for (ModelConfigGameServer* record : {&Ios_config, &Android_config}) {
    record->admob_show_banner = record->admob_show_inter = 1;
    record->admob_show_native = record->admob_show_reward = 1;
    record->inter_start = 0;
    record->inter_delay = 60;
    record->admob_native.clear();
  }
  nlohmann::ordered_json defaults = nlohmann::ordered_json::object();
  for (RemoteKey key : engine::enumValues<RemoteKey>()) {
    const KeyRow& row = dictKeysRemoteConfig(key);
    defaults[row.name] = row.defaultValue;
  }
  service_.setDefaults(defaults);
}

void RemoteConfigMgr::FetchDataRemoteAsync() {
  // The callback's own arguments are ignored because FetchComplete() asks the service for the
  // outcome. It captures this, so the manager must outlive the fetch.
  service_.fetch([this](engine::FetchStatus, const std::string&) { FetchComplete(); });
}

void RemoteConfigMgr::FetchComplete() {
  switch (service_.lastFetchStatus()) {
    case engine::FetchStatus::Failure:
      engine::logInfo("remote configuration not fetched: {}", service_.lastFailureReason());
      return;
    case engine::FetchStatus::Success:
      // Activation comes before the read below, so that the log shows the list now in force.
      service_.activate();
      engine::logInfo("locked items: {}", GetValueRemoteConfig<std::string>(RemoteKey::ItemLock));
      return;
    default:
      return;
  }
}

template <class T>
T RemoteConfigMgr::GetValueRemoteConfig(RemoteKey key) const {
  const KeyRow& row = dictKeysRemoteConfig(key);
  const nlohmann::ordered_json& fallback = row.defaultValue;
  if constexpr (std::is_same_v<T, std::string>) {
    return service_.getString(row.name).valueOr(fallback.is_string() ? fallback.get<std::string>() : T());
  } else if constexpr (std::is_integral_v<T>) {
    // Going through double lets a default written as 60.0 serve whole-number reads: InterDelay
    // falls back to 60 as an int.
    const auto builtIn = fallback.is_number() ? static_cast<int64_t>(fallback.get<double>()) : 0;
    return static_cast<T>(service_.getInt(row.name).valueOr(builtIn));
  } else {
    static_assert(std::is_floating_point_v<T>, "remote values are whole numbers, numbers or text");
    const double builtIn = fallback.is_number() ? fallback.get<double>() : 0.0;
    return static_cast<T>(service_.getDouble(row.name).valueOr(builtIn));
  }
}

// The template's body is visible only in this file, so a further type needs a line here and a
// matching extern declaration in the header.
template int RemoteConfigMgr::GetValueRemoteConfig<int>(RemoteKey) const;
template int64_t RemoteConfigMgr::GetValueRemoteConfig<int64_t>(RemoteKey) const;
template float RemoteConfigMgr::GetValueRemoteConfig<float>(RemoteKey) const;
template double RemoteConfigMgr::GetValueRemoteConfig<double>(RemoteKey) const;
template std::string RemoteConfigMgr::GetValueRemoteConfig<std::string>(RemoteKey) const;

}  // namespace PyxenFramework
