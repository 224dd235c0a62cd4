#pragma once
// Crates and blocks from the catalogue on flat ground, in the main scene as the game starts it, and the
// player's drag that ties two of them with a tool.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/hub_fixture.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"

namespace testing_support {

using namespace Bramwick;
using engine::Vec2;

inline constexpr float kStep = 0.02f;  // the physics step

class ConnectionTools : public testing_support::HubTest {
 protected:
  void SetUp() override {
    launchToHome();  // entering the home view clears the sandbox: build on it after that
    if (!hub().gameplayMgr) hub().gameplayMgr = &scene.createNode("sandbox").add<GameplayMgr>();
    gameplay = hub().gameplayMgr.get();
    engine::Node& ground = scene.createNode("ground");
    ground.setPosition({0, -2});  // its top at y = 0
    ground.add<engine::BoxCollider>().size = {60, 4};
  }

  /// Every tool of the item bar, from the catalogue.
  std::vector<ObjectID> allTools() {
    std::vector<ObjectID> tools = hub().gameDataMgr->GetWeaponsGroup(CategoryItemType::Tool);
    EXPECT_GE(tools.size(), 6u);
    return tools;
  }
  /// An item of the catalogue, let go at that point.
  engine::Node& spawn(ObjectID id, Vec2 at, bool gravity = true) {
    const auto& row = hub().gameDataMgr->GetDataItem(id);
    engine::Node& item = templates->instantiate(row.prefabPath, nullptr, at, 0);
    item.require<IGeneralObject>().EndDrag();
    if (!gravity) item.require<engine::Rigidbody>().gravityScale = 0;
    return item;
  }
  static engine::RaycastHit hitOn(engine::Node& item, Vec2 point, size_t collider = 0) {
    engine::RaycastHit hit;
    hit.collider = item.getAllInChildren<engine::Collider>().at(collider);
    hit.rigidbody = item.get<engine::Rigidbody>();
    hit.point = point;
    return hit;
  }
  /// The player's drag from `from` on `first` to `to`, on `second` or on empty space; the new visual.
  engine::Node* tie(ObjectID tool, engine::Node& first, Vec2 from, engine::Node* second, Vec2 to) {
    gameplay->itemSelected = tool;
    size_t before = gameplay->allObjects.size();
    gameplay->MakeConnection2Object(hitOn(first, from), second ? hitOn(*second, to) : engine::RaycastHit{},
                                    to);
    if (gameplay->allObjects.size() == before) return nullptr;
    return gameplay->allObjects.last()->object.get();
  }
  void simulate(float seconds) { run(seconds); }
  bool registered(engine::Node& n) { return gameplay->allObjects.contains(engine::Ref<engine::Node>(&n)); }
  static size_t jointsOn(engine::Node& n) {
    size_t count = 0;
    for (auto* j : n.getAll<engine::Joint>())
      if (!j->destroying()) ++count;
    return count;
  }

  GameplayMgr* gameplay = nullptr;
};

/// Two crates named as a saved map names them, and a rope made between them and then let go slack.
class SavedLinks : public ConnectionTools {
 protected:
  void SetUp() override {
    ConnectionTools::SetUp();
    a = &spawn(ObjectID::BrickCube, {-0.75f, 0.2f});
    b = &spawn(ObjectID::BrickCube, {0.75f, 0.2f});
    a->setName("Object_0");
    b->setName("Object_1");
    gameplay->AddObjectToList(*a, ObjectID::BrickCube);
    gameplay->AddObjectToList(*b, ObjectID::BrickCube);
    simulate(0.3f);
  }
  /// A visual as a map load makes it: from the catalogue's template, registered, without a joint.
  engine::Node& restoredVisual(ObjectID tool) {
    engine::Node& visual =
        templates->instantiate(hub().gameDataMgr->GetDataItem(tool).prefabPath, nullptr, {0, 0}, 0);
    gameplay->AddObjectToList(visual, tool);
    return visual;
  }
  engine::Node* a = nullptr;
  engine::Node* b = nullptr;
};

}  // namespace testing_support
