/*
 * Applies impacts, wounds, saw cuts, acid and torn joints to limbs, with numbers from one constant
 * row per material that each subclass returns through rules(). Armour with health left takes the
 * saw's wear in place of the limb, lends its material to GetMaterialObject and keeps TakeDamage
 * from lowering the human's health. Sawing and acid are handled here without the base class; the
 * other handlers call it as well. A hard impact, acid and a torn hinge can each end in the human's
 * Dead().
 */
#include "humans/material_body_part.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/tween.h"
#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/clothes_part_controller.h"
#include "humans/human_controller.h"

namespace Bramwick {

using engine::Vec2;
using PyxenFramework::UltilsFuntion;

namespace {
constexpr int kSmallWoundMax = 4, kSmallWoundMin = 2;
constexpr float kRaggedHardness = 1;
constexpr int kSnowWoundGrowth = 2;
constexpr float kSnowWoundHardness = 0.9f;
constexpr engine::Color kSawCut{1, 0, 0, 30 / 255.0f};
constexpr engine::Color kSnowHole{1, 1, 1, 0};
/// A snow saw clears the whole square round the point: every pixel lies inside the hole's radius.
constexpr float kSnowSawHardness = 2;

//                                    material            hurts kills  factor wound                  saw:
//                                    armour limb  radius  fire   acid   tear
constexpr MaterialRules kMetal{
    MaterialType::Metal, 200, 900, 0.5f, WoundStyle::RaggedHalf, 30, 30, 2, 4, false, true, false};
constexpr MaterialRules kTitan{
    MaterialType::Metal, 350, 2000, 0.5f, WoundStyle::RaggedHalf, 30, 30, 2, 4, false, true, false};
constexpr MaterialRules kBone{
    MaterialType::Concrete, 300, 1600, 0.5f, WoundStyle::RaggedHalf, 30, 30, 2, 4, false, false, false};
// The factor multiplies the whole impulse: a contact at 60 does 540 damage, one at exactly 50 does
// none.
constexpr MaterialRules kPlastic{
    MaterialType::Plastic, 50, 150, 9, WoundStyle::RaggedSmall, 30, 150, 4, 5, true, false, true};
constexpr MaterialRules kWood{
    MaterialType::Wood, 50, 150, 9, WoundStyle::RaggedSmall, 30, 150, 2, 3, true, true, true};
constexpr MaterialRules kSnow{
    MaterialType::Snow, 100, 300, 0.5f, WoundStyle::FadedSnow, 30, 30, 2, 4, false, false, false};
}  // namespace

// Infinity is split off because zero times infinity is NaN, which a limb at ratio 0 would
// otherwise get. At ratio 0.5 a limit of 800 gives 400.
float ScaledBreakLimit(float ratio, float limit) { return std::isinf(limit) ? limit : ratio * limit; }

const MaterialRules& BodypartMetal::rules() const { return kMetal; }
const MaterialRules& BodyPartTitanMan::rules() const { return kTitan; }
const MaterialRules& BodyPartSkeleton::rules() const { return kBone; }
const MaterialRules& BodyPartPlastic::rules() const { return kPlastic; }
const MaterialRules& BodyPartWood::rules() const { return kWood; }
const MaterialRules& BodyPartSnow::rules() const { return kSnow; }

void MaterialBodyPart::OnCreate() {
  BaseBodyPartController::OnCreate();
  materialType = rules().material;
}

HumanController* MaterialBodyPart::human() const { return humanController.get(); }

bool MaterialBodyPart::armourHolds() const { return armor && armor->Health() > 0; }

MaterialType MaterialBodyPart::GetMaterialObject() {
  return armourHolds() ? armor->GetMaterialObject() : materialType;
}

void MaterialBodyPart::TakeDamage(float _damage, Vec2 _posTrigger, SourceTakeDamage source) {
  BaseBodyPartController::TakeDamage(_damage, _posTrigger, source);
  // Armour is asked after the base call, so its health at that moment decides whether the human
  // loses _damage too.
  if (!armourHolds() && human()) human()->SetHealth(human()->Health() - _damage);
}

void MaterialBodyPart::OnCollisionEnter(const engine::Collision& collision) {
  BaseBodyPartController::OnCollisionEnter(collision);
  const MaterialRules& r = rules();
  if (!collision.contacts.empty()) {
    const float m = UltilsFuntion::ComputeTotalImpulse(collision).length();
    if (m > r.impactHurts)
      TakeDamage(m * r.impactFactor, collision.contacts[0].point, SourceTakeDamage::Trigger);
    // Tested apart from the hurt limit and without asking about armour: metal hit at 1000 takes
    // 500 damage and then kills.
    if (m > r.impactKills && human()) human()->Dead();
  }
  if (!r.catchesFire) return;
  IGeneralObject* other = collision.collider ? collision.collider->node().get<IGeneralObject>() : nullptr;
  if (!other) other = collision.node().get<IGeneralObject>();
  if (other && other->IsFiring()) StartBurn(nullptr);
}

void MaterialBodyPart::BleedingEffect(Vec2 _posTrigger, int R, float hardness) {
  BaseBodyPartController::BleedingEffect(_posTrigger, R, hardness);
  const float alpha = WoundAlpha(hardness);
  switch (rules().wound) {
    case WoundStyle::RaggedHalf:
      ApplyEffectToTexture(_posTrigger, {1, 0, 0, alpha}, R / 2, kRaggedHardness);
      break;
    case WoundStyle::RaggedSmall: {
      // Caps the radius at 4 and turns anything under 2 into 1: 9 gives 4, 3 stays 3, 0 gives 1.
      int r = std::min(R, kSmallWoundMax);
      if (r < kSmallWoundMin) r = 1;
      ApplyEffectToTexture(_posTrigger, {1, 0, 0, alpha}, r, kRaggedHardness);
      break;
    }
    case WoundStyle::FadedSnow:
      ApplyEffectToTexture(_posTrigger, kSnowHole, R + kSnowWoundGrowth, kSnowWoundHardness);
      break;
  }
}

void MaterialBodyPart::SawTrigger(Vec2 posTrigger, engine::Node&) {
  const MaterialRules& r = rules();
  if (armourHolds()) {
    // Wear beyond what the armour has left is not passed on: with 10 left and 30 taken, the limb
    // loses nothing in this call.
    armor->SetHealth(armor->Health() - r.sawArmourWear);
  } else {
    SetHealth(currentHealth - r.sawLimbDamage);
  }
  // The upper end of rangeInt is exclusive, so the added 1 lets sawMaxRadius itself come up: metal
  // gets 2, 3 or 4.
  const int radius = scene().random().rangeInt(r.sawMinRadius, r.sawMaxRadius + 1);
  if (r.wound == WoundStyle::FadedSnow) {
    ApplyEffectToTexture(posTrigger, kSnowHole, radius, kSnowSawHardness);
  } else {
    ApplyEffectToTexture(posTrigger, kSawCut, radius, kRaggedHardness);
  }
}

void MaterialBodyPart::InjectAcid(Vec2 posInject) {
  if (!rules().erodes || IsTextureCleared()) return;
  // Draws again until the id is not in the list, so the list never gains a duplicate; at least one
  // id must still be free.
  int id = 0;
  do {
    id = scene().random().rangeInt(0, kInfectionIds);
  } while (std::find(sourceInjectAcids.begin(), sourceInjectAcids.end(), id) != sourceInjectAcids.end());
  if (human()) human()->StopRevive();
  sourceInjectAcids.push_back(id);
  // The callback keeps its own Ref and tests it, since the collider may be gone by the time
  // ieErode calls it.
  engine::Ref<engine::Collider> collider = defCollider2D;
  corouErodes.push_back(scene().routines().start(this, ieErode(GetWorldPosInMatrix(posInject), [collider] {
                                                   if (collider) collider->setEnabled(false);
                                                 })));
  if (human() && !human()->isDied) {
    engine::Ref<HumanController> victim = human();
    scene().tweens().after(this, kAcidDeathDelay, [victim] {
      if (victim) victim->Dead();
    });
  }
}

void MaterialBodyPart::BreakJoint(engine::Joint* joint) {
  // Only the limb's own hinge: a rope or a seat letting go is no lost limb.
  if (rules().tearKills && joint && hingeJoint2d && joint == hingeJoint2d.get() && human()) human()->Dead();
  // Runs last, so the test above sees hingeJoint2d as it stood before the base class handles the
  // break.
  BaseBodyPartController::BreakJoint(joint);
}

// ---- bone

void BodyPartSkeleton::OnEnable() {
  MaterialBodyPart::OnEnable();
  springJointConnectPart = node().get<engine::SpringJoint>();
  // The stored defaults go to infinity along with the live joints, so a limit scaled from them by
  // ScaledBreakLimit stays infinite too.
  defHingeJointBreakForce = defHingeJointBreakTorque = engine::kInfinity;
  if (hingeJoint2d) hingeJoint2d->breakForce = hingeJoint2d->breakTorque = engine::kInfinity;
  if (springJointConnectPart)
    springJointConnectPart->breakForce = springJointConnectPart->breakTorque = engine::kInfinity;
}

}  // namespace Bramwick
