// Fire and frost on a flesh limb, and how both spread along the body.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/body_effects.h"
#include "humans/body_part_tomato.h"
#include "humans/human_controller.h"
#include "humans/material_body_part.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Color;
using PyxenFramework::UltilsFuntion;

// Dark red, dark brown, black, gone.
const std::array<Color, BodyPartTomato::kBurnStages> BodyPartTomato::colorBurnFrequency = {
    Color{111 / 255.0f, 0, 0, 1}, Color{39 / 255.0f, 13 / 255.0f, 13 / 255.0f, 1}, Color{0, 0, 0, 1},
    Color{0, 0, 0, 0}};
// How far one visit moves a pixel towards its stage's colour, index for index with the table
// above. A pixel with full red (1.0) visited in the first stage ends at 1 + (0.435 - 1) * 0.6 =
// 0.66; the shares of 1 replace the pixel outright, so the last stage erases it.
const std::array<float, BodyPartTomato::kBurnStages> BodyPartTomato::alphaColorBurnLerp = {0.6f, 0.7f, 1, 1};

namespace {
constexpr const char* kFrostTexture = "Other/freeze";
/// Alpha under which a limb pixel leaves a hole in the frost.
constexpr float kFrostHoleAlpha = 0.3f;
constexpr Color kFrostColour{1, 1, 1, BodyPartTomato::kFrostAlpha};
constexpr Color kClear{0, 0, 0, 0};

// Alpha is blended along with the colour. That is how the clear last stage makes holes, and also
// why a faint pixel grows more solid under the earlier, opaque colours.
engine::Color32 toward(engine::Color32 from, Color to, float t) {
  const Color a = engine::toColor(from);
  auto step = [t](float x, float y) { return engine::clamp01(x + (y - x) * t); };
  return engine::toColor32({step(a.r, to.r), step(a.g, to.g), step(a.b, to.b), step(a.a, to.a)});
}
}  // namespace

// ---- fire

void BodyPartTomato::StartBurn(BaseBodyPartController* source) {
  // The isBurning test also ends the spread: limbs light their neighbours in both directions, and
  // a limb already alight turns the call away.
  if (IsInLiquid() || isBurning) return;
  isBurning = true;
  // A null source means the fire came from outside the body, so one ignition sounds once however
  // many limbs it reaches.
  if (!source) game().PlaySound(node(), kIgniteSound);
  // A limb whose texture is cleared shows no flame and runs no burn routine, yet it still loses
  // health and passes the fire on below.
  if (!IsTextureCleared()) {
    if (goFireEffect) goFireEffect->setActive(true);
    if (corouBurn) scene().routines().stop(corouBurn);
    corouBurn = scene().routines().start(this, ieBurnTexture());
    StopAllCorouRevive();
  }
  SetHealth(currentHealth - kBurnHealthCost);
  // Fire and frost exclude each other: this thaws the limb, and Freeze calls StopBurn in turn.
  UnFreeze();
  spreadTo(kFireSpreadSeconds, source, true);
}

void BodyPartTomato::spreadTo(float delay, BaseBodyPartController* source, bool fire) {
  // The tween runs after the delay, when the source limb may be gone, so it is held as a Ref and
  // not as a bare pointer.
  engine::Ref<BaseBodyPartController> from = source;
  scene().tweens().after(this, delay, [this, from, fire] {
    const auto neighbours = partsConnected;  // spreading may change the lists
    for (const auto& next : neighbours) {
      // Skips the limb the effect came from. Along a chain A-B-C lit at A, B catches after 0.2 s
      // and C after 0.4 s, and B does not call back to A.
      if (!next || next.get() == from.get()) continue;
      if (fire) {
        next->StartBurn(this);
      } else {
        next->Freeze(this);
      }
    }
  });
}

// Called from the burn routine before its first wait, so an ordinary human dies when a limb begins
// to char, not when it has burned away.
void BodyPartTomato::OnBurnStarts() {
  if (human()) human()->Dead();
}

// The painted pixels and currentStageBurn are kept, so a limb put out and lit again goes on from
// the stage it had reached.
void BodyPartTomato::StopBurn() {
  if (!isBurning) return;
  if (corouBurn) scene().routines().stop(corouBurn);
  corouBurn = 0;
  if (goFireEffect) goFireEffect->setActive(false);
  isBurning = false;
}

