/*
 * Drives a missile by tween and a ring by physics. The missile follows a curve through CurvePoint
 * to the target and then flies straight, or flies straight from the start; both ways look for hits
 * through CheckHit, which bursts the round on the first one. The ring gets its velocity in
 * StartMove, acts on limbs from its trigger callback and goes back to the pool when its timer
 * ends.
 */
#include "weapons/bullets/guided_bullets.h"

#include <array>
#include <cmath>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/pool/simple_pool.h"
#include "humans/base_body_part_controller.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;

namespace {
constexpr float kTiny = 0.00001f;
}

// ---- the guided missile

Vec2 BulletJavelinController::CurvePoint(Vec2 from, Vec2 to) {
  // The sign of d.x picks the perpendicular that points up: from (0, 0) to (8, 0) the point is (4,
  // 1), and to (-8, 0) it is (-4, 1). Ends that coincide leave the lift at zero instead of
  // dividing by no length.
  const Vec2 d = to - from;
  const float length = d.length();
  Vec2 up{};
  if (length > kTiny) up = (d.x >= 0 ? Vec2{-d.y, d.x} : Vec2{d.y, -d.x}) / length;
  return from + d * 0.5f + up * (length * kArc);
}

void BulletJavelinController::StartMove(Node* trTarget, float damageBullet, float scale, int excludeLayer,
                                        std::vector<engine::Ref<Node>> excludeGameobjects) {
  TakeShot(damageBullet, scale, excludeLayer, std::move(excludeGameobjects));
  tweenMove_.kill();
  const float speed = speedMove * scale;
  auto straightOn = [this, speed] {
    Fly(
        speed, kFlightLength, [this] { CheckHit(); }, [this] { Despawn(); });
  };
  if (!trTarget) {
    straightOn();
    return;
  }
  // The first look starts from lastLook_, so it has to be the launch point before the tween runs
  // its first check.
  lastLook_ = node().position();
  const Vec2 target = trTarget->position();
  const std::array<Vec2, 2> path{CurvePoint(node().position(), target), target};
  tweenMove_ = scene()
                   .tweens()
                   .path(this, node(), path, speed)
                   .speedBased()
                   .ease(engine::Ease::Linear)
                   .orientToPath()
                   .onStart([this] { CheckHit(); })
                   .onUpdate([this] { CheckHit(); })
                   .onComplete(straightOn);
}

void BulletJavelinController::CheckHit() {
  // A liquid's surface is struck like anything else: the missile bursts on the water.
  if (const std::optional<engine::RaycastHit> hit = FindHit(false)) Burst(*hit);
}

Vec2 BulletJavelinController::LookDirection(Vec2 from, Vec2 now) const {
  const Vec2 flown = now - from;
  const float length = flown.length();
  // Right at the launch nothing has been flown yet, so the heading stands in and no zero length is
  // divided by.
  return length > kTiny ? flown / length : node().right();
}

// ---- the sonic ring

void SonicBulletController::OnCreate() { mrigidbody2D = node().get<engine::Rigidbody>(); }

// A timer left running could put the ring away in the middle of its next flight from the pool.
void SonicBulletController::OnDisable() { tweenDelayKill.kill(); }

void SonicBulletController::StartMove(Node& trGun, int excludeLayer, float damage, float forceImpact,
                                      bool isOffCollider) {
  forceImpactTarget = forceImpact;
  damageTarget = damage;
  excludeLayer_ = excludeLayer;
  if (auto* collider = node().get<engine::Collider>()) collider->setEnabled(!isOffCollider);
  // The gun's x axis carries its mirror: the ring leaves out of the barrel whichever way it faces.
  const Vec2 right = trGun.right();
  node().setRotation(engine::angleOf(right));
  if (mrigidbody2D) {
    mrigidbody2D->setAngularVelocity(0);
    // The size counts without its sign: at baseSpeed 7 a gun of y scale 0.5 or -0.5 sends the ring
    // at 3.5.
    mrigidbody2D->setVelocity(right * baseSpeed * std::abs(trGun.lossyScale().y));
  }
  tweenDelayKill.kill();
  tweenDelayKill = scene().tweens().after(this, lifeTime, [this] {
    if (node().activeSelf()) PyxenFramework::SimplePool::Despawn(&node());
  });
}

void SonicBulletController::Volley(engine::Component& owner, engine::Tween& volley, int count, float gap,
                                   std::function<void(int)> ring) {
  volley.kill();
  ring(0);
  if (count <= 1) return;
  // Copies of the callback share this one counter. A count of 3 calls ring(0) now, then ring(1)
  // and ring(2) from two loops of the timer.
  auto next = std::make_shared<int>(1);
  volley = owner.scene()
               .tweens()
               .after(&owner, gap, [ring = std::move(ring), next] { ring((*next)++); })
               .loops(count - 1);
}

void SonicBulletController::OnTriggerEnter(engine::Collider& other) {
  Node& limbNode = other.node();
  auto* limb = limbNode.get<BaseBodyPartController>();
  if (!limb || (excludeLayer_ >= 0 && limbNode.layer() == excludeLayer_)) return;
  if (engine::Rigidbody* body = other.attachedRigidbody()) {
    const Vec2 away = limbNode.position() - node().position();
    const float distance = away.length();
    // The push has the same strength at any distance; a limb right at the ring's centre has no
    // direction to go and takes the damage alone.
    if (distance >= kTiny) body->addForce(away / distance * forceImpactTarget);
  }
  limb->TakeDamage(damageTarget, limbNode.position(), SourceTakeDamage::Explosion);
}

}  // namespace Bramwick
