/*
 * Runs the map items that act somewhat like bombs: a hat and a sheep that scatter smaller objects,
 * wool that turns what it meets into a sheep bomb, a pizza that homes in on a limb and cuts with
 * lasers, and a firework box and paper cannon that put on a show. One-shot items raise a flag
 * before they spawn or remove anything, so a second blow in the same frame finds the work done.
 * Timed work sits in tweens that are killed when they are replaced. Items that are used up leave
 * the registry before their node is released or destroyed.
 */
#include "weapons/explosives/bomb_likes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/base_body_part_controller.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::LayermaskConfig;
using PyxenFramework::PrefabName;
using PyxenFramework::SimplePool;
using PyxenFramework::TransformExtension;

namespace {

float impactOf(const engine::Collision& collision) {
  return PyxenFramework::UltilsFuntion::ComputeTotalImpulse(collision).length();
}

/// Takes an item out of the map: out of the registry first, so that nothing registered is left without
/// its object, then back to its pool (or destroyed, when the sandbox placed it).
void leaveMap(GameContext& game, Node& item) {
  game.gameplay().RemoveObjectToList(item);
  SimplePool::Release(&item);
}

/// An item template from the pool at a point, registered without an id (a map does not bring it back).
Node* spawnLoose(GameContext& game, const engine::Template* item, Vec2 at, float rotation = 0) {
  // A missing template gives null, which the scattering loops take as a reason to stop.
  if (!item) return nullptr;
  Node& made = game.SpawnEffect(*item, at, rotation);
  game.gameplay().AddObjectToList(made);
  return &made;
}

}  // namespace

// ---- explosive bunny hat

void ExplosiveBunnyHatController::OnCreate() {
  BaseObjectController::OnCreate();
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  minBunny = row.ParaInt(1, minBunny);
  maxBunny = row.ParaInt(2, maxBunny);
}

void ExplosiveBunnyHatController::OnEnable() {
  BaseObjectController::OnEnable();
  scattered_ = false;
}

void ExplosiveBunnyHatController::Active() {
  BaseObjectController::Active();
  // However many blows reach it in a frame, the bunnies come out once.
  if (scattered_) return;
  // Set before anything is spawned, since the new objects may collide with the hat and call Active
  // again.
  scattered_ = true;
  GameContext& ctx = game();
  engine::Random& random = scene().random();
  // The magnitude alone is used, so a mirrored hat does not hand its mirroring on; each bunny
  // draws its own facing below.
  const float s = std::abs(node().localScale().x);
  const Vec2 at = node().position();
  if (Node* puff = ctx.SpawnEffect(PrefabName::EffectHatExplosion, at)) puff->setLocalScale({s, s});
  const engine::Template* bunny = ctx.GetPrefab(ObjectID::BunnyBomb);
  const int n = random.rangeInt(minBunny, maxBunny);
  for (int i = 0; i < n; ++i) {
    Node* made = spawnLoose(ctx, bunny, at);
    if (!made) break;
    made->setLocalScale({random.rangeInt(0, 100) >= 50 ? -s : s, s});
    // With y fixed at 1 and x between -1 and 1, the throw always goes upward, at most 45 degrees
    // to either side. x = 1 gives about (0.71, 0.71). The speed grows with the hat's size.
    const Vec2 dir = Vec2{random.range(-1.0f, 1.0f), 1}.normalized();
    if (auto* b = made->get<engine::Rigidbody>())
      b->setVelocity(dir * (random.range(kMinSpeed, kMaxSpeed) * s));
  }
  leaveMap(ctx, node());
}

void ExplosiveBunnyHatController::TakeDamage(float _damage, Vec2, SourceTakeDamage sourceTakeDamage) {
  if (sourceTakeDamage == SourceTakeDamage::Explosion && _damage > kSwallowDamage) {
    // Swallowed by the black hole: gone, bunnies and all.
    scattered_ = true;
    leaveMap(game(), node());
    return;
  }
  // Trigger damage is weighed blow by blow and not added up. The black hole's pull arrives this
  // way: two units from its centre a step deals 5 / 2 = 2.5. Bullets and ordinary explosions set
  // the hat off whatever their damage.
  if ((sourceTakeDamage == SourceTakeDamage::Trigger && _damage > kTriggerDamage) ||
      sourceTakeDamage == SourceTakeDamage::Bullet || sourceTakeDamage == SourceTakeDamage::Explosion)
    Active();
}

void ExplosiveBunnyHatController::OnCollisionEnter(const engine::Collision& collision) {
  if (impactOf(collision) > kKnockImpulse) Active();
}

