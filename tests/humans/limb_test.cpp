// A limb's own rules on a shipped human: the health model and its facing, tearing off, pins, wounds that
// stay on their limb, mod parts, what a deleted weapon or accessory leaves behind, and the save record.
#include <cmath>

#include "engine/graphics/image.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "framework/managers/sprite_mgr.h"
#include "framework/mods/mod_records.h"
#include "humans/human_fixture.h"

namespace humans_test {
namespace {

using Bramwick::DataColliderSave;
using Bramwick::DataModPart;

/// A marker-only item: held beside the hand, not fixed to it (a flying weapon or a staff).
struct FlyingItem : engine::Component, Bramwick::IActiveWhileAutoAttack {
  TB_COMPONENT(FlyingItem, engine::Component)
};

// Shares one lazily made human per test and a ground for it to stand on. FlyingItem is registered
// here so that a test can add it to a node.
class Limb : public HumanTest {
 protected:
  Limb() {
    registry.add<FlyingItem>();
    makeGround();
  }
  // The human is made at the first call and kept, so later calls in the same test return the same
  // one with whatever was done to it. The 1.5 seconds let it drop the last 0.2 units and settle
  // before a test measures it.
  HumanController& human() {
    if (!human_) {
      human_ = &spawn(ObjectID::TomatoMan2, {0, kStandingHeadHeight + 0.2f});
      run(1.5f);
    }
    return *human_;
  }
  engine::HingeJoint& hinge(BaseBodyPartController& part) { return *part.hingeJoint2d; }
  // Components already marked as destroying may still be listed on the node until a later step, so
  // they are left out of the count.
  int liveComponents(engine::Node& node, auto pred) {
    int n = 0;
    for (auto& c : node.components())
      if (!c->destroying() && pred(*c)) ++n;
    return n;
  }

