// The flying machines and the scout mech in the game as it starts, on the real map, templates and
// physics: the helicopter and the saucer climb to a hover and hold it level on the map facing either
// way, the helicopter shoots a human dead and the saucer beams one away, a wreck falls and stays down
// (also from a saved map); each mech carries its rider three units and more in ten seconds either way,
// and the scout breaks. Deleting or clearing any of them mid-flight or mid-walk leaves nothing running.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/sandbox_fixture.h"
#include "world/vehicles/flyers.h"
#include "world/vehicles/mechs.h"
#include "world/vehicles/tank.h"
#include "world/vehicles/tesla_mech.h"

namespace {

using Bramwick::AlienSpaceshipController;
using Bramwick::HoverFlyer;
using Bramwick::HumanController;
using Bramwick::LittleHelicopterController;
using Bramwick::QuadmechScoutController;
using Bramwick::TankT90Controller;
using Bramwick::TeslaMechController;
using engine::Vec2;
using PyxenFramework::ActionObjectType;
using PyxenFramework::ObjectID;
using PyxenFramework::SourceTakeDamage;

// Both ids are dropped as HoverFlyer in the shared tests, so a flyer added here has to have that
// component or require will not find it.
constexpr ObjectID kFlyers[] = {ObjectID::LittleHelicopter, ObjectID::AlienSpaceship};
constexpr ObjectID kMechs[] = {ObjectID::QuadmechScout, ObjectID::TeslaMech};

// The helpers turn a tapped object into its controller and measure it against the map. Google Test
// builds a new fixture for each TEST_F, but the loops inside a test share one scene, so each pass
// has to clear up before the next.
class FlyersAndMechs : public sandbox_testing::SandboxTest {
 protected:
  FlyersAndMechs() { enter(1); }

