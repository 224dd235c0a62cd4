// Every gun of the item bar on the real physics with its shipped template and catalogue row: what its
// round does to a human, whichever way it faces and however the frames fall; its muzzle, casing and
// recoil; and the frame's cool-down, fire loop and pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/graphics/image.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/colliders.h"
#include "framework/mods/mod_records.h"
#include "weapons/bullets/rubber_bullet_controller.h"
#include "weapons/bullets/special_bullets.h"
#include "weapons/gun_fixture.h"
#include "weapons/guns/shotgun_controller.h"
#include "world/vehicles/vehicle_part.h"

using namespace gun_testing;

namespace {

TEST_F(GunTest, EveryGunFacingEitherWayHitsAHumanThreeUnitsOffAndDoesWhatItsRoundShould) {
  for (const GunCase& c : AllGuns()) {
    for (bool facingRight : {true, false}) {
      SCOPED_TRACE(engine::enumName(c.id) + (facingRight ? " facing right" : " facing left"));
      gameplay().ClearEverything();
      frames(2);
      HumanController& target = human(0);
      const float health = target.Health();
      const Vec2 aim = chest(target);
      BaseGunController& g = gun(c.id, {aim.x + (facingRight ? -3.0f : 3.0f), aim.y}, facingRight);
      frames(1);
      pull(g);
      run(1);
      switch (c.does) {
        case Does::Hurt:
          EXPECT_LT(target.Health(), health);
          break;
        case Does::Shrink:
          // The limb it hit shrinks on its own.
          EXPECT_NEAR(smallestLimb(target), 1 - Bramwick::BulletResizeObject::kStep, 0.01f);
          EXPECT_EQ(target.Health(), health);
          break;
        case Does::Grow:
          EXPECT_NEAR(largestLimb(target), 1 + Bramwick::BulletResizeObject::kStep, 0.01f);
          EXPECT_EQ(target.Health(), health);
          break;
        case Does::Dissolve:
          EXPECT_TRUE(target.isDied);
          break;
        case Does::Carry:
          // The limb it caught floats weightless on the gun.
          EXPECT_TRUE(dynamic_cast<Bramwick::GravityGunController&>(g).IsCarrying());
          break;
      }
    }
  }
}

}  // namespace

namespace {

TEST_F(GunTest, AMirroredGunFiresTheWayItFacesHoweverItWasMirrored) {
  // Flipped by the action, turned by a holder, mirrored by a map file's scale, or flipped and cleaned.
  struct Case {
    const char* how;
    std::function<void(BaseGunController&)> mirror;
    float heading;  // the round's x direction
  };
  const Case cases[] = {
      {"flipped", [](BaseGunController& g) { g.Flip(); }, -1},
      {"flipped twice", [](BaseGunController& g) { g.Flip(), g.Flip(); }, 1},
      {"turned by a holder", [](BaseGunController& g) { g.ForceSetScale(false, true); }, -1},
      {"loaded mirrored",
       [](BaseGunController& g) {
         g.node().setLocalScale({-1, 1});
       },
       -1},
      {"flipped, then cleaned", [](BaseGunController& g) { g.Flip(), g.Clear(); }, 1},
  };
  float y = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    y += 0.6f;
    BaseGunController& g = gun(ObjectID::Ar15, {0, y});
    c.mirror(g);
    frames(1);
    pull(g);
    auto& pistol = dynamic_cast<Bramwick::PistolGunController&>(g);
    ASSERT_TRUE(pistol.bulletSpawnTemp);
    EXPECT_NEAR(pistol.bulletSpawnTemp->right().x, c.heading, 1e-3f);
    // The round starts beyond the barrel's end, and the kick is back along the barrel.
    EXPECT_GT((pistol.bulletSpawnTemp->position().x - g.node().position().x) * c.heading, 0.25f);
    frames(3);
    EXPECT_LT(g.mRigidbody2D->velocity().x * c.heading, 0);
    // The casing goes mirrored with its gun.
    auto casings = rounds(PrefabName::ShellsCasingAR15);
    std::erase_if(casings,
                  [&](Node* c) { return engine::distance(c->position(), g.node().position()) > 0.3f; });
    ASSERT_EQ(casings.size(), 1u);
    EXPECT_EQ(casings.front()->localScale().x > 0, g.node().localScale().x > 0);
    gameplay().ClearEverything();
    frames(1);
  }
}

