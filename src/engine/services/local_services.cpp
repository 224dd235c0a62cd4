/*
 * Registers its own members on the scene as services and withdraws them on destruction. The scene
 * holds plain pointers to them, so it must outlive this object.
 */
#include "engine/services/local_services.h"

namespace engine {

LocalServices::LocalServices(Scene& scene, const std::filesystem::path& dataFolder)
    : preferences(dataFolder / kPreferencesName),
      remoteConfig(dataFolder),
      analytics(dataFolder),
      attribution(dataFolder),
      ads(scene),
      scene_(scene) {
  scene.setService<Preferences>(&preferences);
  scene.setService<RemoteConfig>(&remoteConfig);
  scene.setService<Analytics>(&analytics);
  scene.setService<Attribution>(&attribution);
  scene.setService<Ads>(&ads);
  scene.setService<Consent>(&consent);
  scene.setService<Network>(&network);
}

LocalServices::~LocalServices() {
  // The body of a destructor runs before the members are destroyed, so the scene lets go of each
  // pointer while its target is still alive.
  scene_.removeSystem(&ads);
  scene_.setService<Preferences>(nullptr);
  scene_.setService<RemoteConfig>(nullptr);
  scene_.setService<Analytics>(nullptr);
  scene_.setService<Attribution>(nullptr);
  scene_.setService<Ads>(nullptr);
  scene_.setService<Consent>(nullptr);
  scene_.setService<Network>(nullptr);
}

}  // namespace engine