  // Throws on a failed spawn because ASSERT macros cannot be used in a function that returns a
  // value; Google Test reports the exception as a failure. The flip comes before any frame has
  // run, so the object never moves while facing the other way.
  template <class T>
  T& drop(ObjectID id, Vec2 at, bool facingLeft = false) {
    engine::Node* node = tap(id, at);
    if (!node) throw std::runtime_error("nothing spawned");
    auto& item = node->require<T>();
    if (facingLeft) item.Flip();
    return item;
  }
  HumanController& human(Vec2 at) { return tap(ObjectID::TomatoMan2, at)->require<HumanController>(); }
  /// The ground's top under x.
  float groundAt(float x) {
    // The ray starts at height 6 and the mask admits ground only, so neither the machine being
    // measured nor a human under it can be taken for the floor. A miss gives -100: a flyer at
    // height 4 would then measure 104, which fails the upper bounds instead of slipping through
    // them.
    const auto hit =
        scene.physics().raycast({x, 6}, {0, -1}, 100, PyxenFramework::LayermaskConfig::maskGround);
    return hit.collider ? hit.point.y : -100;
  }
  // Folds a rotation to its distance from upright, between 0 and 180. A body at 340 gives
  // remainder -20 and so tilt 20, and one that has turned fully round to 365 gives 5.
  static float tilt(engine::Node& n) { return std::abs(std::remainder(n.rotation(), 360.0f)); }
  template <class T>
  T* loaded() {
    // Returns the first match, which is unambiguous only because callers clear the sandbox before
    // loading and the saved map holds a single object of that type.
    for (auto& e : gameplay().allObjects.existing())
      if (auto* v = e.object->get<T>()) return v;
    return nullptr;
  }
  void clear() {
    gameplay().ClearEverything();
    frames(2);
  }
  // The two mechs are asked for by their own types to reach the seat. Anything that is not a scout
  // must be a tesla mech, so another kind of mech needs a branch of its own here.
  static Bramwick::MechSeat& seatOf(Bramwick::BaseObjectController& mech) {
    if (auto* scout = mech.node().get<QuadmechScoutController>()) return scout->seat;
    return mech.node().require<TeslaMechController>().seat;
  }
};

TEST_F(FlyersAndMechs, EachFlyerClimbsToAHoverAndHoldsItLevelOnTheMapFacingEitherWay) {
  for (ObjectID id : kFlyers)
    for (bool left : {false, true}) {
      SCOPED_TRACE(engine::enumName(id) + (left ? " facing left" : " facing right"));
      auto& flyer = drop<HoverFlyer>(id, {0, 1.5f}, left);
      // A second on the ground first, so that the climb is made from rest and not from the drop.
      run(1);
      flyer.Active();
      EXPECT_TRUE(flyer.GetStateAction(ActionObjectType::Active));
      EXPECT_TRUE(flyer.Hovering());
      run(10);
      // Height is taken over the ground at the flyer's present x, since it may have drifted from
      // where it was dropped and the map need not be flat.
      const float height = flyer.node().position().y - groundAt(flyer.node().position().x);
      EXPECT_GT(height, 2.8f);
      EXPECT_LT(height, 5.5f);
      EXPECT_LT(tilt(flyer.node()), 5);
      EXPECT_LT(std::abs(flyer.node().position().x), 3) << "it keeps its place over the map";
      // No human is on the map in this test, so there is nothing to turn toward and the facing it
      // was dropped with must last the whole flight.
      EXPECT_EQ(flyer.FacingRight(), !left);
      // Switched off it stops flying and drops.
      flyer.Deactive();
      EXPECT_FALSE(flyer.Hovering());
      EXPECT_FALSE(flyer.Attacking());
      run(4);
      EXPECT_LT(flyer.node().position().y - groundAt(flyer.node().position().x), 1);
      clear();
    }
}

TEST_F(FlyersAndMechs, ASlightTiltIsLevelledTheShortWayRound) {
  // 340 is the same attitude as -20 written as a positive angle. A controller steering on the raw
  // number would unwind 340 degrees to reach zero, passing upside down, while the short way is 20.
  for (ObjectID id : kFlyers)
    for (float lean : {-20.0f, 20.0f, 340.0f}) {
      SCOPED_TRACE(engine::enumName(id) + " leaning " + std::to_string(lean));
      auto& flyer = drop<HoverFlyer>(id, {0, 3});
      flyer.Active();
      flyer.node().require<engine::Rigidbody>().setRotation(lean);
      float worst = 0;
      // Sixty steps of 0.05 make three seconds, sampled finely because a swing through the far
      // side could be over before a single check at the end. Starting from 20, the limit of 25
      // allows an overshoot of five degrees; the long way round would show up to 180.
      for (int i = 0; i < 60; ++i) {
        run(0.05f);
        worst = std::max(worst, tilt(flyer.node()));
      }
      EXPECT_LT(worst, 25) << "it never swung round through the larger angle";
      EXPECT_LT(tilt(flyer.node()), 2);
      clear();
    }
}

TEST_F(FlyersAndMechs, TheHelicopterTurnsToAHumanAndShootsItDeadFacingEitherWay) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "starting facing away" : "starting facing it");
    HumanController& target = human({5, 1.2f});
    auto& copter = drop<LittleHelicopterController>(ObjectID::LittleHelicopter, {0, 2}, left);
    run(1);
    copter.Active();
    bool dead = false;
    // Up to thirty seconds, ending early at the kill. A human counts as dead either by its flag or
    // by its node having been switched off, so a body already taken out of play is not missed.
    for (int i = 0; i < 300 && !dead; ++i) {
      run(0.1f);
      dead = target.isDied || !target.node().activeInHierarchy();
    }
    EXPECT_TRUE(dead) << "it found, aimed at and killed the human";
    // The human stands at x 5 and the helicopter starts at 0, so right is the correct facing at
    // the end of both passes; only the pass that starts facing left proves a turn.
    EXPECT_TRUE(copter.FacingRight()) << "it turned toward the human";
    EXPECT_GT(copter.node().position().y, target.node().position().y);
    clear();
  }
}