TEST_F(GunTest, EveryMuzzleLiesOutsideItsGunAndEveryGunHasItsDrawingAndSound) {
  for (const GunCase& c : AllGuns()) {
    SCOPED_TRACE(engine::enumName(c.id));
    const auto& row = hub().gameDataMgr->GetDataItem(c.id);
    EXPECT_EQ(row.groupType, PyxenFramework::CategoryItemType::FireArm);
    EXPECT_TRUE(engine::Resources::exists(row.spriteUIPath, ".svg"));
    BaseGunController& g = gun(c.id, {0, 2});
    frames(1);
    ASSERT_TRUE(g.trPointSpawnBullet);
    ASSERT_TRUE(g.particleMuzzle);
    if (c.id == ObjectID::Shotgun) {
      EXPECT_TRUE(!g.ShotSound() || g.ShotSound()->clip.empty()) << "the shotgun fires without a sound";
    } else {
      ASSERT_TRUE(g.ShotSound());
      EXPECT_TRUE(engine::Resources::exists(g.ShotSound()->clip, ".wav"));
    }
    for (const auto& hit : scene.physics().raycastAll(g.MuzzlePosition(), g.node().right(), 1))
      EXPECT_FALSE(hit.collider &&
                   (&hit.collider->node() == &g.node() || hit.collider->node().isChildOf(g.node())));
    // A human grips it: the grip lies on the drawing, behind the muzzle.
    EXPECT_LT(g.GetOffsetHumanHold().x, g.trPointSpawnBullet->localPosition().x);
    gameplay().ClearEverything();
    frames(1);
  }
}

TEST_F(GunTest, NoRoundSkipsAThinPlankOrALimbAtAnyFrameRateOrInSlowMotion) {
  engine::Node& plank = scene.createNode("plank");
  plank.setPosition({3, 2});
  plank.add<engine::BoxCollider>().size = {0.01f, 1};
  struct Rate {
    float dt, timeScale;
  };
  for (const Rate r :
       {Rate{1 / 30.0f, 1}, Rate{1 / 90.0f, 1}, Rate{1 / 30.0f, 0.2f}, Rate{1 / 90.0f, 0.2f}}) {
    PyxenFramework::UltilsFuntion::ChangeTimeScale(scene, r.timeScale);
    for (ObjectID id :
         {ObjectID::Pistol, ObjectID::Ak47, ObjectID::MiniGun, ObjectID::Sniper, ObjectID::SineBlaster}) {
      SCOPED_TRACE(engine::enumName(id) + " at " + std::to_string(static_cast<int>(1 / r.dt + 0.5f)) +
                   " frames a second, time scale " + std::to_string(r.timeScale));
      // A plank: the round stops on it.
      BaseGunController& g = gun(id, {0, 2});
      runAt(r.dt, 0.1f);
      g.lastTimeAttack = BaseGunController::kNeverFired;
      pull(g);
      engine::Ref<Node> round = dynamic_cast<Bramwick::PistolGunController&>(g).bulletSpawnTemp;
      ASSERT_TRUE(round);
      runAt(r.dt, 0.5f / r.timeScale);
      if (id != ObjectID::Sniper) {  // a sniper round goes through what is no sandbox object
        EXPECT_FALSE(round->activeSelf());
        const auto dust = rounds(PrefabName::BrickSpark);
        EXPECT_TRUE(std::any_of(dust.begin(), dust.end(),
                                [](Node* d) { return std::abs(d->position().x - 3) < 0.02f; }));
      }
      // A human: his limbs are hit.
      gameplay().ClearEverything();
      PyxenFramework::UltilsFuntion::ChangeTimeScale(scene, 1);
      HumanController& target = human(6);
      PyxenFramework::UltilsFuntion::ChangeTimeScale(scene, r.timeScale);
      const float health = target.Health();
      BaseGunController& shooter = gun(id, chest(target) - Vec2{3, 0});
      runAt(r.dt, 0.1f);
      pull(shooter);
      runAt(r.dt, 0.5f / r.timeScale);
      EXPECT_LT(target.Health(), health);
      gameplay().ClearEverything();
      runAt(r.dt, 0.05f);
    }
  }
  PyxenFramework::UltilsFuntion::ChangeTimeScale(scene, 1);
}

