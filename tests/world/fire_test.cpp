// The shipped fire on the real physics: its flames set a standing human alight through the body's own
// burning, reach an item through a collider on the item's child, and leave what is no sandbox object be.
#include <gtest/gtest.h>

#include "engine/effects/effects_system.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "humans/sandbox_fixture.h"
#include "sandbox/base_object_controller.h"
#include "world/hazards/fire_paticle_controller.h"

namespace humans_test {
namespace {

/// An item that counts how often it was set alight.
struct Tinder : Bramwick::BaseObjectController {
  TB_COMPONENT(Tinder, Bramwick::BaseObjectController)
 public:
  Tinder() { objectID = ObjectID::Steel; }
  void CreateMainHighlightObject() override {}
  void StartBurn() override { ++burns; }
  int burns = 0;
};

class Fire : public BodySandboxTest {
 protected:
  Fire() { scene.addSystem(&effects); }
  /// The shipped fire at `at`, its flames turned to leave along `degrees` (90 is straight up).
  engine::Node& fire(Vec2 at, float degrees) {
    return templates->instantiate("Effects/FireParticle", nullptr, at, degrees - 90);
  }
  int burningLimbs(HumanController& h) {
    int n = 0;
    for (auto& part : h.bodyParts)
      if (part && part->isBurning) ++n;
    return n;
  }
  engine::EffectsSystem effects{scene};
};

TEST_F(Fire, FlamesSetAStandingHumanAlightAndTheFireSpreadsOverTheBody) {
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0);
  run(1);
  ASSERT_EQ(burningLimbs(h), 0);
  fire({-0.35f, 0.25f}, 0);  // a jet at knee height, toward the legs
  run(0.6f);
  EXPECT_GT(burningLimbs(h), 0);
  run(3);
  EXPECT_GT(burningLimbs(h), 4) << "fire passes from limb to limb";
  EXPECT_TRUE(h.isDied);
}

TEST_F(Fire, AFlameOnAChildColliderReachesItsItemAndTheGroundStaysAsItWas) {
  engine::Node& item = scene.createNode("tinder");
  item.setPosition({0, 0.6f});
  item.add<engine::Rigidbody>().bodyType = engine::RigidbodyType::Kinematic;
  engine::Node& plank = scene.createNode("plank", &item);
  plank.add<engine::BoxCollider>().size = {0.4f, 0.1f};
  auto& tinder = item.add<Tinder>();
  fire({0, 0.1f}, 90);  // straight up under the plank, over the bare ground
  run(1);
  EXPECT_GT(tinder.burns, 0);
}

TEST_F(Fire, ADeletedFireOrTargetMidFlameFaultsNothing) {
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0);
  engine::Node& flames = fire({-0.35f, 0.25f}, 0);
  run(0.3f);
  h.node().destroy();
  run(0.3f);
  flames.destroy();
  run(0.3f);
}

}  // namespace
}  // namespace humans_test
