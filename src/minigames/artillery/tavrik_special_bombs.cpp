/*
 * Gives the artillery game its bombs that do more than burst on touch: one splits over its target,
 * one leaves a mine, one sets the ground alight, one releases a walking robot and one waits on a
 * fuse. They override steps of TavrikBombBase and call its versions for the shared work. What they
 * leave behind comes from pools in which a hidden node counts as free, and HideCompanions clears
 * these away. Effects that take time run as routines, and those routines end the turn when they
 * finish, so the match waits for them.
 */
#include "minigames/artillery/tavrik_special_bombs.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/utils/extensions.h"
#include "minigames/artillery/tavrik_camera.h"
#include "minigames/artillery/tavrik_fighter.h"
#include "minigames/artillery/tavrik_game_manager.h"

namespace TopLane::AAtrox {

using engine::Vec2;
using PyxenFramework::TransformExtension;

// Turns the layer's index into its bit, so index 3 gives 8. Without a layer of that name the rays
// test every layer.
uint32_t TavrikGroundMask(const engine::Scene& scene) {
  const std::optional<int> ground = scene.layers().find("Default");
  return ground ? (1u << *ground) : engine::kAllLayers;
}

namespace {

// The result tests false when nothing lies below within the ray's length; callers must check it
// before using the point or normal.
engine::RaycastHit GroundBelow(engine::Scene& scene, Vec2 from) {
  return scene.physics().raycast(from, {0, -1}, kGroundRayLength, TavrikGroundMask(scene));
}

/// The turn about the view axis that stands a thing upright on a surface of this normal.
float UprightOn(Vec2 normal) { return engine::angleOf(normal) - 90; }

/// The first hidden instance of the list, or a new one of the template added to it.
engine::Node& TakeFromPool(engine::Scene& scene, std::vector<engine::Ref<engine::Node>>& pool,
                           const std::string& prefab) {
  // Being hidden is the sole sign that an instance is free. A caller must activate what it takes
  // before asking again, or it gets the same node twice.
  for (auto& n : pool)
    if (n && !n->activeSelf()) return *n;
  // Comes back hidden like a reused one, so the caller can place it before it wakes.
  engine::Node& made = scene.require<engine::Templates>().instantiate(prefab);
  made.setActive(false);
  pool.emplace_back(&made);
  return made;
}

// Team 1 is the player and any other number the enemy. Empty when there is no match or that
// fighter is gone.
engine::Ref<engine::Node> FighterRoot(int team) {
  TavrikGameManager* match = TavrikGameManager::instance.get();
  if (!match) return {};
  auto& fighter = team == 1 ? match->playerControl : match->enemyControl;
  return fighter ? engine::Ref<engine::Node>(&fighter->node()) : engine::Ref<engine::Node>();
}

// The side that doesn't have the turn, so it holds good only until the turn changes.
int CurrentTarget() {
  TavrikGameManager* match = TavrikGameManager::instance.get();
  return match ? match->GetCurrenTarget() : 1;
}

}  // namespace

// ---- cluster

void TavrikClusterBomb::InitComponents() {
  TavrikBombBase::InitComponents();
  mainSprite = TransformExtension::FindTransformRecursive(node(), "mainSprite");
  miniBombsPool.clear();
  auto& templates = scene().require<engine::Templates>();
  for (int i = 0; i < miniBombCreateSll; ++i) {
    engine::Node& mini = templates.instantiate(miniBombsPrefabs);
    mini.setActive(false);
    miniBombsPool.emplace_back(&mini.require<TavrikBombBase>());
  }
}

// Undoes what Split did to the body, the collider and the sprite, since the same bomb is thrown
// again.
void TavrikClusterBomb::OnEnable() {
  TavrikBombBase::OnEnable();
  if (rb2) rb2->bodyType = engine::RigidbodyType::Dynamic;
  if (cl2) cl2->setEnabled(true);
  if (mainSprite) mainSprite->setActive(true);
}

void TavrikClusterBomb::Throw(int _targetTo, Vec2 _attackPos, Vec2 _force, float _angularForce) {
  TavrikBombBase::Throw(_targetTo, _attackPos, _force, _angularForce);
  flyOverTarget = false;
  scene().routines().start(this, WatchOverTarget());
}

// Waits for the bomb to pass over its target. The player stands on the left, so a bomb for team 1
// has passed once its x is smaller; for team 2 it must be larger: with the enemy at x = 5, it
// splits in the first frame beyond 5. If dameInFirstTime is already set or the target is gone, it
// ends without splitting.
engine::Routine TavrikClusterBomb::WatchOverTarget() {
  targetT = FighterRoot(targetTo);
  for (;;) {
    co_await engine::NextFrame();
    if (!targetT || dameInFirstTime) co_return;
    const float x = node().position().x, tx = targetT->position().x;
    if (targetTo == 1 ? x < tx : x > tx) {
      flyOverTarget = true;
      Split();
      ExplodeEffect();
      co_return;
    }
  }
}

// Freezes the empty shell in place and lets the small bombs go. The shell is not hidden yet,
// because it still has to watch them and end the turn. Setting dameInFirstTime first marks its own
// hit as spent.
void TavrikClusterBomb::Split() {
  dameInFirstTime = true;
  if (rb2) {
    rb2->bodyType = engine::RigidbodyType::Static;
    rb2->setVelocity({});
  }
  if (cl2) cl2->setEnabled(false);
  if (mainSprite) mainSprite->setActive(false);
  OnDameInTarget(nullptr);
  auto& random = scene().random();
  const Vec2 here = node().position();
  for (auto& mini : miniBombsPool) {
    mini->targetTo = targetTo;
    // Scatters them within 1 unit sideways and 0.3 up or down, placed before they wake and with
    // any speed from an earlier throw removed.
    mini->node().setPosition(here + Vec2{random.range(-1, 1), random.range(-0.3f, 0.3f)});
    mini->node().setActive(true);
    if (mini->rb2) mini->rb2->setVelocity({});
  }
  TavrikAudio::Play(&TavrikAudio::Cluster);
  scene().routines().start(this, WatchMiniBombs());
}

// Looks every half second whether a small bomb is still active, so the turn can end up to that
// much after the last one has gone. A missing one counts as gone.
engine::Routine TavrikClusterBomb::WatchMiniBombs() {
  for (;;) {
    co_await engine::Seconds(0.5);
    if (std::none_of(miniBombsPool.begin(), miniBombsPool.end(),
                     [](auto& m) { return m && m->node().activeSelf(); })) {
      TavrikBombBase::EndTurn();
      Hide();
      co_return;
    }
  }
}

// A burst by this path releases no small bombs; those come from Split alone.
void TavrikClusterBomb::OnCollisionDame() {
  TavrikBombBase::OnCollisionDame();
  Hide();
  TavrikAudio::Play(&TavrikAudio::Cluster);
}

void TavrikClusterBomb::HideCompanions() {
  for (auto& mini : miniBombsPool)
    if (mini) mini->node().setActive(false);
}

// Drops contacts with the ignored tag; a contact without collision data still goes to the base.
void TavrikMiniBomb::OnContact(const engine::Collision* collision) {
  if (collision && collision->node().tag() == kIgnoredTag) return;
  TavrikBombBase::OnContact(collision);
}

// Hiding is also the signal that WatchMiniBombs waits for; a small bomb left active would hold up
// the turn.
void TavrikMiniBomb::OnDameInTarget(const engine::Collision* collision) {
  TavrikBombBase::OnDameInTarget(collision);
  Hide();
  TavrikAudio::Play(&TavrikAudio::MiniCluster);
}

// ---- land mine

void TavrikLandMine::InitComponents() {
  TavrikBombBase::InitComponents();
  cloneLaneMinePool.clear();
}

void TavrikLandMine::OnEnable() {
  TavrikBombBase::OnEnable();
  createCloneLandMine = false;
}

void TavrikLandMine::OnCollisionDame() {
  TavrikBombBase::OnCollisionDame();
  Hide();
  TavrikAudio::Play(&TavrikAudio::Landmine);
}

// A body part gets a direct hit. Anything else turns the bomb into a mine and ends the turn
// without a blast. The flag keeps a second contact from the same throw from placing another mine,
// and Hide comes last because PlaceMine needs the bomb's position.
void TavrikLandMine::OnContact(const engine::Collision* collision) {
  if (dameInFirstTime) return;
  if (TouchedBodyPart(collision)) {
    BaseContact(collision);
  } else if (!createCloneLandMine) {
    createCloneLandMine = true;
    PlaceMine();
    OnDameInTarget(nullptr);
    EndTurn();
  }
  Hide();
}

void TavrikLandMine::PlaceMine() {
  // Starts 1 unit above the bomb, so the surface is still found when the bomb has sunk a little
  // into it. Over a gap no mine is placed, yet the caller ends the turn all the same.
  const engine::RaycastHit hit = GroundBelow(scene(), node().position() + Vec2{0, 1});
  if (!hit) return;
  engine::Node& mine = TakeFromPool(scene(), cloneLaneMinePool, cloneMinePrefabs);
  // Flat ground has its normal at 90 degrees, which gives a rotation of 0; a normal at 120 tilts
  // the mine by 30.
  mine.setPositionAndRotation(hit.point, UprightOn(hit.normal));
  mine.setActive(true);
  mine.require<TavrikBombBase>().targetTo = targetTo;
}

void TavrikLandMine::HideCompanions() {
  for (auto& mine : cloneLaneMinePool)
    if (mine) mine->setActive(false);
}

void TavrikLandMineClone::OnCollisionDame() {
  TavrikBombBase::OnCollisionDame();
  Hide();
  TavrikAudio::Play(&TavrikAudio::Landmine);
}

// ---- petrol bomb

void TavrikPetrolGas::InitComponents() {
  TavrikBombBase::InitComponents();
  firePool.clear();
  mainSprite = TransformExtension::FindTransformRecursive(node(), "mainSprite");
}

void TavrikPetrolGas::OnEnable() {
  TavrikBombBase::OnEnable();
  if (mainSprite) mainSprite->setActive(true);
  if (cl2) cl2->setEnabled(true);
}

void TavrikPetrolGas::OnCollisionDame() {
  TavrikBombBase::OnCollisionDame();
  if (mainSprite) mainSprite->setActive(false);
  if (cl2) cl2->setEnabled(false);
  if (rb2) rb2->simulated = false;  // it stays where it burst while its fire routine runs
  scene().routines().start(this, FireRoutine());
  TavrikAudio::Play(&TavrikAudio::PetrolGas);
}

// Lays the fires at once, hurts the target after one second and ends the turn two seconds later.
engine::Routine TavrikPetrolGas::FireRoutine() {
  TavrikGameManager* match = TavrikGameManager::instance.get();
  engine::Ref<RagdollControlerTavrik> target =
      match ? (match->turn == 1 ? match->enemyControl : match->playerControl) : nullptr;
  const Vec2 here = node().position();
  // Decided at the moment of the burst: a fighter who is moved during the wait burns or is spared
  // by where it stood then.
  const bool burns = target && std::abs(target->node().position().x - here.x) < kBurnDistance;
  for (int i = 0; i < 10; ++i) {
    // Ten rays from 1.0 left to 0.8 right of the burst in steps of 0.2, each cast from 3 above so
    // that the fires follow uneven ground. A ray that finds no ground leaves a gap.
    const float offset = -1.0f + 0.2f * static_cast<float>(i);
    const engine::RaycastHit hit = GroundBelow(scene(), here + Vec2{offset, 3});
    if (!hit) continue;
    engine::Node& fire = *GetFire();
    fire.setPositionAndRotation(hit.point, UprightOn(hit.normal));
    // Must happen before the next GetFire, which would otherwise hand out this same fire again.
    fire.setActive(true);
  }
  co_await engine::Seconds(1);
  // Tests the reference again, as the fighter may have been destroyed during the wait.
  if (burns && target) target->GetDamagerWhenFalling(here, dameExplode);
  co_await engine::Seconds(2);
  // Gives the body back to the physics before the bomb is put away; OnCollisionDame had taken it
  // out.
  if (rb2) rb2->simulated = true;
  Hide();
  TavrikBombBase::EndTurn();
}

engine::Ref<engine::Node> TavrikPetrolGas::GetFire() { return &TakeFromPool(scene(), firePool, firePrefabs); }

void TavrikPetrolGas::HideCompanions() {
  for (auto& fire : firePool)
    if (fire) fire->setActive(false);
}

// ---- robot bomb

void TavrikRobotBomb::InitComponents() {
  TavrikBombBase::InitComponents();
  cloneRobotBombPool.clear();
}

void TavrikRobotBomb::OnEnable() {
  TavrikBombBase::OnEnable();
  createCloneLandMine = false;
}

void TavrikRobotBomb::OnCollisionDame() {
  TavrikBombBase::OnCollisionDame();
  TavrikAudio::Play(&TavrikAudio::RobotBomb);
}

// After a landing the turn stays open, because the robot ends it when it explodes.
void TavrikRobotBomb::OnContact(const engine::Collision* collision) {
  if (dameInFirstTime) return;
  if (TouchedBodyPart(collision)) {
    BaseContact(collision);
  } else if (!createCloneLandMine) {
    createCloneLandMine = true;
    if (!ReleaseRobot()) {
      // No ground under it: no robot to end the turn, so it ends here, as the land mine's does.
      OnDameInTarget(nullptr);
      EndTurn();
    }
  }
  Hide();
}

bool TavrikRobotBomb::ReleaseRobot() {
  const engine::RaycastHit hit = GroundBelow(scene(), node().position() + Vec2{0, 1});
  if (!hit) return false;
  engine::Node& robot = TakeFromPool(scene(), cloneRobotBombPool, cloneRobotBombPrefabs);
  robot.setPositionAndRotation(hit.point, 0);
  // Target and position are set before activation, since waking the robot starts its walk and
  // turns the camera to it.
  robot.require<TavrikBombBase>().targetTo = CurrentTarget();
  robot.setActive(true);
  return true;
}

void TavrikRobotBomb::HideCompanions() {
  for (auto& robot : cloneRobotBombPool)
    if (robot) robot->setActive(false);
}

void TavrikRobotBombClone::OnEnable() {
  TavrikBombBase::OnEnable();
  moveState = 0;
  if (TavrikCamera* camera = TavrikCamera::instance.get()) camera->FollowToThis(node());
  target = FighterRoot(CurrentTarget());
  scene().routines().start(this, Walk());
}

// Walks toward the target until it arrives, loses the target or runs out of fuse; each of the
// three ends in Explode. The direction is worked out every frame, so the robot turns back if the
// target ends up behind it. Where no ground is found it keeps its height and goes on.
engine::Routine TavrikRobotBombClone::Walk() {
  float fuse = kFuseSeconds;
  fuse -= scene().time().deltaTime;
  for (;;) {
    co_await engine::NextFrame();
    if (!target) {
      Explode();
      co_return;
    }
    const float dt = scene().time().deltaTime;
    const float direction = node().position().x < target->position().x ? 1.0f : -1.0f;
    if (const engine::RaycastHit hit = GroundBelow(scene(), node().position())) {
      const float upright = UprightOn(hit.normal);
      // Brings the difference into -180 to 180 so the robot tilts the short way round, then takes
      // a tenth of it per frame. From 350 toward 0 the difference is -350, which becomes 10, and
      // this frame turns it by 1.
      float turn = upright - node().rotation();
      while (turn > 180) turn -= 360;
      while (turn < -180) turn += 360;
      node().setPositionAndRotation(hit.point + Vec2{0, kStandHeight}, node().rotation() + turn * 0.1f);
    }
    node().setPosition(node().position() + Vec2{direction * moveSpeed * dt, 0});
    if (std::abs(node().position().x - target->position().x) <= kArriveDistance) {
      Explode();
      co_return;
    }
    fuse -= dt;
    if (fuse <= 0) {
      Explode();
      co_return;
    }
  }
}

// Names the base class in each call to run the plain blast steps in sequence, past any override in
// this class.
void TavrikRobotBombClone::Explode() {
  TavrikBombBase::OnCollisionDame();
  TavrikBombBase::ExplodeEffect();
  TavrikBombBase::OnDameInTarget(nullptr);
  TavrikBombBase::EndTurn();
  Hide();
  TavrikAudio::Play(&TavrikAudio::RobotBomb);
}

// ---- time bomb

void TavrikTimeBomb::OnCollisionDame() { scene().routines().start(this, Fuse()); }

// Waits 0.7 * 3 = 2.1 before the blast. It must call the base's OnCollisionDame by name, as the
// bomb's own would light another fuse.
engine::Routine TavrikTimeBomb::Fuse() {
  co_await engine::Seconds(TavrikGameManager::timeScaleInTavrik * 3);
  TavrikBombBase::OnCollisionDame();
  Hide();
  TavrikBombBase::ExplodeEffect();
  TavrikBombBase::EndTurn();
  TavrikBombBase::OnDameInTarget(nullptr);
  TavrikAudio::Play(&TavrikAudio::Timebomb);
}

}  // namespace TopLane::AAtrox