TEST_F(GunTest, ATapFiresOnlyOnceTheCoolDownHasRunOutStrictly) {
  BaseGunController& g = gun(ObjectID::Pistol, {0, 2});
  frames(1);
  EXPECT_EQ(g.lastTimeAttack, BaseGunController::kNeverFired);
  pull(g);  // the first shot after spawning goes at once
  const double first = g.lastTimeAttack;
  EXPECT_GT(first, 0);
  frames(3);
  pull(g);  // within the cool-down: dropped, not queued
  EXPECT_EQ(g.lastTimeAttack, first);
  run(g.delaySpawnBullet);
  EXPECT_EQ(shotsOver(g, 0.1f), 0);
  g.lastTimeAttack = scene.time().time - g.delaySpawnBullet;  // exactly the delay ago: still held back
  pull(g);
  EXPECT_EQ(g.lastTimeAttack, scene.time().time - g.delaySpawnBullet);
  g.lastTimeAttack -= 0.001;
  pull(g);
  EXPECT_EQ(g.lastTimeAttack, scene.time().time);
}

TEST_F(GunTest, ATapDuringAPauseFiresOnResumeUnlessItWasTakenBack) {
  BaseGunController& g = gun(ObjectID::Pistol, {0, 2});
  frames(1);
  setPaused(true);
  pull(g);
  frames(5);
  EXPECT_EQ(g.lastTimeAttack, BaseGunController::kNeverFired);
  setPaused(false);
  EXPECT_GT(g.lastTimeAttack, 0);
  EXPECT_FALSE(g.GetStateAction(PyxenFramework::ActionObjectType::Active));
  run(1);
  const double shot = g.lastTimeAttack;
  setPaused(true);
  pull(g);
  g.Deactive();
  setPaused(false);
  EXPECT_EQ(g.lastTimeAttack, shot);
}

TEST_F(GunTest, HoldingTheTriggerFiresAtTheGunsRateOnRealTimeAndSlowMotionOnlyThinsIt) {
  BaseGunController& g = gun(ObjectID::Ak47, {0, 2});
  frames(1);
  g.HoldActive();
  const int full = shotsOver(g, 1);
  EXPECT_NEAR(full, 1 / g.delaySpawnBullet, 2);
  PyxenFramework::UltilsFuntion::ChangeTimeScale(scene, 0.25f);
  const int slow = shotsOver(g, 1);
  EXPECT_LT(slow, full * 0.5f);
  EXPECT_GT(slow, 0);
  PyxenFramework::UltilsFuntion::ChangeTimeScale(scene, 1);
  g.StopHoldActive();
  EXPECT_EQ(shotsOver(g, 0.5f), 0);
  // Sent to the background, the app lets go of the trigger for good.
  g.HoldActive();
  EXPECT_GT(shotsOver(g, 0.3f), 0);
  application.setPaused(true);
  application.setPaused(false);
  EXPECT_EQ(shotsOver(g, 0.5f), 0);
}

