#pragma once
// Ads with nothing behind them, for a game that ships without an ad account. Every format loads at
// once. Interstitial and app-open ads show nothing: they report displayed and hidden straight away. A
// rewarded ad is the card of ad_card.h for three seconds of real time. No revenue is ever reported,
// since none is paid.
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/services/ad_card.h"
#include "engine/services/ads.h"

namespace engine {

class LocalAds : public Ads, public SceneSystem {
 public:
  static constexpr std::string_view kNetworkName = "local";

  /// Times the card on `scene`'s real time and reads its Input, when it has one. Add it to the scene's
  /// systems last, so that the card lies over everything.
  explicit LocalAds(Scene& scene) : scene_(scene) {}

  void initialize(std::string_view accountKey, std::function<void()> initialized) override;
  bool isInitialized() const override { return initialized_; }
  void load(AdFormat format, std::string_view unitId) override;
  bool isReady(AdFormat format, std::string_view unitId) const override;
  void show(AdFormat format, std::string_view unitId, std::string_view placement = {}) override;
  bool isShowingFullScreen() const override { return card_.isOpen(); }
  void createBanner(std::string_view unitId) override;
  void showBanner(std::string_view unitId) override;
  void hideBanner(std::string_view unitId) override;
  bool bannerVisible(std::string_view unitId) const;

  const AdCard& card() const { return card_; }
  /// Presses on the card, in screen pixels. The scene's Input feeds them each frame; tests may too.
  void pointerDown(Vec2 point) { card_.press(point); }
  void pointerUp(Vec2 point);
  void pointerCancel() { card_.cancelPress(); }

  void beforePhysics() override;
  void draw() override;

 private:
  struct Loaded {
    AdFormat format;
    std::string unitId;
  };
  AdInfo infoFor(AdFormat format, std::string_view unitId, std::string_view placement = {}) const;
  bool takeLoaded(AdFormat format, std::string_view unitId);
  void readInput();
  /// The card is laid out for the picture the renderer draws, when there is one.
  void followScreen();
  void finishCard(bool rewarded);

  Scene& scene_;
  bool initialized_ = false;
  std::vector<Loaded> loaded_;
  std::vector<std::string> visibleBanners_;
  AdCard card_;
  AdInfo cardAd_;
};

}  // namespace engine
