#pragma once
// The artillery game's two fighters: small ragdolls of their own, held upright by three constant forces
// (the head pulled up, the feet down), leaning back to aim, swinging the throwing hand, falling limp for
// a moment when hit and dying at no health. Each body part relays blast damage to its fighter and paints
// the wound into its own copy of its drawing. The enemy plays its turn by itself.
#include <string>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/graphics/texture.h"
#include "engine/motion/routine.h"
#include "engine/physics/forces.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/ui/visuals/ui_image.h"

namespace TopLane::AAtrox {

class RagdollControlerTavrik : public engine::Component {
  TB_COMPONENT(RagdollControlerTavrik, engine::Component)
 public:
  /// The upright pose: the head's pull and each foot's, in newtons, world directions.
  static constexpr engine::Vec2 kHeadUp{0, 330};
  static constexpr engine::Vec2 kFootDown{0, -100};
  /// The head's pull, in its own frame, while leaning back to throw (x toward the back).
  static constexpr engine::Vec2 kLean{-120, 20};
  /// Upward speed of the head when a fighter gets up after a hit.
  static constexpr float kStandUpSpeed = 45;
  static constexpr float kLimpSeconds = 1.9f;
  static constexpr float kStandSeconds = 0.3f;

  int teamIndex = 1;
  engine::Ref<engine::ConstantForce> headCF, lFootCF, rFootCF;
  engine::Ref<engine::Node> pointHoldWeapon;
  engine::Ref<engine::SpriteRenderer> weapon;
  std::string hitBlood, hitBlood2, deadEffect;
  /// One instance of each effect, shared by both fighters while the scene stands.
  static inline engine::Ref<engine::Node> hitBloodPool, hitBlood2Pool, deadEffectPool;
  engine::Color bloodInTextureColor{0, 0, 0, 1};
  engine::Ref<engine::Rigidbody> throwHandRb2, headRb2, footRb2;
  engine::Ref<engine::Node> attackInformation;
  engine::Ref<engine::TextMesh> forceTMP, angleTMP;
  engine::Vec2 throwForceToHand{7, 7};
  engine::Ref<engine::Node> UpperBody;
  int maxHeath = 100;
  int heath = 100;
  bool isFalling = false;
  TB_FIELDS(hitBlood, hitBlood2, deadEffect, bloodInTextureColor, throwForceToHand, maxHeath)

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void ShowWeapon(const engine::SpritePtr& _sprite, float _scale);
  void HideWeapon();
  void LeanOver();
  void ReleaseLean();
  void HangUp();
  void FreeFall();
  void StandUp();
  void ThrowAnimation();
  void ActiveAttackInformation(bool _state);
  void UpdateAttackInformation(const std::string& _force, const std::string& _angle);
  void ClampAttackInformation();
  void GetDamager(engine::Vec2 _pos, int _dame);
  void GetDamagerWhenFalling(engine::Vec2 _pos, int _dame);
  void Dead();
  void UpdateUI();
  void CreateHitEffect(engine::Vec2 _pos);
  engine::Vec2 GetBodyPos() const;
  engine::Vec2 ThrowToPos(engine::Vec2 _startPos, engine::Vec2 _targetPosition);
  engine::Routine EnemyAttackAuto();
  /// Turns the fighter to face left: its x scale negated, then every hinge's limits mirrored.
  void FaceLeft();
  /// The fighter's avatar: the sprite of its root.
  engine::SpritePtr Avatar() const;

 private:
  void LookUp();
  void Hurt(engine::Vec2 pos, int dame, bool restartFall);
  engine::Routine FallOut();
  bool lookedUp_ = false;
  engine::RoutineId fallRoutine_ = 0;
};

class RagdollBodyPartTavrik : public engine::Component {
  TB_COMPONENT(RagdollBodyPartTavrik, engine::Component)
 public:
  engine::Ref<RagdollControlerTavrik> ragdollControl;
  engine::Ref<engine::Rigidbody> rb2;
  engine::Ref<engine::HingeJoint> hj2;
  engine::SpritePtr spriteOrigin;
  engine::TexturePtr textureSprite;
  engine::Vec2 pivotMatrixTexture;  // whole pixels
  int texWidth = 0, texHeight = 0;

  void OnCreate() override;

  void CloneMainSprite();
  void Damager(engine::Vec2 _pos, int _dame);
  virtual void ApplyEffectToTexture(engine::Vec2 _posTrigger, engine::Color _colorEffect, int radiusEffect,
                                    float hardness);
  /// lower' = -upper, upper' = -lower: the hinge of a body that faces the other way.
  void FlipHingerJoint();
  void ITavrikSetTeam(int _teamIndex) { ragdollControl->teamIndex = _teamIndex; }
  int ITavrikGetTeam() const { return ragdollControl->teamIndex; }
  void SetVelocity(engine::Vec2 _velocity) { rb2->setVelocity(_velocity); }
};

/// Picks the enemy's bomb with a short flicker over its four slots.
class TavrikEnemyManager : public engine::Component {
  TB_COMPONENT(TavrikEnemyManager, engine::Component)
 public:
  static inline engine::Ref<TavrikEnemyManager> instance;
  std::vector<engine::Ref<engine::Node>> itemActive;
  std::vector<engine::Ref<engine::UiImage>> icon;

  void OnCreate() override;
  void OnStart() override;
  void UpdateEnemyBulletIcon();
  engine::Routine SelectItemAuto();

 private:
  void LookUp();
};

}  // namespace TopLane::AAtrox
