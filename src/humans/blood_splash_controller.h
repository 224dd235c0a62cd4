#pragma once
// A stain of blood on the world, taken from the pool where a body is wounded: it fades out by itself and
// goes back to the pool, and every stain goes at once when the sandbox is reset or cleared.
#include "engine/core/event.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/component.h"

namespace Bramwick {

class BloodSplashController : public engine::Component {
  TB_COMPONENT(BloodSplashController, engine::Component)
 public:
  /// Seconds a stain takes to fade away.
  static constexpr float kMinFade = 8, kMaxFade = 18;

  engine::Ref<engine::SpriteRenderer> mSprite;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void DeSpawn();

 private:
  /// The template's colour: a stain taken again from the pool starts from it, not from the faded end.
  engine::Color templateColour_ = engine::Color::white();
  engine::SubscriptionId resetSubscription_ = 0;
};

}  // namespace Bramwick
