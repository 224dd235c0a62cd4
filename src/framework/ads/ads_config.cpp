/*
 * Holds the ad unit tables for both platforms and looks units up in the Android one.
 */
#include "framework/ads/ads_config.h"

#include "engine/core/fault.h"

namespace PyxenFramework {

namespace {
// Both tables start with these rows, under the General placement. Admob has no OpenApp row, so
// unitId faults for that pair unless one is added.
std::map<AdsConfig::UnitKey, std::string> emptyUnits() {
  using N = AdsNetwork;
  using T = AdsType;
  constexpr AdditionAdsType kGeneral = AdditionAdsType::General;
  return {{{N::Applovin, T::Banner, kGeneral}, ""},      {{N::Applovin, T::Interstitial, kGeneral}, ""},
          {{N::Applovin, T::RewardVideo, kGeneral}, ""}, {{N::Applovin, T::OpenApp, kGeneral}, ""},
          {{N::Admob, T::Banner, kGeneral}, ""},         {{N::Admob, T::Interstitial, kGeneral}, ""},
          {{N::Admob, T::RewardVideo, kGeneral}, ""}};
}
}  // namespace

std::string AdsConfig::SdkKey;
std::map<AdsConfig::UnitKey, std::string> AdsConfig::AdsKeyAndroid = emptyUnits();
std::map<AdsConfig::UnitKey, std::string> AdsConfig::AdsKeyIOS = emptyUnits();

const std::string& AdsConfig::unitId(AdsNetwork network, AdsType type, AdditionAdsType placement) {
  auto it = AdsKeyAndroid.find({network, type, placement});
  if (it == AdsKeyAndroid.end())
    engine::fault("no ad unit for {} {} {}", engine::enumName(network), engine::enumName(type),
                  engine::enumName(placement));
  // The reference points into the map and holds only while its row is neither erased nor replaced.
  return it->second;
}

}  // namespace PyxenFramework
