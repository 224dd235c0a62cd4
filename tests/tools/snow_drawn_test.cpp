// Snow as a player sees it: chosen from the weather menu, it fills the view with flakes enough to see.
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/effects/particle_system.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "framework/hub/game_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "session.h"

namespace {

TEST(SnowDrawn, SnowFillsTheViewWithFlakesEnoughToSee) {
  engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
  tumblebox::drive::Session s;
  s.play("sandbox 1\nclick bt_wheather\nclick Snow\nclick bt_wheather\nwait 12\n");
  engine::Node* holder = PyxenFramework::GameMgr::instance->gameplayMgr->trContainWheather.get();
  ASSERT_TRUE(holder);
  auto* snow = holder->getInChildren<engine::ParticleSystem>();
  ASSERT_TRUE(snow);
  const engine::Camera& camera = *engine::Camera::main(s.scene());
  const float high = camera.orthographicSize, wide = high * 1100 / 600;
  // Flakes in the view, in the camera's space (the snow moves with the camera), and not yet fading out.
  int seen = 0;
  for (const engine::Particle& flake : snow->particles()) {
    const engine::Vec2 p = camera.node().inverseTransformPoint(snow->node().transformPoint(flake.position));
    seen += std::abs(p.x) < wide && std::abs(p.y) < high && flake.normalizedAge() < 0.9f;
  }
  const float area = 4 * wide * high;
  EXPECT_GT(seen / area, 1.5f) << seen << " flakes in a view of " << area << " square units";
}

}  // namespace