 private:
  HumanController* human_ = nullptr;
};

TEST_F(Limb, HealthIsClampedAndLoosensTheHingeInProportion) {
  BaseBodyPartController& knee = limb(human(), "LowerLegFront");
  struct Case {
    float set, stored, share;
  };
  const float max = knee.maxHealth;
  // Below zero the stored health becomes -1, while the share that drives the hinge stays 0. Three
  // times the maximum is stored as the maximum, with share 1.
  for (Case c : {Case{-5, -1, 0}, Case{max * 3, max, 1}, Case{0, 0, 0}, Case{max / 2, max / 2, 0.5f}}) {
    SCOPED_TRACE(c.set);
    knee.SetHealth(c.set);
    EXPECT_FLOAT_EQ(knee.Health(), c.stored);
    // The limits run linearly from the max angles at share 0 to the def angles at share 1. With a
    // max of 50 and a def of 10, half health gives 50 + (10 - 50) * 0.5 = 30.
    EXPECT_NEAR(hinge(knee).lowerAngle,
                knee.maxLowerAngle + (knee.defLowerAngle - knee.maxLowerAngle) * c.share, 1e-3f);
    EXPECT_NEAR(hinge(knee).upperAngle,
                knee.maxUpperAngle + (knee.defUpperAngle - knee.maxUpperAngle) * c.share, 1e-3f);
    // The break force shrinks by the same share, so at zero health the hinge has no strength left.
    EXPECT_NEAR(hinge(knee).breakForce, knee.defHingeJointBreakForce * c.share, 1e-2f);
  }
}

TEST_F(Limb, AHurtLimbOfALeftFacingHumanBendsTheWayItFaces) {
  HumanController& h = human();
  // False turns the human left. The limbs are hurt after the turn, so SetHealth itself has to
  // produce mirrored limits.
  h.FlipAllPart(false);
  for (const char* name : {"LowerLegFront", "UpperLegBack", "ArmFront"}) {
    SCOPED_TRACE(name);
    BaseBodyPartController& part = limb(h, name);
    part.SetHealth(part.maxHealth * 0.8f);
    const float lower = part.maxLowerAngle + (part.defLowerAngle - part.maxLowerAngle) * 0.8f;
    const float upper = part.maxUpperAngle + (part.defUpperAngle - part.maxUpperAngle) * 0.8f;
    // Mirroring negates both limits and swaps them, to keep lower below upper: a range of -10 to
    // 40 becomes -40 to 10.
    EXPECT_NEAR(hinge(part).lowerAngle, -upper, 1e-3f);
    EXPECT_NEAR(hinge(part).upperAngle, -lower, 1e-3f);
  }
  // Turning back must keep the looser range of the hurt knee, which is still at 0.8 of its health,
  // and not restore the def angles.
  h.FlipAllPart(true);
  BaseBodyPartController& knee = limb(h, "LowerLegFront");
  EXPECT_NEAR(hinge(knee).upperAngle, knee.maxUpperAngle + (knee.defUpperAngle - knee.maxUpperAngle) * 0.8f,
              1e-3f);
}

TEST_F(Limb, ResumingKeepsAnEnlargedHumanWholeAndTearsALimbPulledAway) {
  HumanController& h = human();
  // A bigger head changes the distances between limbs. Resuming must not take that for a limb
  // dragged away.
  limb(h, "Head").Resize(2);
  run(2);
  for (auto& part : h.bodyParts) part->OnResumeGame();
  run(0.1f);
  EXPECT_TRUE(whole(h));
  // Dragged during the pause: the hand a hand's length beyond its elbow.
  BaseBodyPartController& hand = limb(h, "HandFront");
  const Vec2 elbow = limb(h, "ArmFront").node().position();
  // The elbow is taken as the arm node's position, and the hand moves half as far again from it:
  // 0.2 units away becomes 0.3.
  hand.node().setPosition(elbow + (hand.node().position() - elbow) * 1.5f);
  // No step is run after the move, so the joint cannot pull the hand back first and the tear has
  // to come from this call.
  hand.OnResumeGame();
  EXPECT_TRUE(hand.isBreaked);
}

TEST_F(Limb, ATornLimbIsUnlinkedOnBothSides) {
  for (bool parentHasForce : {true, false}) {
    SCOPED_TRACE(parentHasForce ? "parent with its force" : "parent without a force");
    // Each round has a human of its own, since the first one loses its arm. They stand 6 units
    // apart.
    HumanController& h = spawn(ObjectID::TomatoMan2, {parentHasForce ? -3.0f : 3.0f, 1});
    run(0.5f);
    BaseBodyPartController& arm = limb(h, "ArmFront");
    BaseBodyPartController& chest = limb(h, "UpperBody");
    // Tearing must also unlink the arm when the chest has no ConstantForce. The short run below
    // lets the removal take effect before the joint breaks.
    if (!parentHasForce) chest.node().require<engine::ConstantForce>().destroy();
    run(0.02f);
    arm.BreakJoint(arm.hingeJoint2d.get());
    // The links are checked on both limbs straight after the break. The hinge component itself is
    // looked for after a further run, as its removal may take a step.
    for (auto& p : arm.partsConnected) EXPECT_NE(p.get(), &chest);
    for (auto& p : chest.partsConnected) EXPECT_NE(p.get(), &arm);
    EXPECT_TRUE(arm.isBreaked);
    EXPECT_TRUE(h.isBreakedPart);
    run(0.1f);
    EXPECT_FALSE(arm.node().get<engine::HingeJoint>());
  }
}

TEST_F(Limb, PinningTwiceKeepsOnePinAndUnpinningRemovesIt) {
  BaseBodyPartController& hand = limb(human(), "HandBack");
  auto pins = [&] {
    return liveComponents(hand.node(), [](engine::Component& c) { return c.typeName() == "FixedJoint"; });
  };
  hand.Pin(true);
  hand.Pin(true);
  run(0.1f);
  EXPECT_EQ(pins(), 1);
  EXPECT_TRUE(hand.GetStateAction(PyxenFramework::ActionObjectType::Freeze));
  hand.Pin(false);
  run(0.1f);
  EXPECT_EQ(pins(), 0);
  // Clear must take the pin away as well, without a call to Pin(false).
  hand.Pin(true);
  hand.Clear();
  run(0.1f);
  EXPECT_EQ(pins(), 0);
}

TEST_F(Limb, AWoundShowsOnThatOneLimbOnly) {
  HumanController& a = human();
  HumanController& b = spawn(ObjectID::TomatoMan2, {2, kStandingHeadHeight + 0.2f}, 1);
  run(1);
  BaseBodyPartController& chest = limb(a, "UpperBody");
  // Both images are taken before the wound: one of this limb's own texture, one of the drawing it
  // came from.
  const engine::Image clean = chest.textureSprite->image();
  const engine::Image shared = chest.spriteOrigin->pixels();
  // The radius is 4 pixels, so the checks below read the centre, 3 pixels out (inside the ring)
  // and 6 pixels out (beyond the wound).
  chest.ApplyEffectToTexture(chest.node().position(), {1, 0, 0, 1}, 4, 0.9f);
  const auto [cx, cy] = chest.pivotMatrixTexture;
  EXPECT_EQ(chest.textureSprite->getPixel(cx, cy).a, 0) << "hardness 0.9 punches a hole in the middle";
  EXPECT_NE(chest.textureSprite->getPixel(cx + 3, cy), clean.pixel(cx + 3, cy)) << "and paints the ring";
  EXPECT_EQ(chest.textureSprite->getPixel(cx + 6, cy), clean.pixel(cx + 6, cy))
      << "nothing beyond the radius";
  // One is another limb of the wounded human, the other the same limb of a second human of the
  // same kind.
  for (BaseBodyPartController* other : {&limb(a, "MiddleBody"), &limb(b, "UpperBody")}) {
    SCOPED_TRACE(other->node().path());
    const engine::Image theirs = other->spriteOrigin->pixels();
    // The sizes must match first, because this form of std::equal does not check the length of the
    // second range.
    ASSERT_EQ(other->textureSprite->image().pixels().size(), theirs.pixels().size());
    EXPECT_TRUE(std::equal(theirs.pixels().begin(), theirs.pixels().end(),
                           other->textureSprite->image().pixels().begin()));
  }
  // The drawing must be unchanged too, so the wound was painted on the limb's texture and not on
  // its source.
  const engine::Image sharedAfter = chest.spriteOrigin->pixels();
  EXPECT_TRUE(std::equal(shared.pixels().begin(), shared.pixels().end(), sharedAfter.pixels().begin()));
}

TEST_F(Limb, AModPartRefreshesItsTextureAndCollidersOrKeepsTheLimbsOwn) {
  HumanController& h = human();
  DataModPart part;
  part.bodyType = BodyType::UpperBody;
  part.isFront = true;
  part.textureData = engine::Image(8, 8, {200, 40, 40, 255}).encodePng();
  BaseBodyPartController& chest = limb(h, "UpperBody");
  // Kept to tell whether the collider was replaced. After the second ApplyModData it is compared
  // by address and not read, as the collider may be gone.
  engine::Collider* own = chest.defCollider2D.get();
  chest.ApplyModData(part);
  EXPECT_EQ(chest.defCollider2D.get(), own) << "a part drawn without colliders keeps the limb's";
  EXPECT_TRUE(own->enabled());
  ASSERT_TRUE(chest.textureOrigin);
  EXPECT_EQ(chest.textureOrigin->width(), 8) << "revival paints back the custom pixels";
  EXPECT_EQ(chest.texWidth, 8);

  DataColliderSave box;
  box.type = PyxenFramework::ColliderType::Box;
  box.para3 = 0.1f;
  box.para4 = 0.12f;
  // The same part is applied again, now with one box. Its para4 of 0.12 has to come out as the
  // height of the collider.
  part.colliders = {box};
  chest.ApplyModData(part);
  run(0.1f);
  ASSERT_TRUE(chest.defCollider2D);
  EXPECT_NE(chest.defCollider2D.get(), own);
  auto* boxCollider = dynamic_cast<engine::BoxCollider*>(chest.defCollider2D.get());
  ASSERT_TRUE(boxCollider);
  EXPECT_FLOAT_EQ(boxCollider->size->y, 0.12f);
  // The box takes the place of the limb's own collider; a count of 2 would mean the old one was
  // left behind.
  EXPECT_EQ(chest.node().getAll<engine::Collider>().size(), 1u);
}

TEST_F(Limb, ADeletedWeaponOrAccessoryFreesItsPlace) {
  HumanController& h = human();
  // Both rounds use the same human, so the second also shows that the hand can hold something
  // again after the first item was deleted.
  for (bool flying : {false, true}) {
    SCOPED_TRACE(flying ? "flying beside the hand" : "fixed to the hand");
    engine::Node& item = templates->instantiate("Items/Materials/BrickCube", nullptr, {0.5f, 0.5f}, 0);
    if (flying) item.add<FlyingItem>();
    h.HoldWeapon(item.require<engine::Rigidbody>());
    ASSERT_TRUE(h.isHoldWeapon);
    // The item is deleted while held, with no drop beforehand, so the human has to notice the loss
    // itself.
    item.destroy();
    run(0.1f);
    EXPECT_FALSE(h.isHoldWeapon);
    EXPECT_TRUE(h.jointConnectWeapons.empty());
  }
  engine::Node& chest = limb(h, "UpperBody").node();
  engine::Node& first = scene.createNode("parachute");
  ASSERT_TRUE(h.ApplyAccessories(first, chest, {0, 0}, true));
  engine::Node& second = scene.createNode("parachute");
  EXPECT_FALSE(h.ApplyAccessories(second, chest, {0, 0}, true)) << "one accessory a limb";
  // The second accessory was refused while the first was on the chest. Once that is deleted, the
  // same call succeeds.
  first.destroy();
  run(0.1f);
  EXPECT_TRUE(h.ApplyAccessories(second, chest, {0, 0}, true));
}

TEST_F(Limb, AMissingDefaultForceCountsAsNone) {
  HumanController& h = human();
  h.dictDefaultForceParts.erase(BodyType::MiddleBody);  // as a snowman's body has none
  limb(h, "Head").RunAnimSit(true);
  run(0.5f);
  EXPECT_EQ(h.force({BodyType::MiddleBody, true})->relativeForce.y, 0);
}

TEST_F(Limb, AWoundedOneArmedHumanComesBackFromItsRecordAsItWas) {
  HumanController& saved = human();
  BaseBodyPartController& chest = limb(saved, "UpperBody");
  // The record has to carry wounds on two limbs, a torn hand and a health of 0.7. ArmBack is left
  // alone to show that an untouched limb comes back untouched.
  chest.BleedingEffect(chest.toWorld({0.02f, 0.01f}), 4, 0.6f);
  limb(saved, "Head").BleedingEffect(saved.node().position(), 4, 0.6f);
  limb(saved, "HandFront").BreakJoint(limb(saved, "HandFront").hingeJoint2d.get());
  chest.SetHealth(chest.maxHealth * 0.7f);
  run(0.1f);
  const auto humanRecord = PyxenFramework::ParaTexts(*saved.GetParasObject());
  // Limb records carry no name here: they are saved in child order and handed back in child order.
  // This relies on both humans having their limbs in the same order.
  std::vector<std::vector<std::string>> limbRecords;
  for (size_t i = 0; i < saved.node().childCount(); ++i)
    if (auto* part = saved.node().child(i).get<BaseBodyPartController>())
      limbRecords.push_back(PyxenFramework::ParaTexts(*part->GetParasObject()));

  HumanController& loaded = spawn(ObjectID::TomatoMan2, {4, kStandingHeadHeight}, 2);
  run(0.1f);
  loaded.SetParasObject(humanRecord, nullptr);
  size_t k = 0;
  for (size_t i = 0; i < loaded.node().childCount(); ++i)
    if (auto* part = loaded.node().child(i).get<BaseBodyPartController>())
      part->SetParasObject(limbRecords.at(k++), nullptr);
  run(0.1f);
  for (const char* name : {"Head", "UpperBody", "HandFront", "ArmBack"}) {
    SCOPED_TRACE(name);
    BaseBodyPartController& was = limb(saved, name);
    BaseBodyPartController& now = limb(loaded, name);
    EXPECT_EQ(now.isBreaked, was.isBreaked);
    EXPECT_EQ(now.cntPosBleeding, was.cntPosBleeding);
    for (int i = 0; i < now.cntPosBleeding; ++i) {
      EXPECT_NEAR(now.posTriggerBleedings[i].x, was.posTriggerBleedings[i].x, 1e-4f);
      EXPECT_NEAR(now.posTriggerBleedings[i].y, was.posTriggerBleedings[i].y, 1e-4f);
    }
  }
  EXPECT_NEAR(limb(loaded, "UpperBody").Health(), limb(saved, "UpperBody").Health(), 1e-3f);
  EXPECT_EQ(loaded.isDied, saved.isDied);
}

TEST_F(Limb, ARecordOfTheWrongLengthOrWithTooManyWoundsIsReadSafely) {
  BaseBodyPartController& chest = limb(human(), "UpperBody");
  // In turn: empty, cut short, a count of 99 with no points, 99 with eight pairs of coordinates,
  // and fields that do not parse, with a count of -7.
  const std::vector<std::vector<std::string>> records = {
      {},
      {"False"},
      {"False", "12.5", "False", "False", "99"},
      {"False", "12.5", "False", "False", "99",   "0",    "0",    "0.01", "0",    "0",   "0.01",
       "0.01",  "0.01", "0",     "-0.01", "0.02", "0.02", "0.03", "0.03", "0.04", "0.04"},
      {"maybe", "lots", "", "x", "-7"},
  };
  for (const auto& paras : records) {
    SCOPED_TRACE(paras.size());
    // Reset so that a count left by one record cannot pass for the result of the next.
    chest.cntPosBleeding = 0;
    chest.SetParasObject(paras, nullptr);
    EXPECT_GE(chest.cntPosBleeding, 0);
    EXPECT_LE(chest.cntPosBleeding, BaseBodyPartController::kMaxBleedingPoints);
  }
  EXPECT_FALSE(chest.isBreaked);
  HumanController& h = human();
  h.SetParasObject({"True"}, nullptr);  // holding a weapon it does not name
  EXPECT_FALSE(h.isHoldWeapon);
  // The third field marks the human as dead, and is read although the weapon name before it is
  // empty.
  h.SetParasObject({"False", "", "True"}, nullptr);
  EXPECT_TRUE(h.isDied);
}

TEST_F(Limb, ATeamTakesTheBodyAndItsWeaponToItsLayerAndShowsItsFlag) {
  HumanController& h = human();
  engine::Node& brick = templates->instantiate("Items/Materials/BrickCube", nullptr, {0.5f, 0.5f}, 0);
  h.HoldWeapon(brick.require<engine::Rigidbody>());
  const int red = scene.layers().require(PyxenFramework::LayermaskConfig::Layer_TeamRed);
  // The team is set through one arm, yet the whole body and the held brick must change layer.
  limb(h, "ArmBack").SetHumanTeam(PyxenFramework::TeamLivingType::Red);
  EXPECT_EQ(limb(h, "ArmBack").HumanTeam(), PyxenFramework::TeamLivingType::Red);
  for (auto& part : h.bodyParts) EXPECT_EQ(part->node().layer(), red);
  EXPECT_EQ(brick.layer(), red);
  ASSERT_TRUE(h.spriteTeamFlag);
  EXPECT_TRUE(h.spriteTeamFlag->node().activeSelf());
  EXPECT_TRUE(h.spriteTeamFlag->sprite);
  // With no team, the body and the brick go to the layer the human began on, and the flag is
  // hidden.
  h.ChangeTeam(PyxenFramework::TeamLivingType::None);
  for (auto& part : h.bodyParts) EXPECT_EQ(part->node().layer(), h.initLayer);
  EXPECT_EQ(brick.layer(), h.initLayer);
  EXPECT_FALSE(h.spriteTeamFlag->node().activeSelf());
}

TEST_F(Limb, AutoAttackShowsTheRangeCircleAtItsRadius) {
  HumanController& h = human();
  BaseBodyPartController& head = limb(h, "Head");
  head.ChangeRangeAttack(5);
  head.AutoAttack(true);
  ASSERT_TRUE(h.goRangeAttack);
  EXPECT_TRUE(h.goRangeAttack->activeSelf());
  // The range is used directly as the circle's scale, so a range of 5 gives a scale of 5.
  EXPECT_FLOAT_EQ(h.goRangeAttack->localScale().x, 5);
  EXPECT_TRUE(h.isWalking) << "an auto-attacking human walks";
  run(1.2f);  // the fists swing meanwhile
  head.AutoAttack(false);
  // Called by hand because no step is run after switching off; the circle must be hidden right
  // after it.
  head.CheckAutoAttack();
  EXPECT_FALSE(h.goRangeAttack->activeSelf());
}

}  // namespace
}  // namespace humans_test
