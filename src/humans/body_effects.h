#pragma once
// The effects bodies leave behind: blood drops stuck to a limb and pooled splashes on the world. Every
// limb kind and the bug spawn them through these, so a stain looks and fades the same wherever it came
// from. Without the template service (a bare test scene) nothing is spawned.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/motion/tween.h"
#include "framework/config/enums.h"

namespace engine {
class Node;
class Scene;
class SpriteRenderer;
class Template;
}  // namespace engine

namespace Bramwick {

namespace BodyEffects {

/// Blood drops a limb keeps at most; once there, the next bleed moves one of them.
constexpr size_t kMaxDrops = 3;
/// A splash turns by a whole number of degrees in [0, 360) and scales by a factor in this range.
constexpr float kSplashMinScale = 0.6f, kSplashMaxScale = 1;

/// The template of a non-catalogue object, or null when the scene has no templates.
const engine::Template* prefab(engine::Scene& scene, PyxenFramework::PrefabName name);

/// Reads the templates (and so the drawings) of what a bleeding limb leaves: its drops of `drop` and,
/// with `splashes`, the four splashes. A limb does it when it is made, so that no first wound parses a
/// template in the middle of a fight.
void ReadBleeding(engine::Scene& scene, PyxenFramework::PrefabName drop, bool splashes);

/// A blood splash from the pool at a world point: one of the four at random, turned and scaled.
void SpawnBloodSplash(engine::Scene& scene, engine::Vec2 point);

/// A drop of `kind` at a point in `limb`'s local space: a new child while there are fewer than
/// kMaxDrops in `drops`, else one of them moved there. `pooled` takes the drop from the pool.
void PlaceDrop(engine::Node& limb, std::vector<engine::Ref<engine::Node>>& drops, engine::Vec2 localPoint,
               PyxenFramework::PrefabName kind, bool pooled);

/// Plays a short sound through the nearest sound source at or above the node; silent without one.
void PlaySound(engine::Node& node, const char* clipPath);

/// Shows or hides every drop that still exists.
void ShowDrops(const std::vector<engine::Ref<engine::Node>>& drops, bool show);

/// Fades a drawing's colour to `to` over `seconds`: a tween of `owner` aimed at the drawing, so that
/// killing the drawing's tweens stops it, and that does nothing once the drawing is gone.
engine::Tween FadeColour(const engine::Object* owner, engine::SpriteRenderer& sprite, engine::Color to,
                         float seconds);

}  // namespace BodyEffects

}  // namespace Bramwick