// ---- sheep bomb

void SheepBombController::OnCreate() {
  BaseObjectController::OnCreate();
  mAnimator = node().get<engine::Animator>();
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  minWoolSheep = row.ParaInt(1, minWoolSheep);
  maxWoolSheep = row.ParaInt(2, maxWoolSheep);
  maxForceSpawnWool = row.Para(3, maxForceSpawnWool);
}

void SheepBombController::PlayIdle() {
  // A random starting point keeps several sheep from idling in step.
  if (mAnimator) mAnimator->play("Idle", scene().random().range(0.0f, 1.0f));
}

void SheepBombController::OnEnable() {
  BaseObjectController::OnEnable();
  scattered_ = false;
  PlayIdle();
}

void SheepBombController::Active() {
  BaseObjectController::Active();
  // Only the animation and the sound start here. The wool comes out when the animation sends its
  // "Explosion" event, so the clip sets the delay, and a sheep without an animator does not
  // scatter from this call.
  if (mAnimator) mAnimator->play("Active");
  if (auto* baa = node().get<engine::AudioSource>()) baa->play();
}

void SheepBombController::Deactive() {
  BaseObjectController::Deactive();
  PlayIdle();
}

void SheepBombController::OnAnimationEvent(std::string_view name) {
  if (name == "Explosion") Explosion();
}

void SheepBombController::Explosion() {
  if (scattered_) return;
  scattered_ = true;
  GameContext& ctx = game();
  engine::Random& random = scene().random();
  const Vec2 at = node().position();
  const engine::Template* wool = ctx.GetPrefab(PrefabName::WoolSheep);
  const int n = random.rangeInt(minWoolSheep, maxWoolSheep);
  for (int i = 0; i < n; ++i) {
    // The random offset also fixes the direction of flight: the velocity below points from the
    // sheep bomb's centre through the place where the wool appeared.
    Node* sheep = spawnLoose(ctx, wool, at + random.insideUnitCircle() * kSpawnRadius);
    if (!sheep) break;
    const float k = random.range(kMinSize, 1.0f);
    sheep->setLocalScale({k, k});
    // The velocity is set outright, so the wool's mass plays no part. maxForceSpawnWool acts as a
    // speed, of which each piece gets a random share.
    if (auto* b = sheep->get<engine::Rigidbody>())
      b->setVelocity((sheep->position() - at).normalized() *
                     (random.range(kMinPush, kMaxPush) * maxForceSpawnWool));
  }
  leaveMap(ctx, node());
}

// ---- wool sheep

void WoolSheepController::OnEnable() {
  BaseObjectController::OnEnable();
  // False means the wool is free to transform something; true means it has done so or is out of
  // play.
  isTransformationTarget = false;
}

void WoolSheepController::OnDisable() {
  BaseObjectController::OnDisable();
  isTransformationTarget = true;
}

// Finds what has to leave the map when the wool touches a node: a loose piece by itself, or the
// whole human, toilet or vehicle for an attached part. Null means that nothing suitable is
// registered, and then nothing is transformed.
Node* WoolSheepController::VictimOf(Node& other) {
  IGameplayQueries& sandbox = game().gameplay();
  const auto registered = [&](Node* n) { return n && sandbox.HasObject(*n) ? n : nullptr; };
  if (auto* limb = other.get<BaseBodyPartController>()) {
    // A torn-off limb no longer stands for its human, so it goes alone and needs no entry in the
    // registry.
    if (limb->isBreaked) return &other;
    // The heads of the hopping toilets sit on their bowl: the whole toilet goes.
    for (Node* n = limb->GetParentObject().parent(); n; n = n->parent())
      if (auto* item = n->get<IGeneralObject>(); item && !n->get<BaseBodyPartController>()) {
        // The climb passes over owners of other kinds and goes on to the root. Only when no toilet
        // turns up does the limb's own parent object count, and that one must be registered.
        const ObjectID id = item->GetObjectId();
        if (id == ObjectID::ToiletMonster || id == ObjectID::ToiletHydra) return n;
      }
    return registered(&limb->GetParentObject());
  }
  if (auto* part = other.get<IVehiclePart>()) {
    // As with limbs, a broken part goes alone, while an intact one takes its vehicle along if that
    // is registered.
    if (part->IsBreakedPart()) return &other;
    Node* vehicle = registered(part->GetParentControll());
    if (vehicle) engine::logDebug("transform vehicle");
    return vehicle;
  }
  Node* victim = registered(&other);
  if (victim) engine::logDebug("transform sheep");
  return victim;
}

