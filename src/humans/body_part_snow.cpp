// Snow in fire: each flame melts a little of it; a burning blade melts it until nothing is left.
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"
#include "humans/material_body_part.h"

namespace Bramwick {

void BodyPartSnow::OnCreate() {
  MaterialBodyPart::OnCreate();
  effectMelt = PyxenFramework::TransformExtension::FindTransformRecursive(node(), "snowSmeltEffect");
}

// The effect is hidden on each enable, as OnDisable kills the tweens that would otherwise have
// hidden it.
void BodyPartSnow::OnEnable() {
  MaterialBodyPart::OnEnable();
  if (effectMelt) effectMelt->setActive(false);
}

void BodyPartSnow::OnDisable() {
  MaterialBodyPart::OnDisable();
  tweenSmelt.kill();
  tweenSmeltEndless.kill();
}

void BodyPartSnow::StartBurn(BaseBodyPartController*) {
  if (IsTextureCleared()) return;
  if (effectMelt && !effectMelt->activeSelf()) effectMelt->setActive(true);
  // A new flame restarts the run of kMeltSteps instead of adding a second one beside it.
  tweenSmelt.kill();
  // The completion callback needs only the effect's node, so it holds a Ref to that and checks it.
  engine::Ref<engine::Node> melt = effectMelt;
  tweenSmelt = scene()
                   .tweens()
                   .after(this, kMeltPeriod, [this] { ClearRandomPoint(kMeltPixelsPerStep); })
                   .loops(kMeltSteps)
                   .onComplete([melt] {
                     if (melt) melt->setActive(false);
                   });
}

void BodyPartSnow::StartSmeltEndless() {
  if (IsTextureCleared()) return;
  if (effectMelt) effectMelt->setActive(true);
  tweenSmeltEndless.kill();
  tweenSmeltEndless = scene().tweens().every(this, kMeltPeriod, [this] {
    ClearRandomPoint(kMeltPixelsPerStep);
    // The shorter melt from StartBurn hides the same effect when it completes, so it is switched
    // on again here while the endless one runs.
    if (effectMelt && !effectMelt->activeSelf()) effectMelt->setActive(true);
    if (IsTextureCleared()) StopSmeltEndless();
  });
}

void BodyPartSnow::StopSmeltEndless() {
  tweenSmeltEndless.kill();
  if (effectMelt) effectMelt->setActive(false);
}

// Picks pixels at random with repeats, so one call may hit the same pixel twice or land on empty
// ones. Health drops once per call, whatever was hit.
void BodyPartSnow::ClearRandomPoint(int totalPixel) {
  if (!textureSprite) return;
  engine::Random& random = scene().random();
  for (int i = 0; i < totalPixel; ++i) {
    const int x = random.rangeInt(0, texWidth), y = random.rangeInt(0, texHeight);
    const engine::Color32 p = textureSprite->getPixel(x, y);
    // Halving alone would leave a faint haze for long, so a pixel below kEmptyAlpha is cleared
    // outright; above it, an alpha of 200 goes to 100, then 50, and so on.
    if (static_cast<float>(p.a) / 255 < kEmptyAlpha) {
      textureSprite->editImage().setPixel(x, y, {0, 0, 0, 0});
    } else {
      textureSprite->editImage().setPixel(x, y,
                                          {static_cast<uint8_t>(p.r / 2), static_cast<uint8_t>(p.g / 2),
                                           static_cast<uint8_t>(p.b / 2), static_cast<uint8_t>(p.a / 2)});
    }
  }
  // The loop writes straight to the image, and the texture is told once, after all the pixels are
  // done.
  textureSprite->markChanged();
  SetHealth(currentHealth - kMeltHealthCost);
}

}  // namespace Bramwick