TEST_F(GunTest, AGunDeletedWhileItsTriggerIsHeldFiresNoMore) {
  struct Case {
    ObjectID id;
    PrefabName round;
  };
  for (const Case& c : {Case{ObjectID::MiniGun, PrefabName::BulletMinigun},
                        Case{ObjectID::Shotgun, PrefabName::BulletPistol}}) {
    SCOPED_TRACE(engine::enumName(c.id));
    BaseGunController& g = gun(c.id, {0, 2});
    frames(1);
    g.HoldActive();
    run(0.3f);
    engine::Ref<Node> gone(g.node());
    gameplay().multilObjectSelected = {gone};
    gameplay().DestroyObjectSelected();
    frames(2);
    EXPECT_FALSE(gone);
    const auto flying = rounds(c.round);
    run(0.5f);  // the loop would call into the gone gun here; a fault fails the test
    for (Node* round : rounds(c.round))
      EXPECT_NE(std::find(flying.begin(), flying.end(), round), flying.end());
  }
}

TEST_F(GunTest, ASineRoundRidesItsWaveAboutTheBarrelLineEitherWay) {
  for (bool facingRight : {true, false}) {
    SCOPED_TRACE(facingRight ? "facing right" : "facing left");
    gameplay().ClearEverything();
    frames(2);
    BaseGunController& g = gun(ObjectID::SineBlaster, {0, 4}, facingRight);
    frames(1);
    const Vec2 muzzle = g.MuzzlePosition(), along = engine::rotate({1, 0}, g.FireAngle());
    const Vec2 across{-along.y, along.x};
    pull(g);
    const auto fired = rounds(PrefabName::BulletSine);
    ASSERT_EQ(fired.size(), 1u);
    Node& orb = *fired.front();
    const auto& wave = orb.require<Bramwick::BulletSineController>();
    // Over two whole waves it swings out to both sides and always goes on along the barrel.
    float lowest = 0, highest = 0, lastAlong = 0;
    for (int i = 0; i < static_cast<int>(2 * wave.waveLength / wave.speedMove / kFrame); ++i) {
      frames(1);
      const Vec2 d = orb.position() - muzzle;
      const float off = engine::dot(d, across), on = engine::dot(d, along);
      EXPECT_GT(on, lastAlong);
      lastAlong = on;
      lowest = std::min(lowest, off), highest = std::max(highest, off);
    }
    EXPECT_GT(highest, 0.9f * wave.waveAmplitude);
    EXPECT_LT(lowest, -0.9f * wave.waveAmplitude);
  }
}

TEST_F(GunTest, ARocketThrowsItsTargetAwayFromTheShooterAtAnyFrameRate) {
  // At a low rate a frame's look reaches past the body struck; the burst must still be on the near side.
  for (const float dt : {1 / 90.0f, 1 / 30.0f})
    for (bool facingRight : {true, false}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(1 / dt + 0.5f)) + " frames a second, facing " +
                   (facingRight ? "right" : "left"));
      gameplay().ClearEverything();
      frames(2);
      HumanController& target = human(0);
      const Vec2 aim = chest(target);
      BaseGunController& g =
          gun(ObjectID::RocketLaucher, {aim.x + (facingRight ? -3.0f : 3.0f), aim.y}, facingRight);
      frames(1);
      pull(g);
      runAt(dt, 0.4f);
      const float away = (chest(target).x - aim.x) * (facingRight ? 1 : -1);
      EXPECT_GT(away, 1) << "thrown back toward the shooter instead";
    }
}

TEST_F(GunTest, ClearingTheMapTakesEveryRoundInFlightWithIt) {
  // A rubber ball bounces for seconds: left behind, it would bruise the next human dropped there.
  struct Case {
    ObjectID id;
    PrefabName round;
  };
  for (const Case& c : {Case{ObjectID::CyberpunkGun, PrefabName::RubberBullet},
                        Case{ObjectID::Ak47, PrefabName::BulletAk47}}) {
    SCOPED_TRACE(engine::enumName(c.id));
    BaseGunController& g = gun(c.id, {0, 2});
    frames(1);
    pull(g);
    frames(3);
    ASSERT_EQ(inFlight(c.round), 1);
    gameplay().ClearEverything();
    frames(2);
    EXPECT_EQ(inFlight(c.round), 0);
  }
}

