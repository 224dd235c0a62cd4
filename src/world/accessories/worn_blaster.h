#pragma once
// What the camera, the TV and the TV octopus share as blasters a human wears on one limb: the pose on the
// limb, the catalogue's cool-down, a tap remembered through a pause and replayed on resume, and a hold
// that repeats the blast on real time until it is let go, cleaned or gone. Putting on, saving the wearer
// and the refusal of a limb that wears something already are the worn accessory's.
#include "engine/motion/tween.h"
#include "world/accessories/worn_accessory.h"

namespace Bramwick {

class WornBlaster : public WornAccessory {
  TB_COMPONENT(WornBlaster, WornAccessory)
 public:
  /// Where it sits on the limb it is worn on, in the limb's own units; set on the template.
  engine::Vec2 wornPosition{0, 0};
  TB_FIELDS(wornPosition)

  /// Seconds between blasts (the catalogue's first number) and the game time of the last one.
  float delaySpawnBullet = 0.5f;
  double lastTimeAttack = 0;
  engine::Tween tweenHoldActive;

  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Blasts, unless it cools down still; while paused only remembered, and blasted once on resume.
  void Active() override;
  void Deactive() override;
  void HoldActive() override;
  void StopHoldActive() override;
  /// Cleaned, it stops repeating too.
  void Clear() override;
  MaterialType GetMaterialObject() override { return MaterialType::Metal; }

 protected:
  /// One blast now; never called while paused.
  virtual void Blast() = 0;
  /// Whether a tap waits for the cool-down (the camera strikes at every tap).
  virtual bool CoolsDown() const { return true; }
  void OnPutOn(HumanController& wearer, engine::Node& limb) override;
  void OnResumeGame() override;

  double Now() const;
  bool IsReady() const { return Now() - lastTimeAttack > delaySpawnBullet; }
  bool IsWorn() const { return static_cast<bool>(targetApply); }
  /// +1 while it faces right in the world, else -1.
  float Facing() const;
  /// The wearer and its team, whom a worn blaster spares: its own layer while worn, none while loose.
  int SparedLayer() const;
};

}  // namespace Bramwick