// Each step recolours one random pixel of the current stage's list. Once enough of the limb has
// changed, the list is refilled and the next stage begins; the last stage instead runs until its
// list is empty.
engine::Routine BodyPartTomato::ieBurnTexture() {
  std::vector<PixelPos> working, full;
  // Transparent pixels are left out, since the opaque stage colours would make them visible and
  // fill the limb's holes.
  for (int x = 0; x < texWidth; ++x)
    for (int y = 0; y < texHeight; ++y)
      if (textureSprite->getPixel(x, y).a > 0) full.emplace_back(x, y);
  working = full;
  int steps = 0;
  OnBurnStarts();
  engine::Random& random = scene().random();
  co_await engine::Seconds(random.range(kBurnStepMin, kBurnStepMax));
  // A limb with nothing left to burn has no stages to pass through.
  const float total = static_cast<float>(std::max<size_t>(full.size(), 1));
  for (;;) {
    if (!working.empty()) {
      const size_t at = static_cast<size_t>(random.rangeInt(0, static_cast<int>(working.size())));
      const auto [x, y] = working[at];
      const int stage = std::min(currentStageBurn, kBurnStages - 1);
      textureSprite->setPixel(
          x, y, toward(textureSprite->getPixel(x, y), colorBurnFrequency[stage], alphaColorBurnLerp[stage]));
      ++steps;
      // Removing the pixel keeps it from being coloured twice within one stage.
      working.erase(working.begin() + static_cast<std::ptrdiff_t>(at));
    }
    if (currentStageBurn < kBurnStages - 1) {
      if (static_cast<float>(steps) / total > kBurnStageShare) {
        ++currentStageBurn;
        steps = 0;
        working = full;
      }
      // Bone brightness falls by a quarter per stage: 0.75 in stage 1, 0.5 in stage 2.
      const float g = 1 - engine::clamp01(static_cast<float>(currentStageBurn) / kBurnStages);
      if (spriteBone) spriteBone->color = {g, g, g, 1};
    } else {
      // In the last stage the bone goes on darkening with the erased share, from 1 - 0.75 = 0.25
      // down to 1 - 0.95 = 0.05 when the last pixel is gone.
      const float g = 1 - engine::clamp01(static_cast<float>(steps) * 0.2f / total +
                                          static_cast<float>(currentStageBurn) / kBurnStages);
      if (spriteBone) spriteBone->color = {g, g, g, 1};
      if (working.empty()) {
        if (engine::Node* flame = goFireEffect.get()) {
          engine::Ref<engine::Node> keep = flame;
          scene().tweens().scale(this, *flame, {0, 0}, kFlameShrinkSeconds).onComplete([keep] {
            if (keep) keep->setActive(false);
          });
        }
        BodyEffects::ShowDrops(poolBloods, false);
        // The handle is cleared before the hook, so that a StopBurn from there would not stop a
        // finished routine. isBurning stays true, and a burned-out limb cannot be lit again until
        // StopBurn clears it.
        corouBurn = 0;
        OnBurnedAway();
        co_return;
      }
    }
    co_await engine::Seconds(random.range(kBurnStepMin, kBurnStepMax));
  }
}

// ---- frost

void BodyPartTomato::CreateSpriteFreeze() {
  if (spriteFreeze || !mSprite) return;
  engine::SpritePtr pattern = UltilsFuntion::LoadSpriteFromPath(kFrostTexture);
  engine::SpriteRenderer* own = mainRenderer();
  if (!pattern || !own) return;
  engine::Node& frost = scene().createNode("freeze", &node());
  // The overlay has 5 by 5 pixels for each limb pixel, so the node is shrunk to a fifth to lie
  // exactly over the limb.
  frost.setLocalTransform({0, 0}, 0, {1.0f / kFrostPixelsPerLimbPixel, 1.0f / kFrostPixelsPerLimbPixel});
  auto& r = frost.add<engine::SpriteRenderer>();
  r.sprite = UltilsFuntion::CreateSpriteFromShape(*mSprite, *pattern->texture(), kFrostPixelsPerLimbPixel);
  r.color = kFrostColour;
  r.sortingLayer = own->sortingLayer;
  r.sortingOrder = own->sortingOrder + 1;
  spriteFreeze = &r;
  // The overlay waits switched off until Freeze shows it.
  frost.setActive(false);
}

