#include "weapons/bullets/hit_effects.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/hub/game_mgr.h"
#include "framework/managers/audio_mgr.h"
#include "framework/pool/simple_pool.h"
#include "humans/body_effects.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick::HitEffects {

using PyxenFramework::MaterialType;
using PyxenFramework::PrefabName;
using PyxenFramework::SoundID;

namespace {
struct Spark {
  std::optional<PrefabName> effect;
  std::optional<SoundID> sound;
};

Spark sparkOf(std::optional<MaterialType> material) {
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
      return {PrefabName::BrickSpark, std::nullopt};
    case MaterialType::Snow:
      return {PrefabName::SnowSpark, SoundID::WallHit};
    case MaterialType::None:
      break;
  }
  return {};
}
}  // namespace

std::optional<MaterialType> MaterialOf(engine::Node* object) {
  if (!object) return std::nullopt;
  auto* general = object->get<IGeneralObject>();
  if (!general) return std::nullopt;
  return general->GetMaterialObject();
}

engine::Node* SpawnEffect(engine::Scene& scene, PrefabName name, engine::Vec2 at, float rotation) {
  const engine::Template* effect = BodyEffects::prefab(scene, name);
  if (!effect) return nullptr;
  return &PyxenFramework::SimplePool::Spawn(*effect, at, rotation);
}

void PlaySound(SoundID sound) {
  if (!PyxenFramework::GameMgr::instance) return;
  if (auto& sounds = PyxenFramework::GameMgr::instance->audioMgr) sounds->PlaySound(sound, false);
}

void SpawnSpark(engine::Scene& scene, std::optional<MaterialType> material, engine::Vec2 at) {
  const Spark spark = sparkOf(material);
  if (spark.effect) SpawnEffect(scene, *spark.effect, at);
  if (spark.sound) PlaySound(*spark.sound);
}

void SpawnSplash(engine::Scene& scene, const std::string& tag, engine::Vec2 at) {
  if (tag == "Water") {
    SpawnEffect(scene, PrefabName::WaterSplash, at);
  } else if (tag == "Acid") {
    SpawnEffect(scene, PrefabName::AcidSplash, at);
  } else if (tag == "Lava") {
    SpawnEffect(scene, PrefabName::LavaSplash, at);
  }
}

}  // namespace Bramwick::HitEffects