TEST_F(GunTest, ARubberBallStaysTillItsBouncesAreSpentHoweverLongThatTakes) {
  BaseGunController& g = gun(ObjectID::CyberpunkGun, {0, 1});
  frames(1);
  pull(g);
  frames(3);
  ASSERT_EQ(rounds(PrefabName::RubberBullet).size(), 1u);
  Node& ball = *rounds(PrefabName::RubberBullet).front();
  auto& rubber = ball.require<Bramwick::RubberBulletController>();
  auto& body = ball.require<engine::Rigidbody>();
  // Come to rest on the meadow, it lies there as long as it is left.
  body.setPosition({3, 0.03f});
  body.setVelocity({0, 0});
  run(8);
  ASSERT_LE(rubber.cntReflection, rubber.maxReflection);
  EXPECT_TRUE(ball.activeSelf()) << "gone with bounces left";
  // With its bounces spent, the next landing takes it.
  rubber.cntReflection = rubber.maxReflection;
  body.setVelocity({0, 2});
  run(2);
  EXPECT_FALSE(ball.activeSelf());
}

TEST_F(GunTest, AResizeBoltOnAPartOfAVehicleResizesTheWholeVehicleFromItsOwnSize) {
  Node* jeep = tap(ObjectID::Jeep, {0, 1});
  ASSERT_TRUE(jeep);
  run(1.5f);
  Node& spare = jeep->require("spareWheel");
  auto& sparePart = spare.require<Bramwick::VehiclePart>();
  auto shoot = [&](ObjectID id) {
    // From behind, level with the spare wheel, the first thing in the bolt's way.
    BaseGunController& g = gun(id, spare.position() - Vec2{3, 0});
    frames(1);
    pull(g);
    run(1);
    g.node().destroy();
    frames(1);
  };
  const float mass = jeep->require<engine::Rigidbody>().mass;
  const Vec2 spareAt = spare.localPosition();
  // Grown twice it is 1.6 times its size: each step starts from the vehicle's size, not the part's.
  shoot(ObjectID::GiantGun);
  EXPECT_NEAR(jeep->localScale().y, 1.3f, 0.01f);
  shoot(ObjectID::GiantGun);
  EXPECT_NEAR(jeep->localScale().y, 1.6f, 0.01f);
  EXPECT_NEAR(jeep->require<engine::Rigidbody>().mass, mass * 1.6f, mass * 0.01f);
  EXPECT_NEAR(spare.localScale().x, 1, 0.001f) << "the part keeps its place in the vehicle";
  EXPECT_LT(engine::distance(spare.localPosition(), spareAt), 0.01f);
  EXPECT_TRUE(sparePart.IsConnectedMainVehicle());
  shoot(ObjectID::SmallGun);
  EXPECT_NEAR(jeep->localScale().y, 1.3f, 0.01f);
  // Once it has come off, the part is an object of its own and only it changes.
  sparePart.OnJointBreak(*sparePart.jointConnectOtherPart);
  run(0.5f);
  shoot(ObjectID::SmallGun);
  EXPECT_NEAR(std::abs(spare.localScale().x), 0.7f, 0.01f);
  EXPECT_NEAR(jeep->localScale().y, 1.3f, 0.01f);
}

