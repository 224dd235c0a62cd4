#include "engine/platform/screen.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"

using namespace engine;

TEST(Letterbox, PictureKeepsItsShapeAndWindowPointsMapToItsPixels) {
  struct Case {
    const char* name;
    Vec2 picture, window;
    Rect area;
    Vec2 windowPoint, picturePoint;
  };
  const Case cases[] = {
      {"same size: y flips", {1280, 720}, {1280, 720}, {0, 0, 1280, 720}, {10, 20}, {10, 700}},
      {"twice the size", {1280, 720}, {2560, 1440}, {0, 0, 2560, 1440}, {2560, 0}, {1280, 720}},
      {"wider window: bars left and right",
       {1280, 720},
       {1920, 720},
       {320, 0, 1280, 720},
       {320, 720},
       {0, 0}},
      {"taller window: bars above and below",
       {1280, 720},
       {640, 720},
       {0, 180, 640, 360},
       {320, 360},
       {640, 360}},
      {"a point in a bar lies outside", {100, 100}, {300, 100}, {100, 0, 100, 100}, {50, 50}, {-50, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Letterbox box{c.picture, c.window};
    EXPECT_EQ(box.area(), c.area);
    const Vec2 p = box.toPicture(c.windowPoint);
    EXPECT_NEAR(p.x, c.picturePoint.x, 1e-3);
    EXPECT_NEAR(p.y, c.picturePoint.y, 1e-3);
  }
}

TEST(Screen, ResolutionRequestIsRecordedNotApplied) {
  Screen screen;
  screen.setPictureSize(1280, 720);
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
  app.setPaused(true);
  EXPECT_EQ(log, "PRP");
  EXPECT_TRUE(app.isPaused());
}
