/*
 * Turns hits, impacts, saws, torn joints and injections into wounds on a flesh limb and into harm
 * to the human it belongs to. Damage goes to the limb through the base class and, unless armour
 * with health left covers it, on to the human's health as well. Marks are painted through
 * ApplyEffectToTexture, which also refreshes the frozen picture. Acid and revival run as routines
 * on the limb and cancel each other through the human.
 */
#include "humans/body_part_tomato.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/tween.h"
#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/body_effects.h"
#include "humans/clothes_part_controller.h"
#include "humans/human_controller.h"

namespace Bramwick {

using engine::Vec2;
using PyxenFramework::PrefabName;
using PyxenFramework::UltilsFuntion;

namespace {
constexpr int kTornRadius = 5;
constexpr float kTornHardness = 0.8f;
constexpr engine::Color kImpactWound{1, 0, 0, 166 / 255.0f};
constexpr int kImpactWoundRadius = 5;
constexpr float kImpactWoundHardness = 0.8f;
constexpr float kBleedRadiusScale = 1.4f;
constexpr engine::Color kSawCut{1, 0, 0, 30 / 255.0f};
constexpr int kSawMinRadius = 5, kSawMaxRadius = 7;
constexpr float kSawHardness = 0.9f;
constexpr engine::Color kPoison{0, 0, 0, 1};
constexpr int kPoisonRadius = 6;
constexpr float kPoisonHardness = 0.6f;
}  // namespace

void BodyPartTomato::OnCreate() {
  BaseBodyPartController::OnCreate();
  goFireEffect = findDescendant("fireParticle");
  if (engine::Node* bone = node().find("bone")) {
    if (auto* r = bone->get<engine::SpriteRenderer>(); r && r->sprite) {
      spriteBone = r;
      textureBone = UltilsFuntion::ConvertSpriteToTexture(*r->sprite);
      // The pivot is divided by the texture's size to become a fraction: 16 on a texture 32 wide
      // gives 0.5.
      r->sprite = engine::Sprite::create(textureBone,
                                         {r->sprite->pivot().x / static_cast<float>(textureBone->width()),
                                          r->sprite->pivot().y / static_cast<float>(textureBone->height())},
                                         kPaintPixelsPerUnit);
    }
  }
  if (spriteOrigin) textureOrigin = UltilsFuntion::ConvertSpriteToTexture(*spriteOrigin);
  materialType = MaterialType::Meat;
  if (BuildsFrostOnCreate()) CreateSpriteFreeze();
  BodyEffects::ReadBleeding(scene(), PrefabName::BloodEffect, SplashesWhenBleeding());
}

void BodyPartTomato::OnStart() {
  BaseBodyPartController::OnStart();
  // The opposite condition to OnCreate's, so the frost sprite is built in one of the two places
  // and not in both.
  if (!BuildsFrostOnCreate()) CreateSpriteFreeze();
}

engine::Node* BodyPartTomato::findDescendant(const char* name) const {
  return PyxenFramework::TransformExtension::FindTransformRecursive(node(), name);
}

HumanController* BodyPartTomato::human() const { return humanController.get(); }

// Worn-out armour counts as none: the piece may still be there, but at zero health it no longer
// shields the limb.
bool BodyPartTomato::armourHolds() const { return armor && armor->Health() > 0; }

// Draws until the id is not in the list, so taken must leave at least one of the kInfectionIds
// values free.
int BodyPartTomato::freshInfectionId(const std::vector<int>& taken) {
  int id = 0;
  do {
    id = scene().random().rangeInt(0, kInfectionIds);
  } while (std::find(taken.begin(), taken.end(), id) != taken.end());
  return id;
}

// ---- damage and wounds

void BodyPartTomato::TakeDamage(float _damage, Vec2 _posTrigger, SourceTakeDamage source) {
  BaseBodyPartController::TakeDamage(_damage, _posTrigger, source);
  // Tested after the base call, so the armour's health at this point decides whether the human
  // loses the same amount as well.
  if (armourHolds() || !human()) return;
  human()->SetHealth(human()->Health() - _damage);
  DamageDeathRule();
}

// Uses human() unchecked: the caller must have made sure there is one, as TakeDamage does.
void BodyPartTomato::DamageDeathRule() {
  if (GetPercentHealth() < kDeadlyLimbShare) human()->Dead();
}

void BodyPartTomato::BleedingEffect(Vec2 _posTrigger, int radiusEffect, float hardness) {
  if (armourHolds()) return;
  BaseBodyPartController::BleedingEffect(_posTrigger, radiusEffect, hardness);
  // The stain is wider than the wound and the fraction is cut off: a radius of 6 gives 8.4,
  // painted as 8.
  const int R = static_cast<int>(static_cast<float>(radiusEffect) * kBleedRadiusScale);
  const float alpha = WoundAlpha(hardness);
  ApplyEffectToTexture(_posTrigger, {1, 0, 0, alpha}, R, hardness);
  // A frozen limb gets no drop, though the stain above is still painted and a splash may still
  // follow.
  if (!isFreeze) SpawnBloodEffectAtPos(_posTrigger);
  if (SplashesWhenBleeding()) BodyEffects::SpawnBloodSplash(scene(), _posTrigger);
}

void BodyPartTomato::SpawnBloodEffectAtPos(Vec2 _posTrigger) {
  if (IsTextureCleared()) return;
  BodyEffects::PlaceDrop(node(), poolBloods, toLocal(_posTrigger), PrefabName::BloodEffect, false);
}

void BodyPartTomato::ApplyEffectToTexture(Vec2 _posTrigger, engine::Color _colorEffect, int radiusEffect,
                                          float hardness) {
  BaseBodyPartController::ApplyEffectToTexture(_posTrigger, _colorEffect, radiusEffect, hardness);
  ApplyEffectToFreezeTexture();
}

// ---- impacts, saws, tearing off

void BodyPartTomato::OnCollisionEnter(const engine::Collision& collision) {
  BaseBodyPartController::OnCollisionEnter(collision);
  if (!collision.contacts.empty()) {
    const float m = UltilsFuntion::ComputeTotalImpulse(collision).length();
    Impact(m, collision.contacts[0].point);
  }
  // The touched collider's own node is asked first and the collision's node second, since the two
  // may differ.
  IGeneralObject* other = collision.collider ? collision.collider->node().get<IGeneralObject>() : nullptr;
  if (!other) other = collision.node().get<IGeneralObject>();
  if (other && other->IsFiring()) StartBurn(nullptr);
}

void BodyPartTomato::Impact(float m, Vec2 point) {
  if (!human()) return;
  if (m > kImpactHurts) {
    // The qualified call bypasses this class's TakeDamage, which would also charge the human; the
    // next line does that, so m is taken once and DamageDeathRule is not applied.
    BaseBodyPartController::TakeDamage(m, point, SourceTakeDamage::Trigger);
    if (!armourHolds()) human()->SetHealth(human()->Health() - m);
  }
  // Armour is not consulted here: an impact this hard kills through it.
  if (m > kImpactKills) {
    human()->Dead();
    ApplyEffectToTexture(point, kImpactWound, kImpactWoundRadius, kImpactWoundHardness);
  }
}

// The saw wears down either the armour or the limb, not both, yet the cut is painted in both
// cases. The + 1 makes the largest radius reachable, giving 5, 6 or 7.
void BodyPartTomato::SawTrigger(Vec2 posTrigger, engine::Node&) {
  if (armourHolds()) {
    armor->SetHealth(armor->Health() - kSawArmourWear);
  } else {
    SetHealth(currentHealth - kSawLimbDamage);
  }
  ApplyEffectToTexture(posTrigger, kSawCut, scene().random().rangeInt(kSawMinRadius, kSawMaxRadius + 1),
                       kSawHardness);
}

// Only the armour's material matters here: a metal piece stops needles and blades even at zero
// health.
bool BodyPartTomato::IsCanPierce() { return !(armor && armor->materialType == MaterialType::Metal); }

// Losing the hinge that ties this limb to its parent tears it off; other joints go straight to the
// base class. The anchor and the connected body are read from the hinge before the base call
// handles the break, and both sides bleed at the same world point.
void BodyPartTomato::BreakJoint(engine::Joint* joint) {
  if (joint && hingeJoint2d && joint == hingeJoint2d.get()) {
    if (frictionJointFreeze) frictionJointFreeze->destroy();
    frictionJointFreeze = nullptr;
    const Vec2 at = toWorld(hingeJoint2d->anchor);
    BleedingEffect(at, kTornRadius, kTornHardness);
    if (engine::Rigidbody* parentBody = hingeJoint2d->connectedBody.get())
      if (auto* parent = parentBody->node().get<BaseBodyPartController>())
        parent->BleedingEffect(at, kTornRadius, kTornHardness);
    TearOffRule();
  }
  BaseBodyPartController::BreakJoint(joint);
}

void BodyPartTomato::TearOffRule() {
  if (human()) human()->Dead();
}

// ---- injections

void BodyPartTomato::InjectAcid(Vec2 posInject) {
  if (IsTextureCleared() || !human()) return;
  const int id = freshInfectionId(sourceInjectAcids);
  // Acid and revival exclude each other: this ends a running revival, just as InjectRevive ends
  // erosion.
  human()->StopRevive();
  sourceInjectAcids.push_back(id);
  corouErodes.push_back(scene().routines().start(this, ieErode(GetWorldPosInMatrix(posInject), nullptr)));
  if (!human()->isDied) {
    // Death comes after a delay in which the human may be destroyed, so the callback holds a Ref
    // and tests it.
    engine::Ref<HumanController> victim = human();
    scene().tweens().after(this, kAcidDeathDelay, [victim] {
      if (victim) victim->Dead();
    });
  }
}

void BodyPartTomato::InjectDead(Vec2 posInject) {
  ApplyEffectToTexture(posInject, kPoison, kPoisonRadius, kPoisonHardness);
  // The black stain is painted in any case; whether the dose also kills is left to PoisonKills.
  if (PoisonKills() && human()) human()->Dead();
}

void BodyPartTomato::InjectZombie(Vec2) {
  if (human()) human()->InjectZombieLiquid();
}

void BodyPartTomato::InjectRevive(Vec2 posInject) {
  // A body that has lost a part can't be revived, nor can one be revived through a limb whose
  // picture is gone.
  if (IsTextureCleared() || !human() || human()->isBreakedPart) return;
  human()->isDied = false;
  const int id = freshInfectionId(sourceInjectRevives);
  // Fire and frost are ended before the revival routine starts on this limb.
  StopBurn();
  UnFreeze();
  sourceInjectRevives.push_back(id);
  corouRevives.push_back(scene().routines().start(this, ieRevive(GetWorldPosInMatrix(posInject))));
  human()->StartRevive();
  human()->StopErode();
}

void BodyPartTomato::OnRevivePartDone() {
  // The drops are hidden, not destroyed, so they stay in poolBloods and still count towards its
  // maximum.
  BodyEffects::ShowDrops(poolBloods, false);
  UnFreeze();
  StopBurn();
}

}  // namespace Bramwick