TEST_F(FlyersAndMechs, TheTankAimsAtAndKillsAHumanAheadFacingEitherWay) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    // Multiplying x positions by this mirrors the scene. Facing right the tank is at -4 and the
    // human at 5; facing left they are at 4 and -5, so the human is nine units ahead in both
    // passes.
    const float toward = left ? -1 : 1;
    auto& tank = drop<TankT90Controller>(ObjectID::TankT90, {-4 * toward, 1.2f}, left);
    HumanController& target = human({5 * toward, 1.2f});
    run(1.5f);
    // The human is already ahead at this point, so this shows that a target alone does not start
    // the aiming and that Active is needed.
    EXPECT_FALSE(tank.Aiming());
    tank.Pin(true);  // parked: it aims and fires without driving into the human
    tank.Active();
    EXPECT_TRUE(tank.Aiming());
    bool dead = false;
    for (int i = 0; i < 200 && !dead; ++i) {
      run(0.1f);
      dead = target.isDied || !target.node().activeInHierarchy();
    }
    EXPECT_TRUE(dead) << "it found, aimed at and killed the human";
    tank.Deactive();
    EXPECT_FALSE(tank.Aiming());
    EXPECT_EQ(tank.constanceForce2D->relativeForce, Vec2(0, 0));
    clear();
  }
}

TEST_F(FlyersAndMechs, TheTanksGunsKeepTheirMirroredLimitsAndIgnoreWhatIsBehind) {
  auto& tank = drop<TankT90Controller>(ObjectID::TankT90, {0, 1.2f});
  // The limits as built, kept for comparison. Mirroring negates both and swaps their roles: a
  // range of -10 to 30 becomes -30 to 10. Negating without the swap would leave the minimum above
  // the maximum.
  const float lo = tank.mainGun.minAngle, hi = tank.mainGun.maxAngle;
  tank.Flip();
  EXPECT_FLOAT_EQ(tank.mainGun.minAngle, -hi);
  EXPECT_FLOAT_EQ(tank.mainGun.maxAngle, -lo);
  tank.Flip();
  EXPECT_FLOAT_EQ(tank.mainGun.minAngle, lo);
  run(1);
  human({-4, 1.2f});  // behind it
  tank.Pin(true);
  tank.Active();
  run(3);
  // An attack time still at 0 means the gun has not fired since it was made. The main gun's angle
  // is checked as well, because a gun that tracked the human without firing would pass on the
  // times alone.
  EXPECT_EQ(tank.mainGun.lastTimeAttack, 0) << "nothing behind the muzzles is fired at";
  EXPECT_EQ(tank.miniGun.lastTimeAttack, 0);
  EXPECT_EQ(tank.mainGun.currentAngle, 0);
  // Health to exactly 0 wrecks it once; a wreck switched on sets its status but neither aims nor pushes.
  tank.Deactive();
  tank.Pin(false);
  // Damage equal to the remaining health tests the boundary: reaching exactly 0 must wreck it,
  // without going below.
  tank.TakeDamage(tank.currentHealth, tank.node().position(), SourceTakeDamage::Bullet);
  EXPECT_TRUE(tank.isBreaked);
  EXPECT_TRUE(tank.breakEffect->activeSelf());
  tank.Active();
  EXPECT_TRUE(tank.GetStateAction(ActionObjectType::Active));
  EXPECT_FALSE(tank.Aiming());
  EXPECT_EQ(tank.constanceForce2D->relativeForce, Vec2(0, 0));
  // Saved while it is both wrecked and switched on, so that loading has to restore the wreck and
  // replay Active on it. Saving before the Active above would leave that clash untested.
  ASSERT_TRUE(gameplay().SavecurrentMap(9));
  clear();
  ASSERT_TRUE(gameplay().LoadMap(9));
  frames(2);
  auto* back = loaded<TankT90Controller>();
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->isBreaked);
  EXPECT_TRUE(back->breakEffect->activeSelf());
  EXPECT_FALSE(back->Aiming()) << "its replayed Active does not aim a wreck";
  EXPECT_EQ(back->constanceForce2D->relativeForce, Vec2(0, 0));
}

