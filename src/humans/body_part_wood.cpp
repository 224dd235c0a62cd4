// Wood in fire: it turns grey, then black, pixel by pixel, and stays as charcoal.
#include <algorithm>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "humans/human_controller.h"
#include "humans/material_body_part.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Color;

const std::array<Color, BodyPartWood::kBurnStages> BodyPartWood::colorBurnFrequency = {
    Color{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}, Color{0, 0, 0, 1}};
// A share of 1 means a pixel takes the stage colour whatever it was before. Both colours are
// opaque, so the limb keeps its shape.
const std::array<float, BodyPartWood::kBurnStages> BodyPartWood::alphaColorBurnLerp = {1, 1};

void BodyPartWood::OnCreate() {
  MaterialBodyPart::OnCreate();
  // The flame is optional; its uses below test for it.
  goFireEffect = node().find("fireParticle");
}

void BodyPartWood::StartBurn(BaseBodyPartController* source) {
  // Also turns away the fire that neighbours send back, which ends the spread.
  if (IsInLiquid() || isBurning) return;
  isBurning = true;
  if (!source) game().PlaySound(node(), kIgniteSound);
  if (goFireEffect) {
    // A fire that burned out has shrunk the flame to nothing, so its size is restored before it is
    // shown again.
    goFireEffect->setLocalScale({1, 1});
    goFireEffect->setActive(true);
  }
  corouBurn = scene().routines().start(this, ieChar());
  SetHealth(currentHealth - BodyPartPlastic::kBurnHealthCost);
  UnFreeze();
  // Kept as a Ref because the source may be destroyed before the delayed spread runs.
  engine::Ref<BaseBodyPartController> from = source;
  scene().tweens().after(this, BodyPartPlastic::kFireSpreadSeconds, [this, from] {
    const auto neighbours = partsConnected;
    for (const auto& next : neighbours)
      if (next && next.get() != from.get()) next->StartBurn(this);
  });
}

// Leaves the charred pixels and the stage as they are, so a new fire continues from there.
void BodyPartWood::StopBurn() {
  if (!isBurning) return;
  if (corouBurn) scene().routines().stop(corouBurn);
  corouBurn = 0;
  if (goFireEffect) goFireEffect->setActive(false);
  isBurning = false;
}

// Kills the human at the start, then chars one random pixel per wait. The first stage ends early,
// once its share is passed, and pixels it missed go straight to black in the second, which visits
// all of them.
engine::Routine BodyPartWood::ieChar() {
  std::vector<PixelPos> full;
  for (int x = 0; x < texWidth; ++x)
    for (int y = 0; y < texHeight; ++y)
      if (textureSprite->getPixel(x, y).a > 0) full.emplace_back(x, y);
  std::vector<PixelPos> working = full;
  if (human()) human()->Dead();
  engine::Random& random = scene().random();
  int changed = 0;
  // Nothing left to char (a limb eaten by acid): the fire has nothing to work through.
  while (!working.empty()) {
    co_await engine::Seconds(random.range(kBurnStepMin, kBurnStepMax));
    const size_t at = static_cast<size_t>(random.rangeInt(0, static_cast<int>(working.size())));
    const auto [x, y] = working[at];
    const int stage = std::min(currentStageBurn, kBurnStages - 1);
    const Color a = engine::toColor(textureSprite->getPixel(x, y));
    const Color to = colorBurnFrequency[stage];
    const float t = engine::clamp01(alphaColorBurnLerp[stage]);
    textureSprite->setPixel(x, y,
                            engine::toColor32({a.r + (to.r - a.r) * t, a.g + (to.g - a.g) * t,
                                               a.b + (to.b - a.b) * t, a.a + (to.a - a.a) * t}));
    working.erase(working.begin() + static_cast<std::ptrdiff_t>(at));
    ++changed;
    // The size cannot be zero here, because the loop is entered only with pixels to work on. The
    // last stage fails the first test and never refills the list, which is what lets the loop end.
    if (currentStageBurn < kBurnStages - 1 &&
        static_cast<float>(changed) / static_cast<float>(full.size()) > kBurnStageShare) {
      ++currentStageBurn;
      changed = 0;
      working = full;
    }
  }
  // With no pixels at all the routine comes straight here and the flame shrinks at once.
  if (engine::Node* flame = goFireEffect.get()) {
    engine::Ref<engine::Node> keep = flame;
    scene().tweens().scale(this, *flame, {0, 0}, kFlameShrinkSeconds).onComplete([keep] {
      if (keep) keep->setActive(false);
    });
  }
  // isBurning is left true: charcoal does not catch fire again until StopBurn has been called.
  corouBurn = 0;
}

}  // namespace Bramwick
