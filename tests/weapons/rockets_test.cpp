// The rockets and seeking bombs as the game ships them, in the entered map with humans on the real
// physics: each flies, seeks and blasts where it should; the cluster bomb leaves its casing and bomblets
// once; the seekers keep their status through a pause; and nothing they started runs on once they are
// deleted or cleared.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/catalogue/game_data_mgr.h"
#include "framework/events/game_events.h"
#include "framework/hub/general_variables.h"
#include "humans/human_controller.h"
#include "sandbox/sandbox_fixture.h"
#include "weapons/explosives/rockets.h"
#include "weapons/explosives/seeking_bombs.h"
#include "weapons/explosives_fixture.h"

using namespace sandbox_testing;
using Bramwick::BaseExplosiveObject;
using Bramwick::HumanController;
using engine::Vec2;
using PyxenFramework::ActionObjectType;
using PyxenFramework::PrefabName;
using PyxenFramework::SourceTakeDamage;

namespace {

class Rockets : public ExplosivesTest {
 protected:
  int countRegistered(const Bramwick::RegistryId& id) {
    int n = 0;
    for (const auto& e : gameplay().allObjects.existing()) n += e.id == id ? 1 : 0;
    return n;
  }
  /// Runs until the item has left the map or `seconds` are up; the seconds it took (-1: it stayed), with
  /// the highest point it reached and where it was last seen.
  struct Flight {
    float took = -1;
    float highest = -1e9f;
    Vec2 last;
  };
  Flight fly(const engine::Ref<engine::Node>& item, float seconds) {
    Flight f;
    for (int i = 0; i * kFrame < seconds; ++i) {
      if (!registered(item)) {
        f.took = static_cast<float>(i) * kFrame;
        return f;
      }
      f.last = item->position();
      f.highest = std::max(f.highest, f.last.y);
      frames(1);
    }
    return f;
  }
};

TEST_F(Rockets, EachRocketAndSeekerFliesSeeksAndBlastsWhereItShould) {
  // Each: where it stands, where the human stands (none: no human), how long at most until its blast,
  // how high it must climb, and how near the human (or its own start) it must blast.
  struct Case {
    ObjectID id;
    float x, humanX;
    bool withHuman;
    float within;     // seconds
    float climb;      // units above its start it reaches at least
    float nearHuman;  // units from the human's start its blast happens at most (or from its own start)
  };
  const Case cases[] = {
      {ObjectID::Firework, 0, 0, false, 1.7f, 4, 0.5f},
      {ObjectID::Tomahawk, -3, 1, true, 2.5f, 0, 1.2f},
      {ObjectID::BallisticMissile, -4, 6, true, 8, 8, 1.5f},
      {ObjectID::DroneBomb, -2.5f, 1.5f, true, 8, 1.3f, 1.2f},
      {ObjectID::RobotBomb, -2.5f, 2.5f, true, 8, 0, 1.2f},
      {ObjectID::BunnyBomb, 0, 0, false, 5.2f, 0, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enumName(c.id));
    clear();
    engine::Ref<engine::Node> item = drop(c.id, {c.x, 0.6f});
    HumanController* man = c.withHuman ? &human(c.humanX) : nullptr;
    const float before = man ? man->currentHealth : 0;
    frames(40);
    ASSERT_TRUE(registered(item));
    const float startY = item->position().y;
    // The robot is set off facing away from its human: it must turn round to find it.
    if (c.id == ObjectID::RobotBomb) item->require<Bramwick::BaseObjectController>().Flip();
    if (c.id != ObjectID::BunnyBomb) item->require<BaseExplosiveObject>().Active();
    const Flight f = fly(item, c.within + 0.5f);
    EXPECT_GE(f.took, 0) << "it did not blast";
    EXPECT_LE(f.took, c.within);
    EXPECT_GE(f.highest - startY, c.climb);
    const Vec2 aim = man ? Vec2{c.humanX, 0.5f} : Vec2{c.x, startY};
    if (man) {
      EXPECT_LT(std::abs(f.last.x - aim.x), c.nearHuman) << "blasted at " << f.last.x << ", " << f.last.y;
      EXPECT_LT(man->currentHealth, before) << "its human was not hurt";
    } else {
      EXPECT_LT(std::abs(f.last.x - aim.x), c.nearHuman);
    }
  }
}

TEST_F(Rockets, TheBallisticMissileWithNoHumanHeadsForThePointFarToItsRight) {
  engine::Ref<engine::Node> missile = drop(ObjectID::BallisticMissile, {0, 0.6f});
  frames(40);
  auto& m = missile->require<Bramwick::BallisticMissileController>();
  m.Active();
  run(Bramwick::BallisticMissileController::kBoostSeconds + 0.1f);
  ASSERT_TRUE(registered(missile));
  EXPECT_FALSE(m.target());
  EXPECT_GT(m.aimPoint().x, 150);
  run(0.6f);
  // It has turned toward the right and flies at its speed.
  const Vec2 v = missile->require<engine::Rigidbody>().velocity();
  EXPECT_GT(v.x, 0.5f * m.speed);
  EXPECT_NEAR(v.length(), m.speed, 0.5f);
}

TEST_F(Rockets, TheClusterBombClimbsSplitsOnceAndItsBombletsGoOffAfterTheirFirstSecond) {
  engine::Ref<engine::Node> bomb = drop(ObjectID::ClusterBomb, {0, 0.6f});
  frames(40);
  auto& cluster = bomb->require<Bramwick::ClusterBombController>();
  const float startY = bomb->position().y;
  cluster.Active();
  float highest = startY;
  while (registered(bomb) && highest < startY + 8) {
    highest = std::max(highest, bomb->position().y);
    frames(1);
  }
  EXPECT_FALSE(registered(bomb));
  EXPECT_GE(highest - startY, Bramwick::ClusterBombController::kMinClimb - 0.1f);
  EXPECT_LE(highest - startY, Bramwick::ClusterBombController::kMaxClimb + 0.3f);
  EXPECT_EQ(countRegistered(ObjectID::MiniClusterBomb), 20);
  for (PrefabName part :
       {PrefabName::ClusterBombPart1, PrefabName::ClusterBombPart2, PrefabName::ClusterBombPart3})
    EXPECT_EQ(countRegistered(part), 1);
  // Within their first second nothing sets the bomblets off; after it, a landing on the nose does (those
  // that came to rest within their first second lie there live, to be knocked).
  run(0.3f);
  EXPECT_EQ(countRegistered(ObjectID::MiniClusterBomb), 20);
  run(5);
  const int left = countRegistered(ObjectID::MiniClusterBomb);
  EXPECT_LE(left, 12);
  // What it left belongs to the map: saved, cleared and loaded, the casing and the bomblets come back.
  ASSERT_TRUE(gameplay().SavecurrentMap(6));
  clear();
  ASSERT_TRUE(gameplay().LoadMap(6));
  frames(2);
  EXPECT_EQ(countRegistered(ObjectID::MiniClusterBomb), left);
  for (PrefabName part :
       {PrefabName::ClusterBombPart1, PrefabName::ClusterBombPart2, PrefabName::ClusterBombPart3})
    EXPECT_EQ(countRegistered(part), 1);
}

TEST_F(Rockets, SeveralBlowsInOneFrameSplitAClusterBombOnce) {
  engine::Ref<engine::Node> bomb = drop(ObjectID::ClusterBomb, {0, 0.6f});
  frames(40);
  auto& cluster = bomb->require<Bramwick::ClusterBombController>();
  cluster.Explosion(bomb->position());
  cluster.Explosion(bomb->position());
  cluster.ForceExplosion(bomb->position());
  frames(1);
  EXPECT_EQ(countRegistered(ObjectID::MiniClusterBomb), 20);
  EXPECT_EQ(countRegistered(PrefabName::ClusterBombPart1), 1);
}

TEST_F(Rockets, ADroneHoversOverTheGroundAndSeekersKeepTheirStatusThroughAPause) {
  engine::Ref<engine::Node> drone = drop(ObjectID::DroneBomb, {-4, 0.6f});
  engine::Ref<engine::Node> robot = drop(ObjectID::RobotBomb, {4, 0.6f});
  frames(40);
  for (const auto& n : {drone, robot}) n->require<BaseExplosiveObject>().Active();
  run(4);
  const float hover = drone->position().y;
  EXPECT_GT(hover, 1.3f);
  EXPECT_LT(hover, 3.2f);
  hub().gameEvents->onPauseGame.raise();
  run(1);
  hub().gameEvents->onResumeGame.raise();
  frames(2);
  for (const auto& n : {drone, robot}) {
    ASSERT_TRUE(registered(n));
    EXPECT_TRUE(n->require<BaseExplosiveObject>().GetStateAction(ActionObjectType::Active));
  }
  // Still flying and walking: the drone holds its height, the robot has gone on.
  const float robotX = robot->position().x;
  run(2);
  EXPECT_GT(drone->position().y, 1.3f);
  EXPECT_GT(std::abs(robot->position().x - robotX), 0.5f);
  for (const auto& n : {drone, robot}) n->require<BaseExplosiveObject>().Deactive();
  for (const auto& n : {drone, robot})
    EXPECT_FALSE(n->require<BaseExplosiveObject>().GetStateAction(ActionObjectType::Active));
}

TEST_F(Rockets, ARobotBombBlastsOnceHoweverManyHitsReachIt) {
  // A crate beside a robot shot once to nothing and beside one shot four times in the same frame: both
  // crates are thrown as far, by one blast.
  float thrown[2] = {0, 0};
  for (int hits : {1, 4}) {
    clear();
    engine::Ref<engine::Node> robot = drop(ObjectID::RobotBomb, {0, 0.6f});
    engine::Node& crate = drop(ObjectID::BrickCube, {1, 0.6f});
    frames(40);
    const Vec2 before = crate.position();
    auto& r = robot->require<Bramwick::RobotBombController>();
    for (int i = 0; i < hits; ++i)
      r.TakeDamage(r.currentHealth + 10, robot->position(), SourceTakeDamage::Bullet);
    frames(1);
    EXPECT_FALSE(robot);
    run(0.3f);
    thrown[hits == 1 ? 0 : 1] = distance(crate.position(), before);
  }
  EXPECT_GT(thrown[0], 0.3f);
  EXPECT_NEAR(thrown[1], thrown[0], 0.2f * thrown[0]);
}

TEST_F(Rockets, ASwallowedDroneOrRobotIsSpentWithoutABlastAndABlastNearADroneSetsItOff) {
  // Swallowed (the black hole's damage at its own centre, beside the bomb): gone, the crate unmoved. A
  // blast within 2 units sets a drone off within half a second; one farther away does not.
  for (ObjectID id : {ObjectID::DroneBomb, ObjectID::RobotBomb}) {
    SCOPED_TRACE(engine::enumName(id));
    clear();
    engine::Ref<engine::Node> bomb = drop(id, {0, 0.6f});
    engine::Node& crate = drop(ObjectID::BrickCube, {0.8f, 0.6f});
    frames(40);
    const Vec2 before = crate.position();
    bomb->require<BaseExplosiveObject>().TakeDamage(500000, bomb->position() + Vec2{0.3f, 0},
                                                    SourceTakeDamage::Explosion);
    run(0.8f);
    EXPECT_FALSE(bomb);
    EXPECT_NEAR(distance(crate.position(), before), 0, 0.02f);
  }
  for (float away : {1.5f, 3.0f}) {
    clear();
    engine::Ref<engine::Node> drone = drop(ObjectID::DroneBomb, {0, 0.6f});
    frames(40);
    drone->require<BaseExplosiveObject>().TakeDamage(20, drone->position() + Vec2{away, 0},
                                                     SourceTakeDamage::Explosion);
    run(0.6f);
    EXPECT_EQ(registered(drone), away > 2) << away;
  }
}

TEST_F(Rockets, ARocketLitWhilePausedWaitsAndFliesOnceTheGameResumes) {
  engine::Ref<engine::Node> firework = drop(ObjectID::Firework, {0, 0.6f});
  frames(40);
  const float startY = firework->position().y;
  hub().gameEvents->onPauseGame.raise();
  firework->require<BaseExplosiveObject>().Active();
  run(2);
  EXPECT_NEAR(firework->position().y, startY, 0.01f);
  hub().gameEvents->onResumeGame.raise();  // replays the Active, which has run already: one flight
  const Flight f = fly(firework, 2);
  EXPECT_GE(f.took, Bramwick::FireworkController::kMinFlight - 0.05f);
  EXPECT_LE(f.took, Bramwick::FireworkController::kMaxFlight + 0.05f);
  EXPECT_GT(f.highest - startY, 4);
}

TEST_F(Rockets, DeletedOrClearedMidFlightNothingTheyStartedRunsOn) {
  // Every rocket and seeker set going, then the map cleared: no tween or routine of theirs is left, and
  // nothing blasts afterwards.
  const size_t tweensBefore = scene.tweens().count();
  const size_t routinesBefore = scene.routines().count();
  float x = -8;
  std::vector<engine::Ref<engine::Node>> items;
  for (ObjectID id : {ObjectID::Firework, ObjectID::Tomahawk, ObjectID::BallisticMissile,
                      ObjectID::ClusterBomb, ObjectID::DroneBomb, ObjectID::RobotBomb, ObjectID::BunnyBomb})
    items.emplace_back(drop(id, {x += 2, 0.6f}));
  frames(40);
  for (const auto& n : items) n->require<BaseExplosiveObject>().Active();
  run(0.5f);
  clear();
  run(1);
  for (const auto& n : items) EXPECT_FALSE(n);
  EXPECT_LE(scene.tweens().count(), tweensBefore);
  EXPECT_LE(scene.routines().count(), routinesBefore);
  EXPECT_TRUE(gameplay().allObjects.empty());
}

}  // namespace