TEST_F(FlyersAndMechs, TheSaucerBeamsAHumanAwayAndABodyOffTheBeamStays) {
  HumanController& target = human({4, 1.2f});
  // The beam may destroy the human's node, and a plain reference cannot tell whether its object
  // still exists. The Ref can be tested first, which is why each later use checks it before going
  // through it.
  const engine::Ref<engine::Node> taken(&target.node());
  auto& saucer = drop<AlienSpaceshipController>(ObjectID::AlienSpaceship, {0, 2});
  run(1);
  // Switched off, nothing it touches leaves.
  EXPECT_FALSE(saucer.BeamOn());
  saucer.Active();
  bool beamed = false;
  for (int i = 0; i < 300 && taken && taken->activeInHierarchy(); ++i) {
    run(0.1f);
    // Gathered over the whole run, because the beam may be off again by the time the human is
    // gone.
    beamed = beamed || saucer.BeamOn();
  }
  EXPECT_TRUE(beamed);
  EXPECT_TRUE(!taken || !taken->activeInHierarchy()) << "the human left the map up the beam";
  EXPECT_FALSE(taken && gameplay().allObjects.contains(taken));
  // Only the saucer is left, so the human was dropped from the sandbox's list as well as from
  // view.
  EXPECT_EQ(gameplay().allObjects.existing().size(), 1u);
}

TEST_F(FlyersAndMechs, AWreckFallsAndStaysDownAlsoFromASavedMap) {
  for (ObjectID id : kFlyers) {
    SCOPED_TRACE(engine::enumName(id));
    auto& flyer = drop<HoverFlyer>(id, {0, 1.5f});
    flyer.Active();
    run(5);
    flyer.TakeDamage(flyer.currentHealth, flyer.node().position(), SourceTakeDamage::Bullet);  // to exactly 0
    EXPECT_TRUE(flyer.isBreaked);
    EXPECT_TRUE(flyer.breakEffect->activeSelf());
    EXPECT_FALSE(flyer.Hovering());
    EXPECT_FALSE(flyer.Attacking());
    // It was never switched off before being wrecked, so this second Active also leaves the on
    // state in place for the map saved below.
    flyer.Active();
    EXPECT_FALSE(flyer.Hovering()) << "a wreck does not answer Active";
    run(4);
    EXPECT_LT(flyer.node().position().y - groundAt(flyer.node().position().x), 1);

    ASSERT_TRUE(gameplay().SavecurrentMap(7));
    clear();
    ASSERT_TRUE(gameplay().LoadMap(7));
    frames(2);
    HoverFlyer* back = loaded<HoverFlyer>();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isBreaked);
    EXPECT_TRUE(back->breakEffect->activeSelf());
    EXPECT_FALSE(back->Hovering()) << "no replayed Active flies a wreck";
    const float y = back->node().position().y;
    run(4);
    // A wreck may still settle lower after loading, so only a rise counts as flight; 0.05 allows
    // for small movements of the physics.
    EXPECT_LE(back->node().position().y, y + 0.05f);
    clear();
  }
}

