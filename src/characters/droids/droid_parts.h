#pragma once
// The ground droids' weapons that are parts of their bodies: the resize droid's metal hands, which swell
// when swung fast and knock away what they strike, and the saber droid's light blades, which grow out of
// its hands while it fights.
#include "engine/audio/audio_source.h"
#include "engine/effects/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "engine/physics/colliders.h"
#include "humans/material_body_part.h"

namespace Bramwick {

class ResizeDroidHand : public BodypartMetal {
  TB_COMPONENT(ResizeDroidHand, BodypartMetal)
 public:
  /// Units/s of sideways speed that set a swell off; how big it swells and its timing (s).
  static constexpr float kSwellSpeed = 1.5f, kSwellScale = 2.5f;
  static constexpr float kSwellUp = 0.18f, kSwellHold = 0.5f, kSwellDown = 0.5f;
  /// Seconds between two knocks.
  static constexpr float kKnockGap = 0.2f;

  bool isResize = false;
  engine::Ref<engine::ParticleSystem> resizeEffect, hitEffect;
  engine::Ref<engine::AudioSource> hitSound;
  /// Units/s given to a struck body; a template value.
  float force = 800;
  double lastTimeDamage = -1e30;
  TB_FIELDS(force)

  void OnCreate() override;
  void OnUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void swell();
  engine::Tween tweenResize_;
};

class SaberDroidSwordHand : public engine::Component {
  TB_COMPONENT(SaberDroidSwordHand, engine::Component)
 public:
  static constexpr float activeTime = 0.2f;
  /// Seconds between the switch and the blade growing out.
  static constexpr float kExtendDelay = 0.5f;
  static constexpr int kWoundRadius = 5;
  static constexpr float kWoundHardness = 0.6f;

  /// The catalogue row whose damage the blade deals; a template value.
  ObjectID objectID = ObjectID::LightSaberRed;
  float damage = 0;
  engine::Ref<engine::SpriteRenderer> light_blade;
  float minlight_bladeSize = 0, maxlight_bladeSize = 0;
  engine::Ref<engine::AudioSource> activeSound;
  TB_FIELDS(objectID)

  void OnStart() override;
  void OnDisable() override { tweenWidth_.kill(); }
  void Active(bool active);
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  /// The blade's drawn length, which its tagged collider follows.
  void setWidth(float width);
  engine::Tween tweenWidth_;
  engine::Ref<engine::BoxCollider> collider_;
};

}  // namespace Bramwick
