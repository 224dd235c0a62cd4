#pragma once
// A human as the game ships it, on the real physics: the game started as it starts (the shipped
// templates, catalogue, layers and hub), a ground of the game's friction, and the scene stepped at the
// game's fixed step.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/resources.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/config/layermask_config.h"
#include "framework/hub_fixture.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"

namespace humans_test {

using Bramwick::BaseBodyPartController;
using Bramwick::HumanController;
using engine::Vec2;
using PyxenFramework::BodyType;
using PyxenFramework::ObjectID;

class HumanTest : public testing_support::HubTest {
 protected:
  static constexpr float kStep = 0.02f;
  static constexpr float kGroundTop = 0;
  static constexpr float kGroundFriction = 0.6f;
  /// The root (head) of a human standing on the ground: 87 px above its soles.
  static constexpr float kStandingHeadHeight = 0.87f;

  /// The game started, its loading routines stopped so that the home view does not open while a body moves.
  HumanTest() : HubTest(1) {
    PyxenFramework::GameConfig::itemsLiving.clear();
    PyxenFramework::GameConfig::humansId.clear();
    makeTweenRoomInOrder();
    launch();
    hub().GameStopAllCoroutine();
    // Every item is unlocked: these tests are about bodies, not the video gate.
    hub().gameDataMgr->lockItems.clear();
    data = hub().gameDataMgr.get();
    faultsBefore = engine::Faults::count();
  }
  ~HumanTest() override { engine::Resources::setRoot(savedRoot); }

  /// The hub makes room for the game's tweens as it starts, and room added at once is handed out from the
  /// top down, so that tweens made after it run in the reverse order of their making. The bodies here are
  /// measured with tweens that run in the order they are made, as on a scene that grows its table: the
  /// room is made first and handed back lowest slot last, so that it is handed out from the bottom up.
  void makeTweenRoomInOrder() {
    engine::Node& owner = scene.createNode("tween room");
    std::vector<engine::Tween> room;
    for (size_t i = 0; i < PyxenFramework::GameMgr::kReservedTweens; ++i)
      room.push_back(scene.tweens().value(&owner, 0, 1, 1, [](float) {}));
    for (auto it = room.rbegin(); it != room.rend(); ++it) it->kill();
    owner.destroy();
  }

  /// A wide static ground whose top is at y = 0.
  engine::Node& makeGround(float width = 80) {
    engine::Node& ground = scene.createNode("ground");
    ground.setLayer(scene.layers().require(PyxenFramework::LayermaskConfig::Layer_Ground));
    ground.setPosition({0, kGroundTop - 1});
    auto& box = ground.add<engine::BoxCollider>();
    box.size = {width, 2};
    box.material.edit().friction = kGroundFriction;
    return ground;
  }

  /// A human of the character, placed as the spawner places one: its head at `head`, on its own layer.
  HumanController& spawn(ObjectID character, Vec2 head, int layerIndex = 0) {
    engine::Node& root = templates->instantiate(data->GetDataItem(character).prefabPath, nullptr, head, 0);
    auto& human = root.require<HumanController>();
    const std::string layer = layerIndex == 0 ? PyxenFramework::LayermaskConfig::Layer_Human
                                              : PyxenFramework::LayermaskConfig::Layer_HumanN(layerIndex);
    human.SetInitLayer(scene.layers().require(layer));
    human.EndDrag();
    return human;
  }

  void run(float seconds) {
    const int steps = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < steps; ++i) scene.frame(kStep);
  }

  BaseBodyPartController& limb(HumanController& human, const char* name) {
    if (std::string_view(name) == "Head") return human.node().require<BaseBodyPartController>();
    return human.node().require(name).require<BaseBodyPartController>();
  }

  /// Upright: the head near its standing height above the lower foot, the chest within 30 degrees of
  /// vertical.
  bool upright(HumanController& human) {
    const float scale = std::abs(human.node().localScale().x);
    const float headY = human.node().position().y;
    const float feetY =
        std::min(limb(human, "FootFront").node().position().y, limb(human, "FootBack").node().position().y);
    const float tilt = std::abs(std::remainder(limb(human, "UpperBody").node().rotation(), 360.0f));
    return headY - feetY > 0.7f * scale && tilt < 30;
  }

  /// Every limb still on its joint.
  bool whole(HumanController& human) {
    for (auto& part : human.bodyParts)
      if (!part || part->isBreaked) return false;
    return true;
  }

  std::filesystem::path savedRoot = engine::Resources::root();
  /// The hub's catalogue.
  const PyxenFramework::GameDataMgr* data = nullptr;
};

}  // namespace humans_test