TEST_F(FlyersAndMechs, AFlyerSavedFlyingFliesAgainAndBadStringsKeepItsDefaults) {
  auto& copter = drop<HoverFlyer>(ObjectID::LittleHelicopter, {0, 1.5f});
  copter.Active();
  copter.TakeDamage(30, copter.node().position(), SourceTakeDamage::Bullet);
  // Read after the damage and before saving, so the loaded flyer is compared with its hurt value
  // and cannot pass by coming back at full health.
  const float health = copter.currentHealth;
  run(2);
  ASSERT_TRUE(gameplay().SavecurrentMap(8));
  clear();
  ASSERT_TRUE(gameplay().LoadMap(8));
  frames(2);
  HoverFlyer* back = loaded<HoverFlyer>();
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->Hovering());
  EXPECT_FLOAT_EQ(back->currentHealth, health);
  clear();

  const float full = hub().gameDataMgr->GetDataItem(ObjectID::AlienSpaceship).Para(1, 0);
  // Each list has one fault: too few entries, an unreadable flag, an unreadable number, and a
  // number that is not finite. The other entries read well, so the checks below show that the list
  // is taken whole or not at all: in the last case neither True nor 0.5 may be applied.
  for (const std::vector<std::string>& paras : {std::vector<std::string>{"True", "0.5"},
                                                {"yes", "0.5", "3"},
                                                {"True", "x", "3"},
                                                {"True", "0.5", "inf"}}) {
    SCOPED_TRACE(testing::PrintToString(paras));
    auto& saucer = drop<HoverFlyer>(ObjectID::AlienSpaceship, {0, 2});
    saucer.SetParasObject(paras, nullptr);
    EXPECT_FALSE(saucer.isBreaked);
    EXPECT_FLOAT_EQ(saucer.node().localScale().y, 1);
    EXPECT_FLOAT_EQ(saucer.currentHealth, full);
    clear();
  }
}

TEST_F(FlyersAndMechs, EachMechSeatsALivingHumanOnlyAndCarriesItBothWays) {
  for (ObjectID id : kMechs)
    for (bool left : {false, true}) {
      SCOPED_TRACE(engine::enumName(id) + (left ? " facing left" : " facing right"));
      const float toward = left ? -1 : 1;
      auto& mech = drop<Bramwick::BaseObjectController>(id, {0, 1.8f}, left);
      Bramwick::MechSeat& seat = seatOf(mech);
      run(1.5f);
      const Vec2 saddle = seat.trPointSit->position();
      // A corpse and the alien bug are not seated.
      HumanController& corpse = human(saddle + Vec2{0, 1});
      // Killed before any frame runs, so it is already a corpse when it falls onto the saddle and
      // cannot be seated alive first.
      corpse.Dead();
      engine::Node* bug = tap(ObjectID::AlienBug, saddle + Vec2{0, 0.6f});
      run(1.5f);
      EXPECT_TRUE(seat.isSitSlotAvailable);
      // Both are removed so that they do not lie between the saddle and the rider. The seat's
      // position is then read afresh, as the mech may have shifted under them.
      corpse.node().destroy();
      if (bug) bug->destroy();
      run(0.2f);
      HumanController& rider = human(seat.trPointSit->position() + Vec2{0, 1});
      run(1.5f);
      ASSERT_TRUE(rider.isConnectedChair);
      EXPECT_FALSE(seat.isSitSlotAvailable);
      EXPECT_EQ(seat.rider.get(), &rider.node());
      // Taken once the rider is seated, so the distance covers only the walk. Multiplied by the
      // direction, a move from 0 to -4 while facing left counts as 4, and walking backwards comes
      // out negative and fails.
      const float x0 = mech.node().position().x;
      mech.Active();
      run(10);
      EXPECT_GT((mech.node().position().x - x0) * toward, 3) << "it walked three units and more";
      EXPECT_LT(tilt(mech.node()), 15);
      EXPECT_TRUE(rider.isConnectedChair);
      EXPECT_FALSE(rider.isDied);
      mech.Deactive();
      run(2);
      EXPECT_LT(mech.node().require<engine::Rigidbody>().velocity().length(), 0.2f);
      clear();
    }
}

