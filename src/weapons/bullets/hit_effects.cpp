/*
 * Turns a struck material and the kind of striker into a spark and a sound. SpawnSpark and
 * ReadSparks both ask sparkOf, so a new row in that table is loaded ahead without a second list to
 * keep. MaterialOf supplies the material, and SpawnSplash works apart from the table, from a
 * surface's tag.
 */
#include "weapons/bullets/hit_effects.h"

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sandbox/game_context.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick::HitEffects {

using PyxenFramework::MaterialType;
using PyxenFramework::PrefabName;
using PyxenFramework::SoundID;

namespace {
// Either half may be empty, and SpawnSpark then leaves that half out.
struct Spark {
  std::optional<PrefabName> effect;
  std::optional<SoundID> sound;
};

Spark sparkOf(std::optional<MaterialType> material, Striker striker) {
  // No material at all is not the same as MaterialType::None: the first gives brick dust, the
  // second falls out of the switch to an empty spark.
  if (!material) return {PrefabName::BrickSpark, std::nullopt};
  switch (*material) {
    case MaterialType::Meat:
      return {PrefabName::BloodSpark, std::nullopt};
    case MaterialType::Plastic:
      return {PrefabName::PlasticSpark, std::nullopt};
    case MaterialType::Wood:
      return {PrefabName::WoodSpark, SoundID::WallHit};
    case MaterialType::Metal:
      return {PrefabName::MetalSpark, SoundID::SteelHit};
    case MaterialType::Concrete:
      return {PrefabName::BrickSpark, SoundID::WallHit};
    case MaterialType::Fabric:
      if (striker == Striker::Bolt) return {};
      return {PrefabName::BrickSpark, std::nullopt};
    case MaterialType::Snow:
      if (striker == Striker::Bolt) return {PrefabName::SnowSpark, std::nullopt};
      return {PrefabName::SnowSpark, SoundID::WallHit};
    case MaterialType::None:
      break;
  }
  return {};
}
}  // namespace

std::optional<MaterialType> MaterialOf(engine::Node* object) {
  // A null node and a node without IGeneralObject give the same empty answer, so a caller may pass
  // on a node it has not tested.
  if (!object) return std::nullopt;
  auto* general = object->get<IGeneralObject>();
  if (!general) return std::nullopt;
  return general->GetMaterialObject();
}

void SpawnSpark(engine::Scene& scene, std::optional<MaterialType> material, engine::Vec2 at,
                Striker striker) {
  const Spark spark = sparkOf(material, striker);
  GameContext& game = GameContext::of(scene);
  if (spark.effect) game.SpawnEffect(*spark.effect, at);
  if (spark.sound) game.PlaySound(*spark.sound);
}

void ReadSparks(engine::Scene& scene) {
  GameContext& game = GameContext::of(scene);
  // The empty material comes first because enumValues does not hold it, yet sparkOf has a spark
  // for it.
  std::vector<std::optional<MaterialType>> struck{std::nullopt};
  for (MaterialType material : engine::enumValues<MaterialType>()) struck.emplace_back(material);
  for (const auto& material : struck)
    for (Striker striker : {Striker::Round, Striker::Bolt})
      if (const Spark spark = sparkOf(material, striker); spark.effect) game.GetPrefab(*spark.effect);
}

void SpawnSplash(engine::Scene& scene, const std::string& tag, engine::Vec2 at) {
  GameContext& game = GameContext::of(scene);
  // The match is exact, capitals included; a surface with another tag is passed without an effect.
  if (tag == "Water") {
    game.SpawnEffect(PrefabName::WaterSplash, at);
  } else if (tag == "Acid") {
    game.SpawnEffect(PrefabName::AcidSplash, at);
  } else if (tag == "Lava") {
    game.SpawnEffect(PrefabName::LavaSplash, at);
  }
}

}  // namespace Bramwick::HitEffects
