// Plastic in fire: it melts away pixel by pixel, and the fire runs on along the body.
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "humans/human_controller.h"
#include "humans/material_body_part.h"
#include "sandbox/game_context.h"

namespace Bramwick {

void BodyPartPlastic::OnCreate() {
  MaterialBodyPart::OnCreate();
  goFireEffect = node().find("fireParticle");
  goPlasticSmeltEffect = node().find("plasticSmeltEffect");
}

// A null source means the fire came from outside the body, and only then is the ignite sound
// played; fire passed on from limb to limb is silent. The isBurning check also stops connected
// limbs from relighting each other endlessly.
void BodyPartPlastic::StartBurn(BaseBodyPartController* source) {
  if (IsInLiquid() || isBurning) return;
  isBurning = true;
  if (!source) game().PlaySound(node(), kIgniteSound);
  if (goFireEffect) goFireEffect->setActive(true);
  if (goPlasticSmeltEffect) goPlasticSmeltEffect->setActive(true);
  corouBurn = scene().routines().start(this, ieMelt());
  SetHealth(currentHealth - kBurnHealthCost);
  UnFreeze();
  engine::Ref<BaseBodyPartController> from = source;
  scene().tweens().after(this, kFireSpreadSeconds, [this, from] {
    // Works on a copy, so the loop stays valid if lighting a neighbour changes partsConnected.
    const auto neighbours = partsConnected;
    // The limb that lit this one is skipped, and passing this as the source makes the neighbour
    // skip it in turn.
    for (const auto& next : neighbours)
      if (next && next.get() != from.get()) next->StartBurn(this);
  });
}

void BodyPartPlastic::StopBurn() {
  if (!isBurning) return;
  if (corouBurn) scene().routines().stop(corouBurn);
  corouBurn = 0;
  if (goFireEffect) goFireEffect->setActive(false);
  isBurning = false;
}

engine::Routine BodyPartPlastic::ieMelt() {
  if (human()) human()->Dead();
  // Only visible pixels are listed, so each step removes one that can be seen; a melt started
  // again after StopBurn goes on with those that remain.
  std::vector<PixelPos> left;
  for (int x = 0; x < texWidth; ++x)
    for (int y = 0; y < texHeight; ++y)
      if (textureSprite->getPixel(x, y).a > 0) left.emplace_back(x, y);
  engine::Random& random = scene().random();
  while (!left.empty()) {
    co_await engine::Seconds(random.range(kMeltStepMin, kMeltStepMax));
    SetHealth(currentHealth - kMeltHealthCost);
    const size_t at = static_cast<size_t>(random.rangeInt(0, static_cast<int>(left.size())));
    textureSprite->setPixel(left[at].first, left[at].second, {0, 0, 0, 0});
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  // Cleared because the routine is about to end: a later StopBurn must not try to stop it.
  corouBurn = 0;
  if (isRootPart()) {
    // The head is the body's root: switching it off would take the whole (dead) body out of the world.
    for (engine::Collider* c : node().getAll<engine::Collider>()) c->setEnabled(false);
    if (goFireEffect) goFireEffect->setActive(false);
    if (goPlasticSmeltEffect) goPlasticSmeltEffect->setActive(false);
  } else {
    node().setActive(false);
  }
}

}  // namespace Bramwick
