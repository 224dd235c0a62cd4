// The limb materials on shipped characters: every new item builds, wounds stay on their limb, fire,
// frost and acid run limb to limb, revival raises the dead, and the rules of plastic, wood, bone and
// blood stains that used to go wrong.
#include <cmath>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "humans/blood_splash_controller.h"
#include "humans/body_part_tomato.h"
#include "humans/material_body_part.h"
#include "humans/sandbox_fixture.h"

namespace humans_test {
namespace {

using PyxenFramework::CategoryItemType;

class BodyMaterials : public BodySandboxTest {
 protected:
  /// Every limb of the human, the head first.
  std::vector<BaseBodyPartController*> limbs(HumanController& h) {
    std::vector<BaseBodyPartController*> out;
    for (auto& p : h.bodyParts)
      if (p) out.push_back(p.get());
    return out;
  }
  int burning(HumanController& h) {
    int n = 0;
    for (auto* p : limbs(h)) n += p->isBurning;
    return n;
  }
};

TEST_F(BodyMaterials, EveryCharacterSyringeAndClothBuildsAndShowsItsIcon) {
  float x = -30;
  for (CategoryItemType group :
       {CategoryItemType::Living, CategoryItemType::Chemical, CategoryItemType::Clothes}) {
    for (ObjectID id : data->GetWeaponsGroup(group)) {
      SCOPED_TRACE(engine::enumName(id));
      const auto& row = data->GetDataItem(id);
      EXPECT_TRUE(engine::Resources::exists(row.spriteUIPath, ".svg"));
      engine::Node& made = templates->instantiate(row.prefabPath, nullptr, {x, 1}, 0);
      x += 1;
      run(0.1f);
      EXPECT_FALSE(made.destroying());
    }
  }
  run(1);
}

TEST_F(BodyMaterials, AWoundShowsOnItsOwnLimbOnlyWhateverTheMaterial) {
  float x = -8;
  for (ObjectID id : {ObjectID::TomatoMan2, ObjectID::MetalMan, ObjectID::WoodMan, ObjectID::SnowMan}) {
    SCOPED_TRACE(engine::enumName(id));
    HumanController& h = standingHuman(id, x += 3);
    run(1);
    BaseBodyPartController& hit = limb(h, "UpperLegFront");
    hit.BleedingEffect(hit.node().position(), 6, 0.9f);
    EXPECT_GT(changedPixels(hit), 0);
    for (auto* other : limbs(h)) {
      if (other != &hit) {
        EXPECT_EQ(changedPixels(*other), 0) << other->node().name();
      }
    }
    EXPECT_EQ(changedPixels(limb(standingHuman(id, x + 1.5f), "UpperLegFront")), 0);  // the drawing is shared
  }
}

TEST_F(BodyMaterials, FireAndFrostRunThroughTheBodyLimbByLimb) {
  HumanController& wood = standingHuman(ObjectID::WoodMan, -2);
  HumanController& flesh = standingHuman(ObjectID::TomatoMan2, 2, 1);
  run(1);
  limb(wood, "FootFront").StartBurn(nullptr);
  limb(flesh, "HandFront").StartBurn(nullptr);
  run(0.1f);
  EXPECT_EQ(burning(wood), 1);
  run(3);
  EXPECT_EQ(burning(wood), 14);
  EXPECT_EQ(burning(flesh), 14);
  EXPECT_TRUE(wood.isDied);
  EXPECT_TRUE(flesh.isDied);

  HumanController& frozen = standingHuman(ObjectID::TomatoMan2, 6, 2);
  run(1);
  limb(frozen, "Head").Freeze(nullptr);
  run(3);
  for (auto* p : limbs(frozen)) EXPECT_TRUE(p->isFreeze) << p->node().name();
  // Fire thaws a frozen limb, and its joint has the strength of the health model again.
  BaseBodyPartController& arm = limb(frozen, "ArmFront");
  arm.StartBurn(nullptr);
  EXPECT_FALSE(arm.isFreeze);
  EXPECT_FLOAT_EQ(arm.hingeJoint2d->breakForce, arm.defHingeJointBreakForce * arm.GetPercentHealth());
}

TEST_F(BodyMaterials, AcidEatsALimbAndCrossesItsJointsRevivalRaisesTheDeadWhole) {
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0);
  run(1);
  BaseBodyPartController& hand = limb(h, "HandFront");
  hand.InjectAcid(hand.toWorld({0, 0.08f}));  // by the elbow
  run(1);
  EXPECT_TRUE(h.isDied);
  for (int i = 0; i < 40 && limb(h, "ArmFront").sourceInjectAcids.empty(); ++i) run(0.5f);
  EXPECT_FALSE(limb(h, "ArmFront").sourceInjectAcids.empty());  // it reached the arm through the elbow
  EXPECT_GT(changedPixels(limb(h, "ArmFront")), 0);
  EXPECT_GT(changedPixels(hand), 0);

  // Revival stops every acid and paints the body back.
  HumanController& dead = standingHuman(ObjectID::TomatoMan2, 4, 1);
  run(1);
  BaseBodyPartController& chest = limb(dead, "UpperBody");
  chest.BleedingEffect(chest.node().position(), 4, 0.9f);
  dead.Dead();
  run(3);
  ASSERT_TRUE(dead.isDied);
  chest.InjectRevive(chest.node().position());
  EXPECT_FALSE(dead.isDied);
  run(30);
  EXPECT_EQ(changedPixels(chest), 0);
  EXPECT_TRUE(upright(dead));
  EXPECT_TRUE(whole(dead));

