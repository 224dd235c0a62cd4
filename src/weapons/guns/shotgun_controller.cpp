/*
 * Fires a fan of pellets per shot and can turn into a custom gun from a mod record. SetParasObject
 * looks up the saved mod name, and ApplyMobData overwrites the count, damage, timing, drawing,
 * shape and points. That has to come after OnCreate, which would put the catalogue's pellet count
 * back. GetParasObject saves the name kept in modName_, so the same record can be looked up at the
 * next load.
 */
#include "weapons/guns/shotgun_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/mods/mod_records.h"
#include "framework/utils/extensions.h"
#include "framework/utils/ultils_funtion.h"
#include "sandbox/game_context.h"
#include "sandbox/highlight.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;

namespace {
constexpr float kModPixelsPerUnit = 100;
}  // namespace

void ShotgunController::OnCreate() {
  TwoHandGunController::OnCreate();
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  maxBulletPerShot = row.ParaInt(3, maxBulletPerShot);
  // The first pellet's angle off the barrel, to be worked out again whenever the count changes.
  // With 4 pellets 10 degrees apart it is -20, and they leave at -20, -10, 0 and 10.
  startMarkAngleBullet = static_cast<float>(maxBulletPerShot) * angleBetween2Bullet * -0.5f;
}

void ShotgunController::SpawnBullet() {
  if (IsPaused()) return;
  PlayMuzzle(false);
  // Only a team's layer lets the pellets by, held or not: a holder of no team stands on a layer of its
  // own, which the fan may strike. The shot makes no sound of its own.
  const auto& teams = PyxenFramework::LayermaskConfig::layerTeamHuman;
  const bool teamLayer = std::find(teams.begin(), teams.end(), node().layer()) != teams.end();
  const int exclude = teamLayer ? node().layer() : -1;
  // bulletSpawnTemp ends up with the last pellet alone. The whole fan shares one recoil and one
  // casing.
  for (int i = 0; i < maxBulletPerShot; ++i)
    bulletSpawnTemp = Fire(startMarkAngleBullet + angleBetween2Bullet * static_cast<float>(i), exclude);
  Recoil();
  EjectCasing();
  lastTimeAttack = Now();
}

// ---- custom guns

std::optional<std::vector<ParaValue>> ShotgunController::GetParasObject() {
  if (modName_.empty()) return TwoHandGunController::GetParasObject();
  return std::vector<ParaValue>{modName_};
}

void ShotgunController::SetParasObject(const std::vector<std::string>& paras,
                                       const PyxenFramework::ModelObjectData* dataObject) {
  TwoHandGunController::SetParasObject(paras, dataObject);
  if (paras.empty()) return;
  if (auto mod = game().catalogue().FindMobFile(paras.front(), objectID)) ApplyMobData(mod);
}

void ShotgunController::ApplyMobData(const std::shared_ptr<DataMobFile>& dataMob) {
  // A null record and one of another kind both give null here, and the gun stays as it was.
  const auto* gun = dynamic_cast<const DataMobShotGun*>(dataMob.get());
  if (!gun) return;
  modName_ = gun->itemName;
  auto* renderer = node().get<engine::SpriteRenderer>();
  const engine::SpritePtr decoded =
      PyxenFramework::UltilsFuntion::CreateSpriteFromByteArray(gun->textureData);
  // The scale is a divisor below, so it must be above 0; a scale of 2 gives 50 pixels per unit and
  // a picture twice as large as at 1. If the check fails the old drawing stays, but the rest of
  // the record still applies.
  if (renderer && decoded && gun->scaleTexture > 0) {
    renderer->sprite = PyxenFramework::UltilsFuntion::CreateSpriteFromTexture(
        decoded->texture(), kModPixelsPerUnit / gun->scaleTexture);
    // The highlight is made from the renderer's drawing, so it is rebuilt once the sprite has
    // changed, then hidden.
    if (Node* old = node().find(Highlight::kName)) old->destroy();
    goHighlight = &CreateHighLightSprite(*renderer);
    HideHighLight();
  }
  maxBulletPerShot = gun->maxBulletPerShot;
  startMarkAngleBullet = static_cast<float>(maxBulletPerShot) * angleBetween2Bullet * -0.5f;
  damage = gun->damageBullet;
  delaySpawnBullet = gun->fireRate;
  isSpawnShellBullet = gun->isShellBullet;
  isMuzzleFlash = gun->isMuzzleFlash;
  if (!gun->colliders.empty()) {
    // The record's shape replaces the template's whole shape, the pieces on its children included:
    // nothing of the old outline may stay behind the new drawing.
    for (engine::Collider* c : node().getAllInChildren<engine::Collider>(true)) {
      // A collider that hangs under the gun but belongs to another body is left alone.
      if (c->node().getInParent<engine::Rigidbody>() != mRigidbody2D.get()) continue;
      c->setEnabled(false);
      c->destroy();
    }
    for (const DataColliderSave& shape : gun->colliders) addCollider(shape);
  }
  if (Node* muzzle = PyxenFramework::TransformExtension::FindTransformRecursive(node(), kMuzzleParticle))
    muzzle->setLocalPosition(gun->muzzlePos);
  if (trPointSpawnBullet) trPointSpawnBullet->setLocalPosition(gun->bulletPos);
  if (trPointSpawnShells) trPointSpawnShells->setLocalPosition(gun->shellPos);
}

void ShotgunController::addCollider(const DataColliderSave& shape) { AddColliderFromRecord(node(), shape); }

}  // namespace Bramwick
