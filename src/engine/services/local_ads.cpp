/*
 * Plays the part of an ad network by raising the events a real one would, without any network
 * behind it. A load records the format and unit, and a full-screen show uses that record up;
 * banners are only names in a list of visible ones. A rewarded ad opens the card, which
 * beforePhysics then drives with touches and real time until it is dismissed or runs out, and both
 * endings meet in finishCard. Initialization has to come before a load.
 */
#include "engine/services/local_ads.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/input.h"

namespace engine {

void LocalAds::initialize(std::string_view, std::function<void()> initialized) {
  initialized_ = true;
  if (initialized) guarded("ads initialized", "", initialized);
}

AdInfo LocalAds::infoFor(AdFormat format, std::string_view unitId, std::string_view placement) const {
  AdInfo info;
  info.unitId = std::string(unitId);
  info.format = format;
  info.networkName = std::string(kNetworkName);
  info.placement = std::string(placement);
  return info;
}

void LocalAds::load(AdFormat format, std::string_view unitId) {
  if (!initialized_) {
    loadFailed.raise(infoFor(format, unitId), {AdErrorCode::NotInitialized, "ads are not initialized"});
    return;
  }
  // Loading the same unit twice keeps one entry, yet the loaded event is raised both times. So two
  // loads in a row allow one show.
  if (!isReady(format, unitId)) loaded_.push_back({format, std::string(unitId)});
  loaded.raise(infoFor(format, unitId));
}

bool LocalAds::isReady(AdFormat format, std::string_view unitId) const {
  return std::any_of(loaded_.begin(), loaded_.end(),
                     [&](const Loaded& l) { return l.format == format && l.unitId == unitId; });
}

// Takes one entry out, so that each full-screen show needs its own load beforehand.
bool LocalAds::takeLoaded(AdFormat format, std::string_view unitId) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(),
                         [&](const Loaded& l) { return l.format == format && l.unitId == unitId; });
  if (it == loaded_.end()) return false;
  loaded_.erase(it);
  return true;
}

void LocalAds::show(AdFormat format, std::string_view unitId, std::string_view placement) {
  // Banners skip the loaded check and the open card check below.
  if (format == AdFormat::Banner) {
    showBanner(unitId);
    return;
  }
  AdInfo info = infoFor(format, unitId, placement);
  // Tested before takeLoaded, so a show refused because of an open card leaves the loaded ad ready
  // for later.
  if (card_.isOpen()) {
    displayFailed.raise(info, {AdErrorCode::AlreadyShowing, "another ad is on screen"});
    return;
  }
  if (!takeLoaded(format, unitId)) {
    displayFailed.raise(info, {AdErrorCode::NotReady, "no ad is loaded"});
    return;
  }
  if (format == AdFormat::Rewarded) {
    // The card is open and its ad remembered before displayed is raised, so listeners already see
    // isShowingFullScreen() as true.
    card_.open(scene_.time().realTime);
    cardAd_ = info;
    displayed.raise(info);
    return;
  }
  // Nothing to look at: the ad is over as soon as it began.
  displayed.raise(info);
  hidden.raise(info);
}

void LocalAds::createBanner(std::string_view unitId) {
  if (!initialized_) {
    loadFailed.raise(infoFor(AdFormat::Banner, unitId),
                     {AdErrorCode::NotInitialized, "ads are not initialized"});
    return;
  }
  load(AdFormat::Banner, unitId);
}

void LocalAds::showBanner(std::string_view unitId) {
  // Each unit is listed at most once, so showing a banner twice still takes a single hide.
  if (!bannerVisible(unitId)) visibleBanners_.emplace_back(unitId);
}

void LocalAds::hideBanner(std::string_view unitId) { std::erase(visibleBanners_, std::string(unitId)); }

bool LocalAds::bannerVisible(std::string_view unitId) const {
  return std::find(visibleBanners_.begin(), visibleBanners_.end(), unitId) != visibleBanners_.end();
}

void LocalAds::pointerUp(Vec2 point) {
  // A release that the card answers with true ends the ad early: hidden is raised but no reward.
  if (card_.release(point)) finishCard(/*rewarded=*/false);
}

void LocalAds::finishCard(bool rewarded) {
  // Closed before the listeners run, so that one of them may show the next ad.
  AdInfo info = std::move(cardAd_);
  // The ad's info was moved to a local first, because a listener that shows another rewarded ad
  // overwrites cardAd_. The reward is raised before hidden, so a listener waiting for hidden
  // already knows whether it was earned.
  card_.close();
  if (rewarded) rewardReceived.raise(info);
  hidden.raise(info);
}

void LocalAds::readInput() {
  const Input* input = scene_.service<Input>();
  if (!input) return;
  for (const Touch& t : input->touches()) {
    if (t.fingerId != 0) continue;  // the first finger, or the mouse, works the card
    switch (t.phase) {
      case TouchPhase::Began:
        pointerDown(t.position);
        break;
      case TouchPhase::Ended:
        pointerUp(t.position);
        break;
      case TouchPhase::Canceled:
        pointerCancel();
        break;
      default:
        break;
    }
  }
}

void LocalAds::followScreen() {
  if (const Renderer* r = scene_.service<Renderer>()) card_.setScreenSize(r->pictureSize());
}

void LocalAds::beforePhysics() {
  if (!card_.isOpen()) return;
  // The layout is brought up to date before the touches are read, so that presses are tested
  // against the current picture size.
  followScreen();
  readInput();
  if (card_.finished(scene_.time().realTime)) finishCard(/*rewarded=*/true);
}

void LocalAds::draw() {
  if (!card_.isOpen()) return;
  Renderer* r = scene_.service<Renderer>();
  if (!r) return;
  // Repeated here because the picture size may have changed since beforePhysics.
  followScreen();
  card_.draw(*r, scene_.time().realTime);
}

}  // namespace engine