TEST_F(GunTest, AShotgunFansItsPelletsHalfASpacingOffTheBarrel) {
  auto& shotgun = dynamic_cast<Bramwick::ShotgunController&>(gun(ObjectID::Shotgun, {0, 2}));
  frames(1);
  struct Case {
    int pellets;
    std::vector<float> angles;
  };
  for (const Case& c : {Case{5, {-15, -9, -3, 3, 9}}, Case{1, {-3}}}) {
    SCOPED_TRACE(c.pellets);
    shotgun.maxBulletPerShot = c.pellets;
    shotgun.startMarkAngleBullet = static_cast<float>(c.pellets) * shotgun.angleBetween2Bullet * -0.5f;
    shotgun.lastTimeAttack = BaseGunController::kNeverFired;
    const auto before = rounds(PrefabName::BulletPistol);
    pull(shotgun);
    std::vector<float> angles;
    for (Node* pellet : rounds(PrefabName::BulletPistol))
      if (std::find(before.begin(), before.end(), pellet) == before.end())
        angles.push_back(std::round(engine::angleOf(pellet->right()) - shotgun.FireAngle()));
    std::sort(angles.begin(), angles.end());
    EXPECT_EQ(angles, c.angles);
  }
}

/// The game launched with a custom shotgun in its mod folder, as the mod editor stored it.
class CustomGunTest : public GunTest {
 protected:
  void SetUp() override {
    record.idItem = ObjectID::Shotgun;
    record.itemName = "Boomstick";
    record.category = PyxenFramework::CategoryItemType::FireArm;
    record.iconData = engine::Image(32, 32, {90, 60, 40, 255}).encodePng();
    record.textureData = engine::Image(64, 32, {90, 60, 40, 255}).encodePng();
    record.scaleTexture = 0.5f;  // 200 pixels a unit: the drawing is 0.32 by 0.16
    record.colliders = {{PyxenFramework::ColliderType::Box, {}, 0.02f, 0, 0.3f, 0.1f, 0},
                        {PyxenFramework::ColliderType::Circle, {}, -0.1f, -0.02f, 0.05f, 0, 0}};
    record.damageBullet = 40;
    record.fireRate = 0.1f;
    record.maxBulletPerShot = 8;
    record.isMuzzleFlash = true;
    record.isShellBullet = true;
    record.bulletPos = {0.2f, 0.01f};
    record.muzzlePos = {0.19f, 0.01f};
    record.shellPos = {0, 0.05f};
    const std::filesystem::path folder = data.path() / "ModFiles";
    std::filesystem::create_directories(folder);
    std::ofstream(*Bramwick::ModFiles::fileFor(folder, record.itemName))
        << Bramwick::ModFiles::toJson(record);
    GunTest::SetUp();
  }
  Bramwick::DataMobShotGun record;
};

TEST_F(CustomGunTest, ACustomShotgunFromAModFileTakesItsDrawingShapeAndFire) {
  // Read back by the catalogue at launch and chosen in the item bar as its cell chooses it.
  const auto& mods = hub().gameDataMgr->dataMob;
  ASSERT_EQ(mods.size(), 1u);
  gameplay().ClickItem(PyxenFramework::CategoryItemType::FireArm, ObjectID::Shotgun, mods.front());
  const size_t before = gameplay().allObjects.size();
  gameplay().SpawnItemAtPos({0, 2});
  ASSERT_EQ(gameplay().allObjects.size(), before + 1);
  Node& n = *gameplay().allObjects.last()->object;
  auto& g = n.require<Bramwick::ShotgunController>();
  hold(n);
  frames(1);

  const Vec2 drawn = n.require<engine::SpriteRenderer>().sprite->size();
  EXPECT_NEAR(drawn.x, 0.32f, 0.001f);
  EXPECT_NEAR(drawn.y, 0.16f, 0.001f);
  // Its shape is the record's alone: none of the template's pieces is left on the body.
  std::vector<engine::Collider*> shape;
  for (engine::Collider* c : n.getAllInChildren<engine::Collider>(true))
    if (!c->destroying() && c->node().getInParent<engine::Rigidbody>() == n.get<engine::Rigidbody>())
      shape.push_back(c);
  ASSERT_EQ(shape.size(), 2u);
  auto* box = dynamic_cast<engine::BoxCollider*>(shape[0]);
  auto* circle = dynamic_cast<engine::CircleCollider*>(shape[1]);
  ASSERT_TRUE(box && circle);
  EXPECT_EQ(box->size, (Vec2{0.3f, 0.1f}));
  EXPECT_EQ(circle->radius, 0.05f);
  EXPECT_EQ(circle->offset, (Vec2{-0.1f, -0.02f}));
  EXPECT_EQ(g.trPointSpawnBullet->localPosition(), record.bulletPos);
  EXPECT_EQ(g.damage, 40);

  // Eight pellets a shot, at most ten shots in a second of holding the trigger.
  const size_t flying = rounds(PrefabName::BulletPistol).size();
  pull(g);
  EXPECT_EQ(rounds(PrefabName::BulletPistol).size(), flying + 8);
  run(0.2f);
  g.HoldActive();
  const int shots = shotsOver(g, 1);
  g.StopHoldActive();
  EXPECT_GE(shots, 8);
  EXPECT_LE(shots, 10);
}

