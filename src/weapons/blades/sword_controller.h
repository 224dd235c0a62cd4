#pragma once
// The sword: a blade that cuts and holds what its edge meets, harder the longer it is, and a map file
// keeps what it holds. The needle also ties each object it stabs to its tail with a rope; the fire sword
// sets what it touches burning.
#include <string>
#include <vector>

#include "weapons/blades/piercing_blade.h"

namespace Bramwick {

class SwordController : public PiercingBlade {
  TB_COMPONENT(SwordController, PiercingBlade)
 public:
  /// Wound painted by a stab: pixels and strength.
  static constexpr int kBleedRadius = 5;
  static constexpr float kBleedHardness = 0.6f;
  /// Where the stab sound is kept.
  static constexpr const char* kStabSound = "Sounds/bladeStab";

  /// Set while saved pierces are restored: contacts do nothing meanwhile.
  bool offTriggerEvent = false;

  void OnEnable() override;
  /// Free hands only, and only while it holds nothing.
  bool IsHumanCanHold() override { return dictSliderJoints.empty() && !isHumanHolding; }
  void OnCollisionEnter(const engine::Collision& collision) override;
  /// Per pierced object: its path ("parent/name" or "name") and its anchor's x and y.
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras, const PyxenFramework::ModelObjectData*) override;

  int ThreadPiece() const { return watchers(); }

 protected:
  /// The sword's contact rule: damage by size, bleeding and the pierce, from the edge on what can be
  /// pierced. False when the contact was not one (the edge did not meet a pierceable object).
  bool swordContact(const engine::Collision& collision);
};

class NeedleController : public SwordController {
  TB_COMPONENT(NeedleController, SwordController)
 public:
  engine::Ref<engine::Node> trTail;
  std::vector<engine::Ref<engine::Node>> objConnecteds;
  /// Units: the length of each rope (the catalogue's para1).
  float defDistanceConnect = 1;

  void OnCreate() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  /// Ties the target at a world point to the needle's tail with a rope of at most that length.
  void MakeRopeConnect(engine::Node& target, engine::Vec2 contactPoint, float distance);
};

class ExcaliburController : public SwordController {
  TB_COMPONENT(ExcaliburController, SwordController)
 public:
  std::vector<engine::Ref<engine::Node>> trFireParticles;
  bool isOffFire = false;

  void OnCreate() override;
  void OnEnable() override;
  void Resize(float _scale) override;
  void StopBurn() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Bramwick
