/*
 * Runs the coil's strike loop. Active starts a routine that alternates between searching and
 * striking, and Deactive or OnDisable ends it. FindTarget measures from the spark, while strike
 * aims from the bolt's own origin, and both send their ray through firstHit, which passes over the
 * coil itself. OnCreate has to find both child nodes first, because the spark is later used
 * without a check.
 */
#include "world/hazards/tesla_coil_controller.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::LayermaskConfig;
using PyxenFramework::TransformExtension;

namespace {
/// The sandbox object a collider belongs to: the nearest node at or above it that is one.
Node* objectOf(engine::Collider& c) {
  for (Node* n = &c.node(); n; n = n->parent())
    if (n->get<IGeneralObject>()) return n;
  return nullptr;
}
}  // namespace

void TeslaCoilController::OnCreate() {
  BaseMechanicObject::OnCreate();
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  radiusAttack = row.Para(1, radiusAttack);
  delayFindTarget = row.Para(2, delayFindTarget);
  goElectricSpark = TransformExtension::FindTransformRecursive(node(), "ElectricSpark");
  trLightningStrike = TransformExtension::FindTransformRecursive(node(), "lightningStrike");
  if (!goElectricSpark || !trLightningStrike)
    engine::fault("{} needs its \"ElectricSpark\" and \"lightningStrike\"", node().path());
}

void TeslaCoilController::OnEnable() {
  BaseMechanicObject::OnEnable();
  // Spark and bolt start hidden at each enable; the spark shows again only through Active.
  goElectricSpark->setActive(false);
  showBolt(false);
}

void TeslaCoilController::OnDisable() {
  BaseMechanicObject::OnDisable();
  scene().routines().stopAll(this);
  // The routine is already stopped here, so its id is cleared to keep a later stopRoutine from
  // using a stale one.
  corouAutoAttack = 0;
}

void TeslaCoilController::Active() {
  BaseMechanicObject::Active();
  // Switching on twice would otherwise leave two loops striking side by side, with only the newer
  // one's id known.
  stopRoutine();
  dictStatusActions.set(ActionObjectType::Active, true);
  corouAutoAttack = scene().routines().start(this, ieAutoAttack());
  goElectricSpark->setActive(true);
  showBolt(false);
}

void TeslaCoilController::Deactive() {
  BaseMechanicObject::Deactive();
  dictStatusActions.set(ActionObjectType::Active, false);
  stopRoutine();
  goElectricSpark->setActive(false);
  showBolt(false);
}

void TeslaCoilController::stopRoutine() {
  if (corouAutoAttack) scene().routines().stop(corouAutoAttack);
  corouAutoAttack = 0;
}

void TeslaCoilController::showBolt(bool show) {
  if (trLightningStrike) trLightningStrike->setActive(show);
}

std::optional<Vec2> TeslaCoilController::firstHit(Vec2 from, Vec2 to) {
  const Vec2 d = to - from;
  const float length = d.length();
  // Equal points give no direction to divide by. Written as a negation, the test also turns away a
  // NaN length.
  if (!(length > 0)) return std::nullopt;
  for (const engine::RaycastHit& hit :
       scene().physics().raycastAll(from, d / length, length, LayermaskConfig::maskCanSelect)) {
    // The ray starts within the coil, so its own colliders are passed over, as are triggers, which
    // do not stop a bolt. The first hit left in raycastAll's order is the answer.
    if (!hit.collider || hit.collider->isTrigger || hit.collider->node().isChildOf(node()) ||
        &hit.collider->node() == &node())
      continue;
    return hit.point;
  }
  return std::nullopt;
}

