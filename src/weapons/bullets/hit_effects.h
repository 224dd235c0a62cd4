#pragma once
// What a hit leaves where it lands: a spark that shows what was struck (blood on flesh, splinters on
// wood, sparks on steel, dust on brick, flakes on snow) with its knock, and a splash where a bullet
// crosses a liquid. Bullets, the lightning gun and the blades share the one table; the effects and
// sounds are the game context's.
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "framework/config/enums.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace Bramwick::HitEffects {

/// The struck object's material, or nothing when it is no sandbox object at all.
std::optional<PyxenFramework::MaterialType> MaterialOf(engine::Node* object);

/// What struck: a round, or a lightning bolt, which chars cloth without a mark and snow without a knock.
enum class Striker { Round, Bolt };

/// The spark (from the pool, unrotated) and sound of a hit on that material: brick dust and no sound
/// for something that is no sandbox object, nothing for the material None.
void SpawnSpark(engine::Scene& scene, std::optional<PyxenFramework::MaterialType> material, engine::Vec2 at,
                Striker striker = Striker::Round);

/// Reads the template of every spark of the table, so that no first hit on a material reads one.
void ReadSparks(engine::Scene& scene);

/// The splash of the liquid whose surface carries `tag` ("Water", "Acid", "Lava"); other tags none.
void SpawnSplash(engine::Scene& scene, const std::string& tag, engine::Vec2 at);

}  // namespace Bramwick::HitEffects
