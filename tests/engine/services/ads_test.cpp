/*
 * Runs the local ads inside a bare scene and records each event they send as a short string, so a
 * test compares the whole story in order. Calls must come in sequence: initialize, load, then
 * show, and each show uses up the loaded ad. Scene frames supply the time for the rewarded card,
 * while pointer calls press its close button. The last test renders the card without a display and
 * compares pixels.
 */
#include <gtest/gtest.h>

#include "engine/graphics/renderer.h"
#include "engine/services/local_ads.h"

#include <cstdlib>

using namespace engine;

namespace {

/// Everything the ads said, in order, as "event:format".
class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    // As a system of the scene, the ads are driven by scene.frame(), which is how runFor() moves
    // the card's countdown.
    scene.addSystem(&ads);
    // Builds a listener for one event name. The inner lambda copies `this` and the name, so it
    // keeps working after the constructor returns.
    auto note = [this](const char* what) {
      return [this, what](const AdInfo& info) {
        said.push_back(std::string(what) + ":" + enumName(info.format));
      };
    };
    ads.loaded.subscribe(nullptr, note("loaded"));
    ads.displayed.subscribe(nullptr, note("displayed"));
    ads.hidden.subscribe(nullptr, note("hidden"));
    ads.rewardReceived.subscribe(nullptr, note("reward"));
    ads.revenuePaid.subscribe(nullptr, note("revenue"));
    ads.clicked.subscribe(nullptr, note("clicked"));
    // Failures add the error code as a third part, as in "loadFailed:Rewarded:NotInitialized".
    auto failed = [this](const char* what) {
      return [this, what](const AdInfo& info, const AdError& e) {
        said.push_back(std::string(what) + ":" + enumName(info.format) + ":" + enumName(e.code));
      };
    };
    ads.loadFailed.subscribe(nullptr, failed("loadFailed"));
    ads.displayFailed.subscribe(nullptr, failed("displayFailed"));
  }
  // Loading before initializing fails, so the order matters. The log is cleared last, and tests
  // start from an empty one with every format ready.
  void initializeAndLoadAll() {
    ads.initialize("", [] {});
    for (AdFormat f : enumValues<AdFormat>()) ads.load(f, kUnit);
    said.clear();
  }
  /// Real seconds pass in frames of 1/60 s; the game may be paused meanwhile.
  void runFor(double seconds) {
    // The small slack absorbs rounding in the sum of 1/60 steps, so that one second is 60 frames
    // and not sometimes 61.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) scene.frame(1.0f / 60);
  }
  void click(Vec2 down, Vec2 up) {
    ads.pointerDown(down);
    ads.pointerUp(up);
  }
  Vec2 closeButton() const { return ads.card().layout().closeButton.center(); }

  static constexpr const char* kUnit = "unit";
  // Declared before the ads because members are built in this order and the ads are constructed
  // from the scene.
  Scene scene;
  LocalAds ads{scene};
  std::vector<std::string> said;
};

using Said = std::vector<std::string>;

}  // namespace

TEST_F(AdsTest, EveryFormatLoadsAtOnceOnceInitialized) {
  // Loading too early is reported through the event and does not throw.
  ads.load(AdFormat::Rewarded, kUnit);
  EXPECT_EQ(said, Said{"loadFailed:Rewarded:NotInitialized"});
  said.clear();
  bool initialized = false;
  ads.initialize("", [&] { initialized = true; });
  EXPECT_TRUE(initialized);
  AdInfo info;
  ads.loaded.subscribe(nullptr, [&](const AdInfo& i) { info = i; });
  for (AdFormat f : enumValues<AdFormat>()) {
    ads.load(f, kUnit);
    EXPECT_TRUE(ads.isReady(f, kUnit));
    // Readiness belongs to a format and unit together; a loaded unit says nothing about another
    // one.
    EXPECT_FALSE(ads.isReady(f, "other unit"));
  }
  EXPECT_EQ(said, (Said{"loaded:Banner", "loaded:Interstitial", "loaded:Rewarded", "loaded:AppOpen"}));
  EXPECT_EQ(info.unitId, kUnit);
  EXPECT_EQ(info.networkName, LocalAds::kNetworkName);
  EXPECT_EQ(info.revenue, 0);
}

TEST_F(AdsTest, InterstitialAndAppOpenAreOverAtOnce) {
  initializeAndLoadAll();
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::AppOpen}) {
    said.clear();
    ads.show(f, kUnit, "General");
    const std::string name = enumName(f);
    // Both events fire inside show(), with no frame run in between.
    EXPECT_EQ(said, (Said{"displayed:" + name, "hidden:" + name}));
    EXPECT_FALSE(ads.isShowingFullScreen());
    EXPECT_FALSE(ads.isReady(f, kUnit));  // used up: the game loads the next
    said.clear();
    ads.show(f, kUnit);
    EXPECT_EQ(said, Said{"displayFailed:" + name + ":NotReady"});
  }
}