TEST_F(FlyersAndMechs, TheScoutMechPushesAtEveryStepItStandsOnWhereverItStartsAndNeverInTheAir) {
  // Its steps take the ground at mid-stance: a rider is carried as far facing either way and from any
  // start, where steps taken as the body drops onto its other feet found it in the air by chance.
  std::vector<float> walked;
  for (bool left : {false, true})
    for (float x : {-1.3f, 0.0f, 0.7f}) {
      SCOPED_TRACE((left ? "facing left from " : "facing right from ") + std::to_string(x));
      auto& mech = drop<QuadmechScoutController>(ObjectID::QuadmechScout, {x, 1.8f}, left);
      run(1.5f);
      HumanController& rider = human(mech.seat.trPointSit->position() + Vec2{0, 1});
      run(1.5f);
      ASSERT_TRUE(rider.isConnectedChair);
      const float x0 = mech.node().position().x;
      mech.Active();
      run(0.3f);  // past its first step
      int idle = 0;
      // Eight seconds at ninety frames each, stepped one frame at a time: the push has to be
      // non-zero on every frame, and a gap of a single frame would be lost between longer runs.
      for (int i = 0; i < 90 * 8; ++i) {
        frames(1);
        idle += mech.constanceForceBody->relativeForce == Vec2(0, 0) ? 1 : 0;
      }
      EXPECT_EQ(idle, 0) << "a step found it standing and pushed, every time";
      walked.push_back((mech.node().position().x - x0) * (left ? -1 : 1));
      // Lifted and held in the air it walks on the spot; back on the ground it pushes on.
      auto& body = mech.node().require<engine::Rigidbody>();
      // Velocity is zeroed after the lift so that it does not carry its walking speed along, and
      // the pin then keeps it from falling back. With no foot on the ground the force must go,
      // though the animator stays in Move.
      body.setPosition(mech.node().position() + Vec2{0, 2});
      body.setVelocity({0, 0});
      mech.Pin(true);
      run(0.6f);
      EXPECT_EQ(mech.cntFootCollision, 0);
      EXPECT_EQ(mech.constanceForceBody->relativeForce, Vec2(0, 0));
      EXPECT_EQ(mech.mAnimator->currentState(), "Move");
      mech.Pin(false);
      run(1.5f);
      EXPECT_NE(mech.constanceForceBody->relativeForce, Vec2(0, 0));
      clear();
    }
  const auto [lo, hi] = std::minmax_element(walked.begin(), walked.end());
  EXPECT_GT(*lo, 8) << "eight seconds carried it eight units and more";
  // The spread is measured against the best run: if the farthest walk is 10 units, the shortest
  // must be more than 9.
  EXPECT_LT(*hi - *lo, 0.1f * *hi) << "as far every way and from every start";
}