void WoolSheepController::OnCollisionEnter(const engine::Collision& collision) {
  if (isTransformationTarget || !collision.rigidbody) return;
  Node& other = collision.node();
  // These contacts return before the flag is raised, so wool that lands on other sheep or on plain
  // scenery stays ready for a later contact.
  if (other.tag() == kSheepTag || !other.get<IGeneralObject>()) return;
  // Raised before the victim is looked for, so that several contacts in one step transform one
  // thing at most.
  isTransformationTarget = true;
  GameContext& ctx = game();
  if (Node* victim = VictimOf(other)) {
    ctx.SpawnEffect(PrefabName::EffectHatExplosion, node().position());
    leaveMap(ctx, *victim);
    // The new bomb takes the wool's place and rotation, not the victim's, so the wool must still
    // be there at this point.
    spawnLoose(ctx, ctx.GetPrefab(ObjectID::SheepBomb), node().position(), node().rotation());
  }
  // The wool is used up even when no victim was found.
  leaveMap(ctx, node());
}

// ---- pizza bomb

void PizzaCutBombController::OnCreate() {
  BaseObjectController::OnCreate();
  trContainLasers = TransformExtension::FindTransformRecursive(node(), kLasers);
  goLightActive = TransformExtension::FindTransformRecursive(node(), kLight);
}

void PizzaCutBombController::SetLasers(float thickness) {
  if (!trContainLasers) return;
  // Only the height changes. The x scale is the laser's length, which Cut also uses as the reach
  // of its ray.
  for (size_t i = 0; i < trContainLasers->childCount(); ++i) {
    Node& laser = trContainLasers->child(i);
    // Never quite 0: a node of no height has no inverse for the drawing to map through.
    laser.setLocalScale({laser.localScale().x, std::max(thickness, kThinnest)});
  }
}

void PizzaCutBombController::OnEnable() {
  BaseObjectController::OnEnable();
  rigiTarget.reset();
  // Undoes the static body that Cut leaves behind, so that a bomb enabled again can move and home.
  if (mRigidbody2D) mRigidbody2D->bodyType = engine::RigidbodyType::Dynamic;
  if (auto* collider = node().get<engine::Collider>()) collider->setEnabled(true);
  if (trContainLasers) trContainLasers->setActive(false);
  if (goLightActive) goLightActive->setActive(false);
  tweenFindTarget.kill();
  tweenFindTarget = scene().tweens().every(this, kSearchSeconds, [this] { Search(); });
}

void PizzaCutBombController::OnDisable() {
  BaseObjectController::OnDisable();
  sequenceActive.kill();
  tweenFindTarget.kill();
  tweenFollowTarget.kill();
  tweenBlinkLight.kill();
}

void PizzaCutBombController::Search() {
  // Every human layer is selectable: a limb of any human is found, whatever layer it was given.
  for (const engine::Ref<engine::Collider>& hit :
       scene().physics().overlapCircleAll(node().position(), kSearchRadius, LayermaskConfig::maskCanSelect)) {
    engine::Rigidbody* b = hit ? hit->attachedRigidbody() : nullptr;
    if (b && b->node().get<BaseBodyPartController>()) rigiTarget = b;
  }
  if (!rigiTarget) return;
  // Homing replaces searching: one timer starts and the other ends, so that the two do not steer
  // the state at once.
  tweenFollowTarget.kill();
  tweenFollowTarget = scene().tweens().every(this, kHomeSeconds, [this] { Home(); });
  tweenFindTarget.kill();
}

void PizzaCutBombController::Home() {
  if (!rigiTarget) {  // the limb is gone: search again
    tweenFollowTarget.kill();
    tweenFindTarget = scene().tweens().every(this, kSearchSeconds, [this] { Search(); });
    return;
  }
  engine::Rigidbody& b = body();
  const Vec2 dir = (rigiTarget->position() - b.position()).normalized();
  const Vec2 v = b.velocity();
  // Closes a fixed share of the gap between the present and the wanted velocity at each tick,
  // which bends the path instead of snapping it. With a speed of 10 and a share of 0.1, a bomb at
  // rest would reach 1, then 1.9, then 2.71.
  b.setVelocity(v + (dir * kHomeSpeed - v) * kHomeSteer);
}

