/*
 * Turns collision enter and exit events into cutting, with one record for each pair of saw
 * collider and touched collider. The tag on the saw's own collider is the switch: TurnOn and
 * TurnOff set it, Enter and Exit test it. Enter deals the first hit and starts a repeating timer
 * for the rest; Exit, or EndAll for the whole list, kills the timer and gives back the spark.
 * Attach must come first, since Enter and Exit do nothing without an owner.
 */
#include "weapons/melee/saw_cutter.h"

#include <algorithm>

#include "engine/effects/animator.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::PrefabName;

std::optional<PrefabName> SawCutter::SparkOf(MaterialType material) {
  switch (material) {
    case MaterialType::Meat:
      return PrefabName::BloodSplash;
    case MaterialType::Plastic:
      return PrefabName::PlasticSparkLoop;
    case MaterialType::Wood:
      return PrefabName::WoodSparkLoop;
    case MaterialType::Metal:
      return PrefabName::MetalSparkLoop;
    case MaterialType::Concrete:
      return PrefabName::BrickSparkLoop;
    case MaterialType::Snow:
      return PrefabName::SnowSparkLoop;
    case MaterialType::None:
    case MaterialType::Fabric:
      break;
  }
  return std::nullopt;
}

// Starts from an empty list, so collecting again replaces the old set. A name that is not found,
// or a child without a collider, is skipped.
void SawCutter::CollectColliders(Node& root, std::initializer_list<const char*> children, bool anyDepth) {
  sawColliders.clear();
  for (const char* name : children) {
    Node* child =
        anyDepth ? PyxenFramework::TransformExtension::FindTransformRecursive(root, name) : root.find(name);
    if (!child) continue;
    if (auto* collider = child->get<engine::Collider>()) sawColliders.emplace_back(collider);
  }
}

void SawCutter::TurnOn(engine::Animator* animator) {
  if (animator) animator->setEnabled(true);
  for (auto& collider : sawColliders)
    if (collider) collider->node().setTag(kSawTag);
}

void SawCutter::TurnOff(engine::Animator* animator) {
  if (animator) animator->setEnabled(false);
  for (auto& collider : sawColliders)
    if (collider) collider->node().setTag(kOffTag);
  // The tags are already off, so an exit event arriving later returns early; it is EndAll that
  // tells the targets the saw has left.
  EndAll();
}

SawCutter::Contact* SawCutter::find(const engine::Collider* own, const engine::Collider* other) {
  for (Contact& c : dictEffectTrigger)
    if (c.own.get() == own && c.other.get() == other) return &c;
  return nullptr;
}

void SawCutter::Enter(const engine::Collision& collision, float damage, float period) {
  if (!owner_ || !collision.ownCollider || collision.ownCollider->node().tag() != kSawTag ||
      !collision.collider)
    return;
  Node& target = collision.node();
  auto* general = target.get<IGeneralObject>();
  if (!general) return;
  const bool hasPoint = !collision.contacts.empty();
  // Without a contact point the saw collider's position serves to place the spark, but no damage,
  // timer or SawTrigger follows.
  const Vec2 point = hasPoint ? collision.contacts[0].point : collision.ownCollider->node().position();
  // A pair already listed gets no second full hit, spark or timer, only another SawTrigger when
  // there is a point.
  if (!find(collision.ownCollider, collision.collider)) {
    Contact contact{
        collision.ownCollider, collision.collider, &target, {}, {}, target.inverseTransformPoint(point)};
    if (auto spark = SparkOf(general->GetMaterialObject()))
      contact.spark = GameContext::of(owner_->scene()).SpawnEffect(*spark, point);
    if (hasPoint) {
      if (auto* hurt = target.get<IDamage>()) hurt->TakeDamage(damage, point, SourceTakeDamage::Trigger);
      // The timer captures its own reference, the local point and the damage rather than the
      // Contact, which is moved into the list below. The local point keeps the wound in place as
      // the target moves or turns. With damage 10, the first hit takes 10 and each tick 1.
      engine::Ref<Node> cut(target);
      const Vec2 local = contact.localPoint;
      contact.timer = owner_->scene().tweens().every(owner_, period, [cut, local, damage] {
        if (!cut) return;
        if (auto* hurt = cut->get<IDamage>())
          hurt->TakeDamage(damage * kTickShare, cut->transformPoint(local), SourceTakeDamage::Trigger);
      });
    }
    dictEffectTrigger.push_back(std::move(contact));
  }
  if (hasPoint) general->SawTrigger(point, owner_->node());
}

void SawCutter::Exit(const engine::Collision& collision) {
  if (!owner_ || !collision.ownCollider || collision.ownCollider->node().tag() != kSawTag) return;
  auto* general = collision.node().get<IGeneralObject>();
  if (!general) return;
  auto it = std::find_if(dictEffectTrigger.begin(), dictEffectTrigger.end(), [&](const Contact& c) {
    return c.own.get() == collision.ownCollider && c.other.get() == collision.collider;
  });
  if (it != dictEffectTrigger.end()) {
    Contact contact = std::move(*it);
    dictEffectTrigger.erase(it);
    // False, because SawExit is called below whether or not the pair was listed; true would tell
    // the target twice.
    end(contact, false);
  }
  general->SawExit(owner_->node());
}

void SawCutter::end(Contact& contact, bool tellTarget) {
  contact.timer.kill();
  if (contact.spark && contact.spark->activeSelf()) PyxenFramework::SimplePool::Despawn(contact.spark.get());
  if (tellTarget && contact.target && owner_)
    if (auto* general = contact.target->get<IGeneralObject>()) general->SawExit(owner_->node());
}

void SawCutter::EndAll() {
  // The list is emptied before any target is told, so a SawExit that leads back to Exit or EndAll
  // finds no record to end twice and cannot disturb the loop.
  auto contacts = std::move(dictEffectTrigger);
  dictEffectTrigger.clear();
  for (Contact& contact : contacts) end(contact, true);
}

}  // namespace Bramwick