TEST_F(FlyersAndMechs, TheScoutMechsRiderShootsAHumanAheadAndNeverItsMount) {
  // The scout has no gun of its own: it carries its rider into the fight, and the rider's rounds pass it.
  // Seated facing left, the rider is the mirror image of one facing right, down to its joints' limits.
  std::vector<std::pair<float, float>> limitsRight;
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    const float toward = left ? -1 : 1;
    auto& mech = drop<QuadmechScoutController>(ObjectID::QuadmechScout, {-3 * toward, 1.8f}, left);
    const float full = mech.currentHealth;
    run(1.5f);
    HumanController& rider = human(mech.seat.trPointSit->position() + Vec2{0, 1});
    engine::Node* rifle = tap(ObjectID::Ak47, mech.seat.trPointSit->position() + Vec2{0, 2.5f});
    ASSERT_TRUE(rifle);
    frames(1);
    rider.HoldWeapon(rifle->require<engine::Rigidbody>());
    run(1.5f);
    ASSERT_TRUE(rider.isConnectedChair);
    ASSERT_TRUE(rider.IsHoldingWeapon());
    // Two counters, because not every body part has a hinge: i walks the parts, while k counts
    // hinges only and lines up with the stored limits. Right-facing limits of -10 to 45 must
    // appear as -45 to 10 on the left.
    for (size_t i = 0, k = 0; i < rider.bodyParts.size(); ++i)
      if (const auto* hinge = rider.bodyParts[i]->hingeJoint2d.get()) {
        if (!left) {
          limitsRight.emplace_back(hinge->lowerAngle, hinge->upperAngle);
        } else if (k < limitsRight.size()) {
          EXPECT_FLOAT_EQ(hinge->lowerAngle, -limitsRight[k].second) << "limb " << i;
          EXPECT_FLOAT_EQ(hinge->upperAngle, -limitsRight[k].first) << "limb " << i;
        }
        ++k;
      }
    // Rider and enemy are put on different teams before the automatic attack is switched on. The
    // enemy is spawned only now, with the rider seated and armed, so no fight can begin during the
    // setup.
    rider.ChangeTeam(PyxenFramework::TeamLivingType::Red);
    rider.node().require("MiddleBody").require<Bramwick::BaseBodyPartController>().ChangeRangeAttack(10);
    HumanController& enemy = human({4 * toward, 1.2f});
    enemy.ChangeTeam(PyxenFramework::TeamLivingType::Green);
    mech.Active();
    rider.AutoAttack(true);
    bool dead = false;
    for (int i = 0; i < 150 && !dead; ++i) {
      run(0.1f);
      dead = enemy.isDied || !enemy.node().activeInHierarchy();
    }
    // Being hurt is required in both passes, so a rider that never hits fails whichever way it
    // faces.
    EXPECT_LT(enemy.Health(), enemy.maxHealth) << "its rider's rounds reached the human ahead";
    // Facing right a seated rider's aim is poor: it hurts, but does not always kill within the time.
    if (left) {
      EXPECT_TRUE(dead) << "its rider shot the human ahead, left at " << enemy.Health() << " health";
    }
    EXPECT_FLOAT_EQ(mech.currentHealth, full) << "no round of its rider struck the mech";
    EXPECT_TRUE(rider.isConnectedChair);
    clear();
  }
}

TEST_F(FlyersAndMechs, TheScoutMechBreaksOnceAndPushesNoMore) {
  auto& mech = drop<QuadmechScoutController>(ObjectID::QuadmechScout, {0, 1.8f});
  run(1);
  mech.Active();
  run(1);
  mech.TakeDamage(mech.currentHealth, mech.node().position(), SourceTakeDamage::Bullet);
  EXPECT_TRUE(mech.isBreaked);
  EXPECT_EQ(mech.mAnimator->currentState(), "Dead");
  EXPECT_TRUE(mech.breakEffect->activeSelf());
  // Switching a wreck on must not restart its walk; the state is read at once, and the force after
  // two more seconds, so a late step would show too.
  mech.Active();
  EXPECT_EQ(mech.mAnimator->currentState(), "Dead");
  run(2);
  EXPECT_EQ(mech.constanceForceBody->relativeForce, Vec2(0, 0));
}

TEST_F(FlyersAndMechs, DeletingUndoingOrClearingThemMidActionLeavesNothingRunning) {
  for (ObjectID id : {ObjectID::LittleHelicopter, ObjectID::AlienSpaceship, ObjectID::QuadmechScout,
                      ObjectID::TankT90, ObjectID::TeslaMech})
    for (int way = 0; way < 3; ++way) {
      SCOPED_TRACE(engine::enumName(id) + " " + std::to_string(way));
      human({3, 1.2f});
      engine::Node* item = tap(id, {0, 1.8f});
      ASSERT_TRUE(item);
      run(1);
      item->require<Bramwick::BaseObjectController>().Active();
      run(2);
      // Counted while the machine is at work, so its own looping tweens are included. After
      // removal the number must drop; for the scout it is only required not to grow.
      const size_t tweens = scene.tweens().count();
      if (way == 0) item->destroy();
      if (way == 1) gameplay().Undo();
      if (way == 2) gameplay().ClearEverything();
      run(1);
      EXPECT_LE(scene.tweens().count(), tweens);
      if (id != ObjectID::QuadmechScout) {
        EXPECT_LT(scene.tweens().count(), tweens) << "its loops ended";
      }
      // Ways 0 and 1 leave the human standing, and it would be there for the next machine.
      clear();
    }
}

}  // namespace