TEST_F(AdsTest, RewardedPaysOnlyWhenLeftToFinish) {
  initializeAndLoadAll();
  scene.time().timeScale = 0;  // the game pauses; the card runs on real time
  ads.show(AdFormat::Rewarded, kUnit);
  EXPECT_EQ(said, Said{"displayed:Rewarded"});
  EXPECT_TRUE(ads.isShowingFullScreen());
  EXPECT_EQ(ads.card().secondsLeft(scene.time().realTime), 3);
  // 0.1 s of the 3 remain, and the counter reads 1, so it rounds up.
  runFor(2.9);
  EXPECT_EQ(ads.card().secondsLeft(scene.time().realTime), 1);
  EXPECT_EQ(said, Said{"displayed:Rewarded"});
  click(closeButton() + Vec2{0, 200}, closeButton());  // pressed beside the button: no click
  // Brings the total to 3.05 s, past the end of the card: the reward is sent first, then hidden.
  runFor(0.15);
  EXPECT_EQ(said, (Said{"displayed:Rewarded", "reward:Rewarded", "hidden:Rewarded"}));
  EXPECT_FALSE(ads.isShowingFullScreen());
  runFor(4);
  EXPECT_EQ(said.size(), 3u);  // no second payout, and never a made-up revenue
}

TEST_F(AdsTest, RewardedClosedEarlyHidesWithoutReward) {
  initializeAndLoadAll();
  ads.show(AdFormat::Rewarded, kUnit);
  runFor(1);
  ads.pointerDown(closeButton());
  EXPECT_TRUE(ads.card().closePressed());       // drawn pressed while held
  ads.pointerUp(closeButton() + Vec2{300, 0});  // let go elsewhere: still open
  EXPECT_FALSE(ads.card().closePressed());
  EXPECT_TRUE(ads.isShowingFullScreen());
  // Pressed and released on the button, so the card closes after about one second, without a
  // reward event.
  click(closeButton(), closeButton());
  EXPECT_EQ(said, (Said{"displayed:Rewarded", "hidden:Rewarded"}));
  runFor(4);
  EXPECT_EQ(said.size(), 2u);

  // A listener of `hidden` may load and show the next one straight away.
  ads.hidden.subscribe(nullptr, [&](const AdInfo&) {
    if (!ads.isReady(AdFormat::Rewarded, kUnit)) ads.load(AdFormat::Rewarded, kUnit);
  });
  // The previous ad was used up before the listener above existed, so this load has to be made by
  // hand.
  ads.load(AdFormat::Rewarded, kUnit);
  ads.show(AdFormat::Rewarded, kUnit);
  // The interstitial is loaded and ready; it is refused only because the rewarded card is still
  // open.
  ads.show(AdFormat::Interstitial, kUnit);
  EXPECT_EQ(said.back(), "displayFailed:Interstitial:AlreadyShowing");
  runFor(3.1);
  // Holds only if the finished ad counts as used before `hidden` goes out. Otherwise the listener
  // would find it still ready and skip the load.
  EXPECT_TRUE(ads.isReady(AdFormat::Rewarded, kUnit));
}

TEST_F(AdsTest, CardIsDrawnOverTheGameWithAPressedCloseButton) {
  auto renderer = Renderer::createHeadless(1100, 600);
  scene.setService<Renderer>(renderer.get());
  initializeAndLoadAll();
  ads.show(AdFormat::Rewarded, kUnit);
  // The order stands for a game frame: white background first, then the scene frame that draws the
  // card over it, then the pixels are read.
  auto drawFrame = [&] {
    renderer->clear(Color::white());  // the game underneath
    scene.frame(1.0f / 60);
    return renderer->readPixels();
  };
  // Sums three channels, from 0 to 765, which is why the limits below are written as 3 times a
  // channel value.
  auto brightness = [](Color32 c) { return c.r + c.g + c.b; };
  const AdCardLayout layout = ads.card().layout();
  const Vec2 close = layout.closeButton.center();
  // Near the close button's edge, clear of its cross.
  const Vec2 buttonFace = close + Vec2{0, layout.closeButton.height * 0.3f};

  Image idle = drawFrame();
  EXPECT_LT(brightness(idle.pixel(5, 5)), 3 * 128);  // the game is dimmed
  const Vec2 inPanel{layout.panel.x + 10, layout.panel.center().y};
  EXPECT_LT(brightness(idle.pixel(int(inPanel.x), int(inPanel.y))), 3 * 40);  // a dark panel
  // Pictures are written only when this variable names a folder; the checks do not depend on it.
  if (const char* out = std::getenv("TUMBLEBOX_SHOTS")) idle.savePng(std::string(out) + "/ad_card.png");

  ads.pointerDown(close);
  Image pressed = drawFrame();
  EXPECT_NE(pressed.pixel(int(buttonFace.x), int(buttonFace.y)),
            idle.pixel(int(buttonFace.x), int(buttonFace.y)));
  if (const char* out = std::getenv("TUMBLEBOX_SHOTS"))
    pressed.savePng(std::string(out) + "/ad_card_pressed.png");
  ads.pointerUp(close);
  EXPECT_FALSE(ads.isShowingFullScreen());
  Image after = drawFrame();
  // Pure white again means that the dimming went away together with the panel.
  EXPECT_EQ(after.pixel(5, 5), (Color32{255, 255, 255, 255}));  // gone
}