std::optional<TeslaCoilController::Target> TeslaCoilController::FindTarget() {
  const Vec2 spark = goElectricSpark->position();
  // Reach grows with the coil: a radius of 5 at x scale 2 gives 10. The absolute value keeps it at
  // 10 for a mirrored coil at -2.
  const float r = std::abs(node().localScale().x) * radiusAttack;
  std::optional<Target> best;
  float bestDistance = 0;
  for (const auto& c : scene().physics().overlapCircleAll(spark, r, LayermaskConfig::maskCanSelect)) {
    if (!c || &c->node() == &node() || c->node().isChildOf(node())) continue;
    Node* object = objectOf(*c);
    if (!object || object == &node()) continue;
    const MaterialType m = object->require<IGeneralObject>().GetMaterialObject();
    if (m != MaterialType::Metal && m != MaterialType::Meat) continue;
    // Distance runs to the point where the ray first meets something, not to the object's
    // position. A wide object centred 5 away with its near face 3 away counts as 3.
    const Vec2 contact = firstHit(spark, object->position()).value_or(object->position());
    const float d = distance(spark, contact);
    // The strict comparison keeps the earlier candidate on a tie. An object with several colliders
    // is simply measured again, with the same result.
    if (!best || d < bestDistance) {
      best = Target{object, contact};
      bestDistance = d;
    }
  }
  return best;
}

void TeslaCoilController::strike(Node& target) {
  Node& bolt = *trLightningStrike;
  showBolt(true);
  const Vec2 origin = bolt.position();
  const Vec2 aim = target.position();
  // The bolt runs from its origin to the point it hits; the target itself when nothing stands between.
  const Vec2 contact = firstHit(origin, aim).value_or(aim);
  const Vec2 toward = aim - origin;
  // The bolt's length lies along its local y axis, while the angle is taken from the x axis, hence
  // the quarter turn back.
  bolt.setRotation(engine::angleOf(toward) - 90);
  // The bolt inherits the coil's scale, so its length is divided by it: a gap of 6 on a coil at y
  // scale 2 gives a local 3, which the coil doubles back to 6. A zero scale gives length 0 instead
  // of a division by zero.
  const float coilScaleY = std::abs(node().localScale().y);
  const float length = coilScaleY > 0 ? distance(origin, contact) / coilScaleY : 0;
  bolt.setLocalScale({kBoltWidth, length});
  game().PlaySound(node(), "Sounds/teslaZap");

  // The damage may destroy the target, so a reference is held across the call and tested before
  // the node is touched again.
  engine::Ref<Node> keep(&target);
  if (auto* hurt = target.get<IDamage>()) hurt->TakeDamage(damage, aim, SourceTakeDamage::Explosion);
  if (!keep) return;
  if (auto* general = target.get<IGeneralObject>()) general->StartBurn();
  if (auto* limb = target.get<IEffectHuman>()) {
    limb->StartBurn(nullptr);
    limb->BleedingEffect(contact, kWoundRadius, kWoundHardness);
  }
  // The direction is brought to unit length so that the shove is the same at any distance; the
  // length test avoids dividing by zero. Pushing at the contact lets an off-centre hit spin the
  // body too.
  if (auto* body = target.get<engine::Rigidbody>(); body && toward.length() > 0)
    body->addForceAtPosition(toward / toward.length() * kPush, contact);
}

engine::Routine TeslaCoilController::ieAutoAttack() {
  for (;;) {
    if (std::optional<Target> target = FindTarget(); target && target->object) {
      strike(*target->object);
      co_await engine::Seconds(kBoltSeconds);
      showBolt(false);
    } else {
      showBolt(false);
    }
    // A beat shorter than the bolt leaves no rest: the next search comes at the next frame.
    const float rest = delayFindTarget - kBoltSeconds;
    // With a delay of 1 the rest is 0.88, so strikes begin about a second apart. A search that
    // finds nothing waits only the 0.88.
    if (rest > 0) {
      co_await engine::Seconds(rest);
    } else {
      // The loop must wait somewhere on every pass: with no target and no rest it would otherwise
      // spin without giving the frame back.
      co_await engine::NextFrame();
    }
  }
}

}  // namespace Bramwick
