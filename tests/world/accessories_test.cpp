// The jetpack and the parachute on the game's own human, on the real physics: flying, hovering and
// landing; braking a fall; the rules of putting them on, and the ways they used to leave a human broken.
#include "engine/physics/collision.h"
#include "engine/physics/joints.h"
#include "world/accessories/jetpack_controller.h"
#include "world/accessories/parachute_controller.h"
#include "world/world_fixture.h"

namespace world_testing {
namespace {

class Accessories : public WorldTest {
 protected:
  /// A human standing at x, settled.
  HumanController& standing(float x) {
    HumanController& h = human(x);
    run(1);
    return h;
  }
  /// The accessory set down beside the human and put on through the human's own Active action.
  template <class T>
  T& wear(HumanController& h, ObjectID id) {
    Node* item = tap(id, h.trLowerBody->node().position() + Vec2{0.1f, 0});
    EXPECT_TRUE(item);
    h.node().require<BaseBodyPartController>().Active();
    return item->require<T>();
  }
  static float tilt(HumanController& h) {
    return std::abs(std::remainder(limb(h, "UpperBody").node().rotation(), 360.0f));
  }
};

TEST_F(Accessories, TheJetpackLiftsItsWearerToAHoverUprightAndLandsItAlive) {
  HumanController& h = standing(0);
  auto& jetpack = wear<JetpackController>(h, ObjectID::JetPack);
  ASSERT_EQ(jetpack.targetApply.get(), &limb(h, "MiddleBody").node());
  EXPECT_FALSE(h.isUsingJetpack);  // the first Active only put it on

  h.node().require<BaseBodyPartController>().Active();
  EXPECT_TRUE(h.isUsingJetpack);
  EXPECT_TRUE(jetpack.GetStateAction(ActionObjectType::Active));
  EXPECT_TRUE(jetpack.engineEffect->activeSelf());
  EXPECT_GE(jetpack.targetHeightFlying, 2.5f);
  EXPECT_LE(jetpack.targetHeightFlying, 3.0f);
  float lowest = 100, highest = -100, worstTilt = 0;
  run(3);
  for (int i = 0; i < 40; ++i) {  // four seconds of hovering, looked at every tenth of a second
    run(0.1f);
    lowest = std::min(lowest, h.node().position().y);
    highest = std::max(highest, h.node().position().y);
    worstTilt = std::max(worstTilt, tilt(h));
  }
  EXPECT_GT(lowest, 1.8f);
  EXPECT_LT(highest, 3.8f);
  EXPECT_LT(worstTilt, 25);
  EXPECT_LT(std::abs(h.node().position().x), 1.0f);  // hovering, not drifting

  // Walking while flying flies it forward, the way it faces; standing still stops that.
  h.RunAnimWalk();
  EXPECT_TRUE(jetpack.isFlyingForward);
  run(2);
  EXPECT_GT(h.node().position().x, 0.5f);
  h.CleanAnim();
  EXPECT_FALSE(jetpack.isFlyingForward);

  // Switched off, the human comes down and stands on its own balance again, unhurt.
  h.node().require<BaseBodyPartController>().Deactive();
  EXPECT_FALSE(h.isUsingJetpack);
  EXPECT_FALSE(jetpack.engineEffect->activeSelf());
  run(4);
  EXPECT_FALSE(h.isDied);
  EXPECT_TRUE(upright(h));
  EXPECT_LT(h.node().position().y, 1.2f);
}

TEST_F(Accessories, AParachuteSavesAHumanFromAFallThatHurtsWithoutIt) {
  HumanController& plain = human(-3, 14);
  HumanController& saved = human(3, 14);
  auto& parachute = wear<ParachuteController>(saved, ObjectID::Parachute);
  ASSERT_EQ(parachute.targetApply.get(), &limb(saved, "UpperBody").node());
  EXPECT_FALSE(parachute.GetStateAction(ActionObjectType::Active));
  // The player lets both go high in the air.
  run(0.3f);
  for (HumanController* h : {&plain, &saved}) {
    limb(*h, "Head").HoldObject();
    limb(*h, "Head").DropObject();
  }
  run(0.5f);
  EXPECT_TRUE(parachute.GetStateAction(ActionObjectType::Active));  // opened in the air
  EXPECT_TRUE(parachute.joint2DConnectPoint);
  EXPECT_FLOAT_EQ(parachute.trContain->localScale().x, 1);
  run(12);
  for (HumanController* h : {&plain, &saved}) EXPECT_LT(h->node().position().y, 1.5f);  // both down
  EXPECT_LT(plain.Health(), 0.8f * plain.maxHealth);                                    // the fall hurts...
  EXPECT_GT(saved.Health(), 0.95f * saved.maxHealth);  // ...and the canopy takes it
  EXPECT_FALSE(saved.isDied);
  EXPECT_TRUE(saved.IsOnGround());
  EXPECT_FALSE(parachute.GetStateAction(ActionObjectType::Active));  // folded on landing
  EXPECT_FALSE(parachute.joint2DConnectPoint);
  EXPECT_FLOAT_EQ(parachute.trContain->localScale().x, 0);
}

TEST_F(Accessories, OnlyALivingHumansRightLimbTakesAnAccessoryDroppedOnIt) {
  HumanController& h = standing(0);
  HumanController& dead = standing(3);
  dead.Dead();
  Node* bug = tap(ObjectID::AlienBug, {-3, 0.5f});
  ASSERT_TRUE(bug);
  run(1);
  auto touch = [](WornAccessory& accessory, Node& other) {
    accessory.HoldObject();
    engine::Collision contact;
    contact.collider = other.getAllInChildren<engine::Collider>().front();
    contact.rigidbody = other.get<engine::Rigidbody>();
    accessory.OnCollisionEnter(contact);
    accessory.DropObject();
  };
  Node* jetItem = tap(ObjectID::JetPack, {6, 1});
  Node* chuteItem = tap(ObjectID::Parachute, {8, 1});
  auto& jetpack = jetItem->require<JetpackController>();
  auto& parachute = chuteItem->require<ParachuteController>();
  // The bug's limbs belong to no human, a dead body takes nothing, nor a limb of the wrong kind.
  for (Node* other : {bug, &limb(dead, "MiddleBody").node(), &limb(dead, "UpperBody").node(),
                      &limb(h, "UpperBody").node()}) {
    touch(jetpack, *other);
    EXPECT_FALSE(jetpack.targetApply) << other->name();
  }
  for (Node* other : {bug, &limb(dead, "UpperBody").node(), &limb(h, "MiddleBody").node()}) {
    touch(parachute, *other);
    EXPECT_FALSE(parachute.targetApply) << other->name();
  }
  touch(jetpack, limb(h, "MiddleBody").node());
  touch(parachute, limb(h, "UpperBody").node());
  EXPECT_EQ(jetpack.targetApply.get(), &limb(h, "MiddleBody").node());
  EXPECT_EQ(parachute.targetApply.get(), &limb(h, "UpperBody").node());
  run(0.5f);
}

TEST_F(Accessories, ARefusedAccessoryStaysWhereAndAsItWas) {
  HumanController& h = standing(0);
  wear<JetpackController>(h, ObjectID::JetPack);
  Node* second = tap(ObjectID::JetPack, {5, 1});
  run(1);
  auto& spare = second->require<JetpackController>();
  const Vec2 at = second->position(), scale = second->localScale();
  spare.ApplyAccessoryToHuman(*second, limb(h, "MiddleBody").node(), true);
  EXPECT_FALSE(spare.targetApply);
  EXPECT_FALSE(spare.isHumanHolding);
  EXPECT_EQ(second->parent(), nullptr);
  EXPECT_EQ(second->position(), at);
  EXPECT_EQ(second->localScale(), scale);
  EXPECT_TRUE(second->get<engine::Rigidbody>());
  spare.Active();  // a loose jetpack does not fly
  EXPECT_FALSE(spare.GetStateAction(ActionObjectType::Active));
}

TEST_F(Accessories, StoppingAutoAttackInFlightLandsTheWearerOnItsOwnBalance) {
  HumanController& h = standing(0);
  auto& jetpack = wear<JetpackController>(h, ObjectID::JetPack);
  h.node().require<BaseBodyPartController>().Active();
  run(2);
  h.AutoAttack(true);
  EXPECT_TRUE(h.isUsingJetpack);  // auto attack flies on, chasing
  EXPECT_TRUE(jetpack.GetStateAction(ActionObjectType::AutoAttack));
  run(1);
  h.AutoAttack(false);
  EXPECT_FALSE(h.isUsingJetpack);
  EXPECT_FALSE(jetpack.GetStateAction(ActionObjectType::Active));
  EXPECT_FALSE(jetpack.GetStateAction(ActionObjectType::AutoAttack));
  EXPECT_TRUE(h.tweenUpdateForceHead);  // the balance runs again
  run(4);
  EXPECT_TRUE(upright(h));
  EXPECT_FALSE(h.isDied);
}

TEST_F(Accessories, RestoringPutsThemBackOnlyOnTheNamedHumansRightLimb) {
  HumanController& h = standing(0);
  h.node().setName("Object_0");
  Node* crate = tap(ObjectID::BrickCube, {3, 1});
  crate->setName("Object_1");
  Node* jetItem = tap(ObjectID::JetPack, {6, 1});
  auto& jetpack = jetItem->require<JetpackController>();
  run(0.5f);
  const Vec2 scale = jetItem->localScale();
  const std::vector<std::string> wrong[] = {
      {"Object_9", "MiddleBody"},         // nobody of that name
      {"Object_1", "MiddleBody"},         // not a human
      {"Object_0", "UpperBody"},          // the wrong limb
      {"Object_0", "MiddleBody/Sprite"},  // a path, not a limb's name
      {"Object_0/MiddleBody", ""},        // a path as the wearer
      {""},                               // saved loose
      {},
  };
  for (const auto& paras : wrong) {
    jetpack.SetParasObject(paras, nullptr);
    EXPECT_FALSE(jetpack.targetApply) << (paras.empty() ? "" : paras[0]);
    EXPECT_EQ(jetItem->localScale(), scale);
  }
  jetpack.SetParasObject({"Object_0", "MiddleBody"}, nullptr);
  EXPECT_EQ(jetpack.targetApply.get(), &limb(h, "MiddleBody").node());
  const auto saved = jetpack.GetParasObject();
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, (std::vector<ParaValue>{std::string("Object_0"), std::string("MiddleBody")}));
}

TEST_F(Accessories, WornAccessoriesComeBackFromASavedMapAndGoWithTheirWearer) {
  HumanController& h = standing(0);
  wear<JetpackController>(h, ObjectID::JetPack);
  wear<ParachuteController>(h, ObjectID::Parachute);
  Node* loose = tap(ObjectID::Parachute, {5, 1});
  ASSERT_TRUE(loose);
  run(1);
  ASSERT_TRUE(gameplay().SavecurrentMap(3));
  gameplay().ClearEverything();
  run(0.5f);
  ASSERT_TRUE(gameplay().LoadMap(3));
  run(1);
  HumanController* back = nullptr;
  std::vector<WornAccessory*> accessories;
  for (const auto& e : gameplay().allObjects.existing()) {
    if (auto* found = e.object->get<HumanController>()) back = found;
    if (auto* worn = e.object->get<WornAccessory>()) accessories.push_back(worn);
  }
  ASSERT_TRUE(back);
  ASSERT_EQ(accessories.size(), 3u);
  int worn = 0;
  for (WornAccessory* a : accessories) {
    if (!a->targetApply) continue;
    ++worn;
    EXPECT_EQ(a->Wearer(), back);
    EXPECT_EQ(a->targetApply->require<BaseBodyPartController>().bodyType, a->TargetBodyPartApply());
  }
  EXPECT_EQ(worn, 2);

  // Flying, then the jetpack deleted: the wearer comes down on its own balance. Then the wearer deleted
  // with its parachute on.
  back->node().require<BaseBodyPartController>().Active();
  EXPECT_TRUE(back->isUsingJetpack);
  run(1);
  for (WornAccessory* a : accessories)
    if (a->GetObjectId() == ObjectID::JetPack) {
      gameplay().RemoveObjectToList(a->node());
      a->node().destroy();
    }
  run(0.1f);
  EXPECT_FALSE(back->isUsingJetpack);
  EXPECT_TRUE(back->tweenUpdateForceHead);
  run(3);
  EXPECT_TRUE(upright(*back));
  gameplay().objectSelected = &back->node();
  gameplay().multilObjectSelected = {engine::Ref<Node>(&back->node())};
  gameplay().DestroyObjectSelected();
  run(1);
}

}  // namespace
}  // namespace world_testing