void PizzaCutBombController::OnCollisionEnter(const engine::Collision& collision) {
  // The bomb clings only once it has a target, but any limb it then touches will do, not just the
  // one it was chasing.
  if (!rigiTarget || !collision.rigidbody || !collision.node().get<BaseBodyPartController>()) return;
  tweenFollowTarget.kill();
  auto& joint = node().add<engine::FixedJoint>();
  joint.connectedBody = collision.rigidbody;
  fixedJointConnectHuman = &joint;
  Active();
  // With the target cleared, further contacts return at the top, so no second joint is added. Both
  // timers have ended by now, so nothing sets a new target.
  rigiTarget.reset();
}

void PizzaCutBombController::Active() {
  BaseObjectController::Active();
  // The recorded status serves as the one-shot guard: a repeated activation must not restart the
  // blinking and put off the cut.
  if (dictStatusActions.at(ActionObjectType::Active)) return;
  dictStatusActions.set(ActionObjectType::Active, true);
  tweenBlinkLight.kill();
  tweenBlinkLight = scene()
                        .tweens()
                        .after(this, kBlinkSeconds,
                               [this] {
                                 if (goLightActive) goLightActive->setActive(!goLightActive->activeSelf());
                               })
                        .loops(kBlinks)
                        .onStart([this] {
                          if (goLightActive) goLightActive->setActive(true);
                        })
                        .onComplete([this] {
                          // Switched off explicitly, so the light ends dark whether the number of
                          // toggles was odd or even.
                          if (goLightActive) goLightActive->setActive(false);
                          Cut();
                        });
}

void PizzaCutBombController::Cut() {
  tweenFindTarget.kill();
  tweenFollowTarget.kill();
  // A static body is not moved by forces, so the bomb and its lasers stay put while the cut is
  // shown.
  body().bodyType = engine::RigidbodyType::Static;
  if (!trContainLasers) return;
  trContainLasers->setActive(true);
  SetLasers(0);
  game().PlaySound(node(), "Sounds/pizzaLaser");
  for (size_t i = 0; i < trContainLasers->childCount(); ++i) {
    Node& laser = trContainLasers->child(i);
    std::vector<std::pair<engine::Ref<Node>, Vec2>> struck;
    // The ray starts at the laser's position and runs along its right side for its x scale. All
    // damage falls here at once; the growing and thinning below is only for show.
    for (const engine::RaycastHit& hit :
         scene().physics().raycastAll(laser.position(), laser.right().normalized(), laser.localScale().x,
                                      LayermaskConfig::maskCanSelect))
      if (Node* n = hit.node(); n && n->get<IDamage>()) struck.emplace_back(*n, hit.point);
    // A cut may tear a limb off or take an item out: each target is asked again whether it still stands.
    for (const auto& [target, point] : struck)
      if (target)
        if (auto* d = target->get<IDamage>()) d->TakeDamage(damage, point, SourceTakeDamage::Bullet);
  }
  // The lasers widen from 0 to 1.2 in 0.6 seconds and narrow to 0.5 in another 0.5, so the bomb
  // goes about 1.1 seconds after the cut. OnDisable kills the sequence if the bomb leaves play
  // earlier.
  sequenceActive =
      scene()
          .tweens()
          .sequence(this)
          .append(scene().tweens().value(this, 0, 1.2f, 0.6f, [this](float t) { SetLasers(t); }))
          .append(scene().tweens().value(this, 1.2f, 0.5f, 0.5f, [this](float t) { SetLasers(t); }))
          .onComplete([this] {
            game().gameplay().RemoveObjectToList(node());
            // Destroyed instead of going back to a pool, so the joint added on contact goes with
            // it.
            node().destroy();
          });
}

// ---- sound timer

void SoundPlayTime::OnStart() {
  audioSource = node().get<engine::AudioSource>();
  loopTime = loopWaitTime;
  if (audioSource) audioSource->playOnEnable = playOnAwake;
  if (playOnAwake) {
    Play();
    // A sound that does not loop has nothing left to do, so the timer component removes itself.
    if (!loopCheck) destroy();
  } else {
    // With no loop wait running, waitTime alone holds back the first sound.
    loopTime = 0;
  }
}

void SoundPlayTime::OnUpdate() {
  const float dt = scene().time().deltaTime;
  loopTime -= dt;
  timer += dt;
  // timer is not reset, so waitTime delays only the start, while loopTime spaces the repeats.
  // Without playOnAwake, a waitTime of 1 and a loopWaitTime of 3 give sounds at about 1, 4 and 7
  // seconds. While flag is set nothing plays, but both clocks run on.
  if (timer < waitTime || flag || loopTime > 0) return;
  Play();
  loopTime = loopWaitTime;
  if (!loopCheck) destroy();
}

