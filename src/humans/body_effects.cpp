/*
 * Spawns and places blood, plays sounds and fades colours for the bodies, as free functions that
 * keep no state of their own. The caller owns the list of drops and passes it in; templates come
 * through prefab, whose null result makes the spawning functions return without effect.
 */
#include "humans/body_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/config/resource_config.h"
#include "framework/pool/simple_pool.h"

namespace Bramwick::BodyEffects {

using PyxenFramework::PrefabName;
using PyxenFramework::SimplePool;

namespace {
constexpr PrefabName kSplashes[] = {PrefabName::BloodSplash1, PrefabName::BloodSplash2,
                                    PrefabName::BloodSplash3, PrefabName::BloodSplash4};
constexpr int kFullTurn = 360;
}  // namespace

const engine::Template* prefab(engine::Scene& scene, PrefabName name) {
  engine::Templates* templates = scene.service<engine::Templates>();
  if (!templates) return nullptr;
  return &templates->load(PyxenFramework::PrefabConfig::PrefabPath(name));
}

void ReadBleeding(engine::Scene& scene, PyxenFramework::PrefabName drop, bool splashes) {
  prefab(scene, drop);
  if (splashes)
    for (PrefabName splash : kSplashes) prefab(scene, splash);
}

void SpawnBloodSplash(engine::Scene& scene, engine::Vec2 point) {
  // The upper bound is exclusive, so 0 to 3 are drawn; it must match the number of entries in
  // kSplashes.
  const engine::Template* splash = prefab(scene, kSplashes[scene.random().rangeInt(0, 4)]);
  if (!splash) return;
  const float turn = static_cast<float>(scene.random().rangeInt(0, kFullTurn));
  engine::Node& stain = SimplePool::Spawn(*splash, point, turn);
  const float s = scene.random().range(kSplashMinScale, kSplashMaxScale);
  stain.setLocalScale({s, s});
}

void PlaceDrop(engine::Node& limb, std::vector<engine::Ref<engine::Node>>& drops, engine::Vec2 localPoint,
               PrefabName kind, bool pooled) {
  // Dead references go first, so that they don't count towards the maximum and the random pick
  // below can be dereferenced.
  std::erase_if(drops, [](const engine::Ref<engine::Node>& d) { return !d; });
  engine::Scene& scene = limb.scene();
  if (drops.size() >= kMaxDrops) {
    engine::Node& moved =
        *drops[static_cast<size_t>(scene.random().rangeInt(0, static_cast<int>(kMaxDrops)))];
    moved.setLocalPosition(localPoint);
    // Repeats shift the odds: with A, B, C in the list, moving B leaves A, B, C, B, and B is then
    // picked half the time.
    if (pooled) drops.push_back(&moved);  // the bug's list keeps every placing; the objects stay three
    return;
  }
  const engine::Template* drop = prefab(scene, kind);
  if (!drop) return;
  engine::Node* made = nullptr;
  if (pooled) {
    made = &SimplePool::Spawn(*drop, limb.position(), 0);
    made->setParent(&limb, true);
  } else {
    // A template was found, so the service exists and needs no second check.
    made = &scene.service<engine::Templates>()->instantiate(*drop, {&limb, {}, {}, {}});
  }
  // Set after parenting, since both values are relative to the limb; a pooled drop was spawned at
  // the limb's world position with no turn.
  made->setLocalRotation(0);
  made->setLocalPosition(localPoint);
  drops.push_back(made);
}

void PlaySound(engine::Node& node, const char* clipPath) {
  if (auto* source = node.getInParent<engine::AudioSource>()) source->playOneShot(clipPath);
}

void ShowDrops(const std::vector<engine::Ref<engine::Node>>& drops, bool show) {
  for (const auto& d : drops)
    if (d) d->setActive(show);
}

engine::Tween FadeColour(const engine::Object* owner, engine::SpriteRenderer& sprite, engine::Color to,
                         float seconds) {
  // The callbacks hold a Ref, not the sprite's address, because the sprite can be destroyed while
  // the tween still runs.
  engine::Ref<engine::SpriteRenderer> keep = &sprite;
  return sprite.scene()
      .tweens()
      .color(
          owner, [keep] { return keep ? keep->color : engine::Color{}; },
          [keep](engine::Color c) {
            if (keep) keep->color = c;
          },
          to, seconds)
      .target(&sprite);
}

}  // namespace Bramwick::BodyEffects
