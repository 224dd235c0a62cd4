#pragma once
// The limbs that are not flesh: metal (robots), titan machines, bone, plastic, wood and snow. They share
// one set of rules, told apart by a table of numbers per material: how hard an impact must be to hurt and
// to kill, how a wound shows, what a saw takes, whether acid eats them and whether losing any limb kills.
// None of them bleeds. Plastic melts in fire, wood chars, snow melts a little at each flame; metal, bone
// and machines do not burn.
//
// Jobs, one file each:
//   material_body_part.cpp   the shared rules, metal, titan and bone
//   body_part_plastic.cpp    plastic and its melting
//   body_part_wood.cpp       wood and its charring
//   body_part_snow.cpp       snow and its melting
#include <array>
#include <vector>

#include "engine/motion/tween.h"
#include "humans/base_body_part_controller.h"

namespace Bramwick {

/// How a wound shows on a material.
enum class WoundStyle { RaggedHalf, RaggedSmall, FadedSnow };

struct MaterialRules {
  MaterialType material;
  /// Impulses (N s), strictly above: a contact hurts the limb, and kills its human.
  float impactHurts, impactKills;
  /// Damage per unit of impulse above the hurt threshold.
  float impactFactor;
  WoundStyle wound;
  float sawArmourWear, sawLimbDamage;
  int sawMinRadius, sawMaxRadius;
  /// Set alight by touching something burning; eaten by acid; any torn joint of its own kills.
  bool catchesFire, erodes, tearKills;
};

class MaterialBodyPart : public BaseBodyPartController {
  TB_COMPONENT(MaterialBodyPart, BaseBodyPartController)
 public:
  void TakeDamage(float _damage, engine::Vec2 _posTrigger, SourceTakeDamage source) override;
  void BleedingEffect(engine::Vec2 _posTrigger, int radiusEffect, float hardness) override;
  void SawTrigger(engine::Vec2 posTrigger, engine::Node& source) override;
  void InjectAcid(engine::Vec2 posInject) override;
  void BreakJoint(engine::Joint* joint) override;
  MaterialType GetMaterialObject() override;
  void OnCreate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  virtual const MaterialRules& rules() const = 0;

 protected:
  bool armourHolds() const;
  HumanController* human() const;
};

class BodypartMetal : public MaterialBodyPart {
  TB_COMPONENT(BodypartMetal, MaterialBodyPart)
 public:
  const MaterialRules& rules() const override;
};

/// The titan characters' machine limbs: metal that wears no clothes and takes far harder blows.
class BodyPartTitanMan : public MaterialBodyPart {
  TB_COMPONENT(BodyPartTitanMan, MaterialBodyPart)
 public:
  const MaterialRules& rules() const override;
  void ApplyArmor(ClothesPartController&, ClothesType) override {}
};

/// Bone: takes no damage, never loses a limb by force, and always reports itself as stone to effects.
class BodyPartSkeleton : public MaterialBodyPart {
  TB_COMPONENT(BodyPartSkeleton, MaterialBodyPart)
 public:
  engine::Ref<engine::SpringJoint> springJointConnectPart;

  const MaterialRules& rules() const override;
  void TakeDamage(float, engine::Vec2, SourceTakeDamage) override {}
  MaterialType GetMaterialObject() override { return MaterialType::Concrete; }
  void OnEnable() override;
};

class BodyPartPlastic : public MaterialBodyPart {
  TB_COMPONENT(BodyPartPlastic, MaterialBodyPart)
 public:
  static constexpr float kBurnHealthCost = 10, kMeltHealthCost = 2;
  static constexpr float kMeltStepMin = 0.2f, kMeltStepMax = 0.35f;
  static constexpr float kFireSpreadSeconds = 0.2f;

  engine::Ref<engine::Node> goFireEffect, goPlasticSmeltEffect;
  engine::RoutineId corouBurn = 0;

  const MaterialRules& rules() const override;
  void OnCreate() override;
  void StartBurn(BaseBodyPartController* source) override;
  void StopBurn() override;
  engine::Routine ieMelt();
};

class BodyPartWood : public MaterialBodyPart {
  TB_COMPONENT(BodyPartWood, MaterialBodyPart)
 public:
  static constexpr int kBurnStages = 2;
  static const std::array<engine::Color, kBurnStages> colorBurnFrequency;
  static const std::array<float, kBurnStages> alphaColorBurnLerp;

  engine::Ref<engine::Node> goFireEffect;
  int currentStageBurn = 0;
  engine::RoutineId corouBurn = 0;

  const MaterialRules& rules() const override;
  void OnCreate() override;
  void StartBurn(BaseBodyPartController* source) override;
  void StopBurn() override;
  engine::Routine ieChar();
};

class BodyPartSnow : public MaterialBodyPart {
  TB_COMPONENT(BodyPartSnow, MaterialBodyPart)
 public:
  static constexpr float kMeltPeriod = 0.06f;
  static constexpr int kMeltSteps = 6, kMeltPixelsPerStep = 12;
  static constexpr float kMeltHealthCost = 5;
  static constexpr float kEmptyAlpha = 0.1f;

  engine::Ref<engine::Node> effectMelt;
  engine::Tween tweenSmelt, tweenSmeltEndless;

  const MaterialRules& rules() const override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void StartBurn(BaseBodyPartController* source) override;
  void InjectAcid(engine::Vec2) override {}
  bool IsCanPierce() override { return true; }
  void StartSmeltEndless();
  void StopSmeltEndless();
  void ClearRandomPoint(int totalPixel);
};

/// The share of a break limit at a health ratio; an unbounded limit stays unbounded.
float ScaledBreakLimit(float ratio, float limit);

}  // namespace Bramwick