void SoundPlayTime::Play() {
  if (audioSource && !sound01.empty()) audioSource->playOneShot(sound01);
}

// ---- firework box

void FireworkBoxController::OnCreate() {
  BaseObjectController::OnCreate();
  timeActive = game().catalogue().GetDataItem(objectID).Para(1, timeActive);
  if (Node* tubes = TransformExtension::FindTransformRecursive(node(), kFireworks))
    for (engine::ParticleSystem* p : tubes->getAllInChildren<engine::ParticleSystem>())
      particleFireworks.emplace_back(p);
}

void FireworkBoxController::Show(bool on) {
  for (const auto& p : particleFireworks) {
    if (!p) continue;
    // Switching off only ends the looping and calls no stop, so a running particle system can play
    // out its cycle.
    p->looping = on;
    if (on) p->play(false);
  }
  for (SoundPlayTime* t : node().getAllInChildren<SoundPlayTime>()) t->setEnabled(on);
}

void FireworkBoxController::OnEnable() {
  BaseObjectController::OnEnable();
  // The sound timers stay off until Active enables them through Show; otherwise they would count
  // and play while the box is idle.
  for (SoundPlayTime* t : node().getAllInChildren<SoundPlayTime>()) t->setEnabled(false);
}

void FireworkBoxController::Active() {
  BaseObjectController::Active();
  Show(true);
  dictStatusActions.set(ActionObjectType::Active, true);
  // An activation during the show starts the full time again, instead of letting the earlier timer
  // cut it short.
  tweenActive.kill();
  tweenActive = scene().tweens().after(this, timeActive, [this] { Deactive(); });
}

void FireworkBoxController::Deactive() {
  BaseObjectController::Deactive();
  dictStatusActions.set(ActionObjectType::Active, false);
  Show(false);
  tweenActive.kill();
}

// ---- paper cannon

void PaperCanonController::OnCreate() {
  BaseObjectController::OnCreate();
  delaySpawnBullet = game().catalogue().GetDataItem(objectID).Para(1, delaySpawnBullet);
  if (Node* p = TransformExtension::FindTransformRecursive(node(), kParticle))
    particleCanon = p->get<engine::ParticleSystem>();
  lastTimeAttack = 0;
}

void PaperCanonController::OnDisable() {
  BaseObjectController::OnDisable();
  // Ends the held repeat, which would otherwise go on calling Active on a cannon that is out of
  // play.
  StopHoldActive();
}

float PaperCanonController::ScrapGravity() const {
  // Runs from just above 0.2 for tiny cannons to 0.9 at size 5, and stays there beyond. Size 1
  // gives 0.2 * 0.7 + 0.2 = 0.34.
  return std::min(std::abs(node().localScale().x) / 5, 1.0f) * 0.7f + 0.2f;
}

void PaperCanonController::Active() {
  // Unlike the bombs, a shot asked for during a pause is dropped and not kept for the resume.
  if (game().IsPauseGame()) return;
  BaseObjectController::Active();
  const double now = scene().time().time;
  if (!(now - lastTimeAttack > delaySpawnBullet)) return;
  lastTimeAttack = now;
  if (!particleCanon) return;
  particleCanon->gravityModifier = ScrapGravity();
  particleCanon->play();
  if (auto* pop = node().get<engine::AudioSource>()) pop->play();
}

void PaperCanonController::HoldActive() {
  BaseObjectController::HoldActive();
  tweenHoldActive.kill();
  const double sinceShot = scene().time().time - lastTimeAttack;
  // The first shot comes at once when the cannon is ready, else after as long as it has been since the
  // last one.
  const float firstDelay = sinceShot > delaySpawnBullet ? 0 : static_cast<float>(sinceShot);
  // Each repeat goes through Active, so the pause check and the minimum time between shots hold
  // for a held cannon too.
  tweenHoldActive = scene().tweens().repeatHeld(this, delaySpawnBullet, firstDelay, [this] { Active(); });
}

void PaperCanonController::StopHoldActive() {
  BaseObjectController::StopHoldActive();
  tweenHoldActive.kill();
}

void PaperCanonController::Resize(float _scale) {
  BaseObjectController::Resize(_scale);
  if (particleCanon) particleCanon->node().setLocalScale({_scale, _scale});
}

void PaperCanonController::FlipVerticle() {
  BaseObjectController::FlipVerticle();
  const Vec2 s = node().localScale();
  // Only the sign of y changes, so a second flip restores the cannon, and ScrapGravity, which
  // reads x, is not affected.
  node().setLocalScale({s.x, -s.y});
}

}  // namespace Bramwick
