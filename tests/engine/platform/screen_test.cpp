/*
 * Checks the bookkeeping of Screen and Application on their own, with no window or frame loop, by
 * calling setters and reading state back.
 */
#include "engine/platform/screen.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"

using namespace engine;

TEST(Screen, ResolutionRequestIsRecordedNotApplied) {
  Screen screen;
  screen.setPictureSize(1280, 720);
  // Only the requested values take 1080x2400; size and safe area stay at the 1280x720 picture.
  screen.setResolution(1080, 2400, true);
  EXPECT_EQ(screen.width(), 1280);
  EXPECT_EQ(screen.height(), 720);
  EXPECT_EQ(screen.requestedWidth(), 1080);
  EXPECT_EQ(screen.requestedHeight(), 2400);
  EXPECT_TRUE(screen.fullScreenRequested());
  EXPECT_EQ(screen.safeArea(), (Rect{0, 0, 1280, 720}));
}

TEST(Application, PauseAndResumeComeInPairs) {
  Application app;
  std::string log;
  app.paused.subscribe(nullptr, [&] { log += "P"; });
  app.resumed.subscribe(nullptr, [&] { log += "R"; });
  app.setPaused(false);  // already running
  app.setPaused(true);
  app.setPaused(true);
  app.setPaused(false);
  // Only real changes fire: true gives P, the repeated true nothing, false R, true P.
  app.setPaused(true);
  EXPECT_EQ(log, "PRP");
  EXPECT_TRUE(app.isPaused());
}
