#pragma once
// Ads as a mediation service offers them: per format, load, ask whether one is ready, show; and the
// events that say how each went. Unit identifiers and the account key are settings of the game, never
// built in.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace engine {

TB_ENUM(AdFormat, uint8_t, Banner, Interstitial, Rewarded, AppOpen)
TB_ENUM(AdErrorCode, uint8_t, Unspecified, NotInitialized, NoFill, NotReady, AlreadyShowing)

/// What the service tells about one ad.
struct AdInfo {
  std::string unitId;
  AdFormat format = AdFormat::Interstitial;
  std::string networkName;
  std::string placement;
  /// What the ad paid, as the service reported it; 0 until it reports revenue.
  double revenue = 0;
};

struct AdError {
  AdErrorCode code = AdErrorCode::Unspecified;
  std::string message;
};

class Ads {
 public:
  virtual ~Ads() = default;

  /// Starts the service with the account's key; `initialized` is called once ads can be loaded.
  virtual void initialize(std::string_view accountKey, std::function<void()> initialized) = 0;
  virtual bool isInitialized() const = 0;

  virtual void load(AdFormat format, std::string_view unitId) = 0;
  virtual bool isReady(AdFormat format, std::string_view unitId) const = 0;
  /// Shows a loaded ad; one that is not ready reports displayFailed.
  virtual void show(AdFormat format, std::string_view unitId, std::string_view placement = {}) = 0;
  /// A full-screen ad covers the game; the game keeps its own input and sounds back meanwhile.
  virtual bool isShowingFullScreen() const = 0;

  virtual void createBanner(std::string_view unitId) = 0;
  virtual void showBanner(std::string_view unitId) = 0;
  virtual void hideBanner(std::string_view unitId) = 0;

  // What happens to each ad. Listeners name an owner, as every subscription does.
  Event<const AdInfo&> loaded{"ad loaded"};
  Event<const AdInfo&, const AdError&> loadFailed{"ad load failed"};
  Event<const AdInfo&> displayed{"ad displayed"};
  Event<const AdInfo&, const AdError&> displayFailed{"ad display failed"};
  Event<const AdInfo&> clicked{"ad clicked"};
  /// The ad closed and the game has the screen again.
  Event<const AdInfo&> hidden{"ad hidden"};
  /// A rewarded ad was watched to its end: pay the player.
  Event<const AdInfo&> rewardReceived{"ad reward"};
  Event<const AdInfo&> revenuePaid{"ad revenue"};
};

}  // namespace engine