  // One that has lost a limb stays dead.
  BaseBodyPartController& shin = limb(h, "LowerLegBack");
  shin.BreakJoint(shin.hingeJoint2d.get());
  limb(h, "UpperBody").InjectRevive(limb(h, "UpperBody").node().position());
  EXPECT_TRUE(h.isDied);
}

TEST_F(BodyMaterials, OnlyItsOwnHingeBreakingKillsAPlasticOrWoodenHuman) {
  for (ObjectID id : {ObjectID::PlasticMan2, ObjectID::WoodMan}) {
    SCOPED_TRACE(engine::enumName(id));
    HumanController& h = standingHuman(id, id == ObjectID::WoodMan ? 3 : -3);
    run(1);
    BaseBodyPartController& hand = limb(h, "HandFront");
    // A rope tied to the hand lets go: the hand is still on, the human lives.
    auto& rope = hand.node().add<engine::DistanceJoint>();
    hand.BreakJoint(&rope);
    EXPECT_FALSE(h.isDied);
    EXPECT_FALSE(hand.isBreaked);
    hand.BreakJoint(hand.hingeJoint2d.get());
    EXPECT_TRUE(h.isDied);  // losing even a hand kills plastic and wood
  }
  HumanController& metal = standingHuman(ObjectID::MetalMan, 7, 1);
  run(1);
  BaseBodyPartController& hand = limb(metal, "HandBack");
  hand.BreakJoint(hand.hingeJoint2d.get());
  EXPECT_FALSE(metal.isDied);
}

TEST_F(BodyMaterials, AMeltedPlasticHeadLeavesItsHumanDeadInTheWorld) {
  HumanController& h = standingHuman(ObjectID::PlasticMan2, 0);
  run(1);
  auto& head = static_cast<Bramwick::BodyPartPlastic&>(limb(h, "Head"));
  head.StartBurn(nullptr);
  for (int i = 0; i < 400 && !head.IsTextureCleared(); ++i) run(0.5f);
  run(1);
  EXPECT_TRUE(head.IsTextureCleared());
  EXPECT_TRUE(h.node().activeInHierarchy());
  EXPECT_TRUE(h.isDied);
  EXPECT_FALSE(head.node().get<engine::BoxCollider>()->enabled());  // nothing left to touch
}

TEST_F(BodyMaterials, FireOnALimbWithNothingLeftToBurnEndsQuietly) {
  HumanController& h = standingHuman(ObjectID::WoodMan, 0);
  run(1);
  auto& foot = static_cast<Bramwick::BodyPartWood&>(limb(h, "FootBack"));
  foot.textureSprite->fill({0, 0, 0, 0});
  foot.StartBurn(nullptr);
  run(1);
  EXPECT_TRUE(foot.isBurning);
  EXPECT_FALSE(scene.routines().running(foot.corouBurn));  // the charring had nothing to do and is over
  EXPECT_TRUE(foot.IsTextureCleared());
}

TEST_F(BodyMaterials, BoneNeverTearsHoweverHurt) {
  HumanController& h = standingHuman(ObjectID::Skeleton, 0);
  run(1);
  BaseBodyPartController& arm = limb(h, "ArmFront");
  arm.SetHealth(0);
  EXPECT_TRUE(std::isinf(arm.hingeJoint2d->breakForce));
  EXPECT_TRUE(std::isinf(arm.hingeJoint2d->breakTorque));
  arm.TakeDamage(1000, arm.node().position(), PyxenFramework::SourceTakeDamage::Bullet);
  EXPECT_FLOAT_EQ(h.Health(), h.maxHealth);
  EXPECT_EQ(arm.GetMaterialObject(), PyxenFramework::MaterialType::Concrete);
  // Dragged hard by the hand, it keeps every limb.
  limb(h, "HandFront").mRigidbody2D->addForce({0, 400}, engine::ForceMode::Impulse);
  run(2);
  EXPECT_TRUE(whole(h));
  h.Dead();
  EXPECT_FALSE(h.isDied);
}

TEST_F(BodyMaterials, ABloodStainFromThePoolStartsFromItsOwnColourAndFades) {
  const engine::Template& splash = templates->load("Effects/BloodSplash1");
  engine::Node& first = PyxenFramework::SimplePool::Spawn(splash, {0, 2}, 0);
  auto& stain = first.require<Bramwick::BloodSplashController>();
  const engine::Color drawn = stain.mSprite->color;
  run(Bramwick::BloodSplashController::kMaxFade + 1);
  EXPECT_FALSE(first.activeSelf());  // faded out and back in the pool
  engine::Node& again = PyxenFramework::SimplePool::Spawn(splash, {1, 2}, 0);
  ASSERT_EQ(&again, &first);
  EXPECT_EQ(again.require<Bramwick::BloodSplashController>().mSprite->color, drawn);
}

TEST_F(BodyMaterials, DeletingHumansInTheMiddleOfFireFrostAndAcidCountsNoFault) {
  std::vector<HumanController*> humans;
  for (int i = 0; i < 4; ++i) humans.push_back(&standingHuman(ObjectID::TomatoMan2, -6.0f + 4 * i, i));
  run(1);
  limb(*humans[0], "Head").StartBurn(nullptr);
  limb(*humans[1], "Head").Freeze(nullptr);
  limb(*humans[2], "HandFront").InjectAcid(limb(*humans[2], "HandFront").node().position());
  humans[3]->Dead();
  limb(*humans[3], "UpperBody").InjectRevive(limb(*humans[3], "UpperBody").node().position());
  run(0.3f);
  for (auto* h : humans) h->node().destroy();
  run(3);
}

}  // namespace
}  // namespace humans_test
