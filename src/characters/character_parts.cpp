/*
 * Acts on a character through the hand forces and glow sprites found at the moment of the call,
 * and keeps no state of its own. Raised hands stay under their torque until LowerHands clears it,
 * while a glow fade runs on by itself in the scene's tweens.
 */
#include "characters/character_parts.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "framework/utils/kelto_fuction.h"

namespace Bramwick::CharacterParts {

void RaiseHands(const HumanController& human, float torque, bool isRight) {
  for (bool front : {true, false})
    if (engine::ConstantForce* hand = human.force({BodyType::Hand, front}))
      hand->torque = isRight ? torque : -torque;
}

void LowerHands(const HumanController& human) {
  for (bool front : {true, false})
    if (engine::ConstantForce* hand = human.force({BodyType::Hand, front})) hand->torque = 0;
}

void HideTotalGlow(const engine::Component& owner, engine::Node& root) {
  engine::Scene& scene = owner.scene();
  for (engine::Node* glow : ZezUder::Vozavevurire::KeltoFuction::FindAllChildrenWithName(root, "Glow")) {
    engine::Ref<engine::SpriteRenderer> sprite = glow->get<engine::SpriteRenderer>();
    if (!sprite) continue;
    // The target keeps the sprite's own colour and drops only its alpha. The callbacks test the
    // sprite again, since it may be gone before the delay and the fade are over.
    engine::Color to = sprite->color;
    to.a = 0;
    scene.tweens()
        .color(
            &owner, [sprite] { return sprite ? sprite->color : engine::Color{}; },
            [sprite](engine::Color c) {
              if (sprite) sprite->color = c;
            },
            to, kGlowFadeSeconds)
        .delay(kGlowFadeDelay);
  }
}

}  // namespace Bramwick::CharacterParts
