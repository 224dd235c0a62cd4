#pragma once
// The ad account: the mediation service's key and the ad unit of each (network, type, placement). They
// belong to whoever publishes the game, so they are settings, empty unless configured; none is built in.
#include <map>
#include <string>
#include <tuple>

#include "framework/config/enums.h"

namespace PyxenFramework {

struct AdsConfig {
  using UnitKey = std::tuple<AdsNetwork, AdsType, AdditionAdsType>;

  static std::string SdkKey;
  /// Seven rows each: the four full-screen and banner units of the mediation service and three of the
  /// second network. Only the Android table is read.
  static std::map<UnitKey, std::string> AdsKeyAndroid;
  static std::map<UnitKey, std::string> AdsKeyIOS;
  /// The unit of a row of AdsKeyAndroid; a row that is missing is a fault.
  static const std::string& unitId(AdsNetwork network, AdsType type, AdditionAdsType placement);

  // Seconds. The gates read the remote values instead; the rewarded gap is 0.
  static constexpr int Interstitial_Delay = 60;
  static constexpr int RewardVideo_Delay = 0;
  static constexpr int OpenAd_Delay = 60;
};

}  // namespace PyxenFramework