TEST_F(CustomGunTest, ACustomShotgunFlashesAndEjectsCasingsOnlyAsItsRecordSays) {
  auto& mod = dynamic_cast<Bramwick::DataMobShotGun&>(*hub().gameDataMgr->dataMob.front());
  struct Case {
    bool flash, casing;
  };
  for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(std::string(c.flash ? "flash" : "no flash") + (c.casing ? ", casing" : ", no casing"));
    mod.isMuzzleFlash = c.flash;
    mod.isShellBullet = c.casing;
    gameplay().ClickItem(PyxenFramework::CategoryItemType::FireArm, ObjectID::Shotgun,
                         hub().gameDataMgr->dataMob.front());
    gameplay().SpawnItemAtPos({0, 2});
    Node& n = *gameplay().allObjects.last()->object;
    auto& g = n.require<Bramwick::ShotgunController>();
    hold(n);
    frames(1);
    ASSERT_TRUE(g.particleMuzzle);
    EXPECT_EQ(g.particleMuzzle->node().localPosition(), record.muzzlePos);
    auto ejected = [&] {
      int count = 0;
      for (Node* casing : rounds(PrefabName::ShellsCasingShotgun))
        if (auto* shell = casing->get<Bramwick::ShellsCasingController>();
            shell && shell->ejectedBy.get() == &n)
          ++count;
      return count;
    };
    pull(g);
    frames(2);
    EXPECT_EQ(g.particleMuzzle->particleCount() > 0, c.flash);
    EXPECT_EQ(ejected(), c.casing ? 1 : 0);
    gameplay().ClearEverything();
    frames(1);
  }
}

TEST_F(GunTest, AHeldGunsRoundsPassItsHoldersLayerButAShotgunsPassOnlyATeamsLayer) {
  struct Case {
    ObjectID id;
    PyxenFramework::TeamLivingType team;
    bool held;
    bool hurts;
  };
  using T = PyxenFramework::TeamLivingType;
  for (const Case& c :
       {Case{ObjectID::Pistol, T::None, true, false}, Case{ObjectID::Pistol, T::None, false, true},
        Case{ObjectID::Shotgun, T::None, true, true}, Case{ObjectID::Shotgun, T::Red, true, false}}) {
    SCOPED_TRACE(std::string(engine::enumName(c.id)) + " " + std::string(engine::enumName(c.team)) +
                 (c.held ? " held" : " loose"));
    HumanController& friendly = human(0);
    friendly.ChangeTeam(c.team);
    const float health = friendly.Health();
    BaseGunController& g = gun(c.id, chest(friendly) - Vec2{1.5f, 0});
    if (c.held) {
      g.HumanPickup(friendly.node().layer(), &friendly);
      g.node().require<engine::Rigidbody>().gravityScale = 0;
    }
    frames(1);
    pull(g);
    run(0.3f);
    EXPECT_EQ(friendly.Health() < health, c.hurts);
    gameplay().ClearEverything();
    frames(1);
  }
}

}  // namespace
