#pragma once
// The local stand-ins for every outside service, made together for one data folder and registered on a
// scene by their interfaces: scene.service<RemoteConfig>(), scene.service<Ads>() and so on. The app adds
// `ads` to the scene's systems after all others, so that the ad card lies over everything.
#include <filesystem>

#include "engine/services/consent.h"
#include "engine/services/local_ads.h"
#include "engine/services/local_analytics.h"
#include "engine/services/local_remote_config.h"
#include "engine/services/preferences.h"

namespace engine {

class LocalServices {
 public:
  static constexpr std::string_view kPreferencesName = "preferences.json";

  LocalServices(Scene& scene, const std::filesystem::path& dataFolder);
  ~LocalServices();
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  Preferences preferences;
  LocalRemoteConfig remoteConfig;
  LocalAnalytics analytics;
  LocalAttribution attribution;
  LocalAds ads;
  LocalConsent consent;
  LocalNetwork network;

 private:
  Scene& scene_;
};

}  // namespace engine
