#include "framework/config/resource_config.h"

#include "engine/core/fault.h"

namespace PyxenFramework {

namespace {
template <class K, class V>
const V& lookup(const std::map<K, V>& table, K key) {
  auto it = table.find(key);
  if (it == table.end()) engine::fault("no resource path for {}", engine::enumName(key));
  return it->second;
}
}  // namespace

const std::string& PrefabConfig::PrefabPath(PrefabName name) {
  using P = PrefabName;
  static const std::map<P, std::string> paths = {
      {P::BaseCube, "Other/BaseCube"},
      {P::BloodEffect, "Effects/effectBlood"},
      {P::BloodGreenEffect, "Effects/effectGreenBlood"},
      {P::BloodSplash, "Effects/bloodSplash"},
      {P::TextureFreeze, "Other/freeze"},
      {P::LightningExplosion, "Effects/ElectricShock"},
      {P::BulletPistol, "Bullets/bulletPistol"},
      {P::BulletAk47, "Bullets/bulletAk47"},
      {P::BulletShotGun, "Bullets/bulletShotgun"},
      {P::BulletSniper, "Bullets/bulletSniper"},
      {P::BulletPlasma, "Bullets/bulletPlasma"},
      {P::Arrow, "Bullets/arrow"},
      {P::CrossbowArrow, "Bullets/crossbowArrow"},
      {P::BulletMinigun, "Bullets/bulletMinigun"},
      {P::Rocket, "Bullets/rocketM72"},
      {P::BulletAr15, "Bullets/bulletAr15"},
      {P::BulletPKM, "Bullets/bulletPKM"},
      {P::BulletCeilingTurret, "Bullets/bulletCeilingTurret"},
      {P::BulletNavalTurret, "Bullets/BulletNaval"},
      {P::BulletSonicGun, "Bullets/sonicWave"},
      {P::BulletGravityGun, "Bullets/bulletGravitygun"},
      {P::BloodSpark, "Effects/bloodSparkParticle"},
      {P::PlasticSpark, "Effects/plasticSparkParticle"},
      {P::MetalSpark, "Effects/metalSparkParticle"},
      {P::BrickSpark, "Effects/brickSparkParticle"},
      {P::WoodSpark, "Effects/woodSparkParticle"},
      {P::SnowSpark, "Effects/snowSparkParticle"},
      {P::PlasticSparkLoop, "Effects/plasticSparkParticleLoop"},
      {P::MetalSparkLoop, "Effects/metalSparkParticleLoop"},
      {P::BrickSparkLoop, "Effects/brickSparkParticleLoop"},
      {P::WoodSparkLoop, "Effects/woodSparkParticleLoop"},
      {P::SnowSparkLoop, "Effects/snowSparkParticleLoop"},
      {P::RocketExplosion, "Effects/RocketExplosion"},
      {P::GrenadeExplosion, "Effects/GrenadeExplosion"},
      {P::TimeBombExplosion, "Effects/TimeBombExplosion"},
      {P::LandmineExplosion, "Effects/LandmineExplosion"},
      {P::FireworkExplosion, "Effects/fireworkExplosion"},
      {P::TomahawkExplosion, "Effects/TomahawkExplosion"},
      {P::BombExplosion, "Effects/BombExplosion"},
      {P::BlastExplosion, "Effects/BlastExplosion"},
      {P::PetrolBombExplosion, "Effects/PetrolBombExplosion"},
      {P::GlassBreakEffect, "Effects/GlassBreakEffect"},
      {P::BeowulfBlastExplosion, "Effects/BeowulfBlastExplosion"},
      {P::RobotBombExplosion, "Effects/RobotBombExplosion"},
      {P::LineConnectPreview, "Other/LineConnectPreview"},
      {P::Rope, "Tools/Rope"},
      {P::WoodLath, "Tools/WoodLath"},
      {P::SteelBar, "Tools/SteelBar"},
      {P::Elastic, "Tools/Elastic"},
      {P::SpringSpiral, "Tools/Spring"},
      {P::RectangeMultilSelect, "Other/RectangeMultilSelect"},
      {P::EffectSpawnItem, "Effects/EffectSpawnItem"},
      {P::ClusterBombPart1, "Other/ClusterBombPart1"},
      {P::ClusterBombPart2, "Other/ClusterBombPart2"},
      {P::ClusterBombPart3, "Other/ClusterBombPart3"},
      {P::StoneProjectile, "Other/StoneProjectile"},
      {P::BulletJavelin, "Bullets/bulletJavalin"},
      {P::NuclearBombExplosion, "Effects/NuclearBombExplosion"},
      {P::EffectBreakCathodeLight, "Effects/CathodeBreakEffect"},
      {P::HwachaArrow, "Bullets/hwachaArrow"},
      {P::LightningBolt, "Effects/lightningBolt"},
      {P::RubberBullet, "Bullets/RubberBullet"},
      {P::LeafBreakEffect, "Effects/LeafBreakEffect"},
      {P::TreeBreakParticle, "Effects/treeBreakParticle"},
      {P::ShellsCasingAK47, "ShellsCase/ShellsCasingAK47"},
      {P::ShellsCasingAR15, "ShellsCase/ShellsCasingAR15"},
      {P::ShellsCasingPistol, "ShellsCase/ShellsCasingPistol"},
      {P::ShellsCasingPKM, "ShellsCase/ShellsCasingPKM"},
      {P::ShellsCasingShotgun, "ShellsCase/ShellsCasingShotgun"},
      {P::EffectDirectionSmoke, "Effects/DirectionalSmoke"},
      {P::BlackHole, "Other/BlackHole"},
      {P::ExplosionPetrolGas, "Effects/PetrolGasExplosion"},
      {P::BloodSplash1, "Effects/BloodSplash1"},
      {P::BloodSplash2, "Effects/BloodSplash2"},
      {P::BloodSplash3, "Effects/BloodSplash3"},
      {P::BloodSplash4, "Effects/BloodSplash4"},
      {P::WaterSplash, "Effects/waterSplash"},
      {P::AcidSplash, "Effects/acidSplash"},
      {P::LavaSplash, "Effects/lavaSplash"},
      {P::BulletSmallGun, "Bullets/bulletSmallGun"},
      {P::BulletGiantGun, "Bullets/bulletGiantGun"},
      {P::LaserBullet, "Bullets/laserBullet"},
      {P::EbombExplosion, "Effects/EBombExplosion"},
      {P::ElectricRemnant, "Effects/ElectricRemnant"},
      {P::WoolSheep, "Other/SheepWool"},
      {P::BulletAcidGun, "Bullets/acidBullet"},
      {P::AcidSmoke, "Effects/AcidSmoke"},
      {P::LockItem, "Other/LockItemPrefab"},
      {P::BulletSine, "Bullets/sineProjectile"},
      {P::BunnyExplosion, "Effects/BunnyExplosion"},
      {P::EffectHatExplosion, "Effects/BunnyHatExplosion"},
      {P::BulletCandy, "Bullets/BulletCandy"},
      {P::ChristmasBallExplosion, "Effects/ChristmasBallExplosion"},
      {P::VoidElectrict, "Effects/VoidElectrict"},
  };
  return lookup(paths, name);
}

const std::string& PrefabConfig::PrefabPath(MapName map) {
  static const std::map<MapName, std::string> paths = {{MapName::Map1, "Maps/map1"},
                                                       {MapName::Map2, "Maps/map2"},
                                                       {MapName::Map3, "Maps/map3"},
                                                       {MapName::Map4, "Maps/map4"},
                                                       {MapName::Map5, "Maps/map5"}};
  return lookup(paths, map);
}

namespace {
const std::map<ObjectID, std::string>& modTemplatePaths() {
  static const std::map<ObjectID, std::string> paths = {
      {ObjectID::TomatoMan2, "ModTemplate/templateModTomato"},
      {ObjectID::PlasticMan2, "ModTemplate/templateModPlasticMan"},
      {ObjectID::MetalMan, "ModTemplate/templateModMetalMan"},
      {ObjectID::Shotgun, "ModTemplate/templateModShotgun"}};
  return paths;
}
}  // namespace

const std::string& PrefabConfig::ModTemplatePath(ObjectID id) { return lookup(modTemplatePaths(), id); }

const std::vector<ObjectID>& PrefabConfig::ModTemplateItems() {
  static const std::vector<ObjectID> items = [] {
    std::vector<ObjectID> out;
    for (const auto& entry : modTemplatePaths()) out.push_back(entry.first);
    return out;
  }();
  return items;
}

std::string AudioConfig::dictAudioPaths(SoundID id) {
  if (!engine::isEnumMember<SoundID>(static_cast<int64_t>(id)))
    engine::fault("no sound {}", static_cast<int>(id));
  if (id == SoundID::BulletNavalExplosion) return "Sounds/bulletNavalExplosion";
  return "Sounds/" + engine::enumName(id);
}

std::string UIConfig::UIPrefabPath(UIName name) {
  if (!engine::isEnumMember<UIName>(static_cast<int64_t>(name)))
    engine::fault("no screen {}", static_cast<int>(name));
  if (name == UIName::UIScreenMobData) return "UI/UIScreenModData";
  return "UI/" + engine::enumName(name);
}

const std::pair<std::string, std::string>& SpriteConfig::SpritePaths(CurrencyType currency) {
  static const std::map<CurrencyType, std::pair<std::string, std::string>> paths = {
      {CurrencyType::Gold, {"UI/gold", ""}}};
  return lookup(paths, currency);
}

const std::pair<std::string, std::string>& SpriteConfig::SpritePaths(TeamLivingType team) {
  static const std::map<TeamLivingType, std::pair<std::string, std::string>> paths = {
      {TeamLivingType::Red, {"UI/flags", "flags_red"}},
      {TeamLivingType::Green, {"UI/flags", "flags_green"}},
      {TeamLivingType::Yellow, {"UI/flags", "flags_yellow"}}};
  return lookup(paths, team);
}

const std::string& MaterialConfig::MaterialPaths(MaterialName name) {
  static const std::map<MaterialName, std::string> paths = {{MaterialName::GrayScale, "Grayscale"}};
  return lookup(paths, name);
}

}  // namespace PyxenFramework