void BodyPartTomato::ApplyEffectToFreezeTexture() {
  if (!spriteFreeze || !spriteFreeze->sprite || !textureSprite) return;
  engine::Texture& frost = *spriteFreeze->sprite->texture();
  const int n = kFrostPixelsPerLimbPixel;
  for (int x = 0; x < texWidth; ++x)
    for (int y = 0; y < texHeight; ++y) {
      // An alpha byte of 76 (0.298) opens a hole and 77 (0.302) keeps its frost. Holes are not
      // filled again here if the limb's pixel returns.
      if (textureSprite->getPixel(x, y).a / 255.0f >= kFrostHoleAlpha) continue;
      // Limb pixel (3, 2) clears the frost block from (15, 10) to (19, 14).
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) frost.editImage().setPixel(n * x + i, n * y + j, {0, 0, 0, 0});
    }
  frost.markChanged();
}

void BodyPartTomato::Freeze(BaseBodyPartController* source) {
  // A frozen limb refuses the call, which stops the frost from passing back and forth between
  // neighbours.
  if (isFreeze) return;
  if (!source) game().PlaySound(node(), "Sounds/frostCrackle");
  StopBurn();
  BodyEffects::ShowDrops(poolBloods, false);
  isFreeze = true;
  StopAllCorouRevive();
  if (spriteFreeze) {
    engine::SpriteRenderer& frost = *spriteFreeze;
    frost.node().setActive(true);
    // A fade-out begun by UnFreeze may still be running; left alive it would fight the new fade
    // and switch the node off at its end.
    scene().tweens().killAll(&frost);
    frost.color = kClear;
    BodyEffects::FadeColour(this, frost, kFrostColour, kFrostFadeIn);
  }
  setFrostJoint();
  spreadTo(kFrostSpreadSeconds, source, false);
}

void BodyPartTomato::setFrostJoint() {
  // A limb without a hinge has nothing to stiffen, and a limb that already has its frost joint
  // keeps that one.
  if (!hingeJoint2d || frictionJointFreeze) return;
  auto& joint = node().add<engine::FrictionJoint>();
  // Must be off, or the anchors copied from the hinge below would be recomputed.
  joint.autoConfigureConnectedAnchor = false;
  joint.connectedBody = hingeJoint2d->connectedBody;
  joint.anchor = hingeJoint2d->anchor;
  joint.connectedAnchor = hingeJoint2d->connectedAnchor;
  joint.maxForce = kFrostMaxForce;
  joint.maxTorque = kFrostMaxTorque;
  frictionJointFreeze = &joint;
  // Frost halves the health share that sets the break limits: full health gives 0.5, half health
  // 0.25. A limb without maximum health gets 0 instead of a division by zero.
  const float r = maxHealth > 0 ? engine::clamp01(currentHealth / maxHealth * kFrozenBreakShare) : 0;
  hingeJoint2d->breakForce = ScaledBreakLimit(r, defHingeJointBreakForce);
  hingeJoint2d->breakTorque = ScaledBreakLimit(r, defHingeJointBreakTorque);
}

void BodyPartTomato::UnFreeze() {
  if (!isFreeze) return;
  if (spriteFreeze) {
    engine::SpriteRenderer& frost = *spriteFreeze;
    scene().tweens().killAll(&frost);
    engine::Ref<engine::SpriteRenderer> keep = &frost;
    BodyEffects::FadeColour(this, frost, kClear, kFrostFadeOut).onComplete([keep] {
      if (keep) keep->node().setActive(false);
    });
  }
  if (frictionJointFreeze) frictionJointFreeze->destroy();
  // Cleared so that the next Freeze can build a new joint; setFrostJoint does nothing while this
  // is set.
  frictionJointFreeze = nullptr;
  if (hingeJoint2d) SetHealth(currentHealth);  // the health model's strength comes back
  isFreeze = false;
  BodyEffects::ShowDrops(poolBloods, true);
}

}  // namespace Bramwick
