/*
 * Runs a pooled stain's life from enable to disable: each enable restores the colour, starts a
 * random-length fade and listens for the reset event, and whichever of the two comes first calls
 * DeSpawn.
 */
#include "humans/blood_splash_controller.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/events/game_events.h"
#include "framework/pool/simple_pool.h"
#include "humans/body_effects.h"
#include "sandbox/game_context.h"

namespace Bramwick {

void BloodSplashController::OnCreate() {
  mSprite = node().get<engine::SpriteRenderer>();
  if (mSprite) templateColour_ = mSprite->color;
}

void BloodSplashController::OnEnable() {
  if (mSprite) {
    engine::SpriteRenderer& sprite = *mSprite;
    scene().tweens().killAll(&sprite);
    sprite.color = templateColour_;
    BodyEffects::FadeColour(this, sprite, {0, 0, 0, 0}, scene().random().range(kMinFade, kMaxFade))
        .onComplete([this] { DeSpawn(); });
  }
  resetSubscription_ = GameContext::of(node()).events().onResetGame.subscribe(
      engine::Ref<engine::Object>(this), [this] { DeSpawn(); });
}

// Undoes what OnEnable set up, so that a stain resting in the pool neither answers a reset nor
// keeps a fade that would despawn it.
void BloodSplashController::OnDisable() {
  if (resetSubscription_) GameContext::of(node()).events().onResetGame.unsubscribe(resetSubscription_);
  resetSubscription_ = 0;
  if (mSprite) scene().tweens().killAll(mSprite.get());
}

void BloodSplashController::DeSpawn() { PyxenFramework::SimplePool::Despawn(&node()); }

}  // namespace Bramwick
