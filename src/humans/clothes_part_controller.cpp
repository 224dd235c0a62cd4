/*
 * Gives a piece of clothing its material, health and a texture of its own, and puts its whole set
 * on a human when a held piece touches a limb. Creation reads the catalogue and copies the sprite
 * into a private texture; wounds are later painted into that copy. Dressing itself is left to the
 * set, which the piece finds on its parent node and also tells when the piece is destroyed.
 */
#include "humans/clothes_part_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/base_body_part_controller.h"
#include "humans/base_clothes.h"
#include "humans/human_controller.h"
#include "humans/wound_painter.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using PyxenFramework::GameConfig;
using PyxenFramework::UltilsFuntion;

namespace {
// Turns local units into texture pixels when a wound is placed.
constexpr float kPixelsPerUnit = 100;
}  // namespace

void ClothesPartController::SetHealth(float value) {
  currentHealth = value;
  // One way only: raising the health again does not bring the former material back.
  if (currentHealth <= 0) materialType = MaterialType::Fabric;
}

engine::Node* ClothesPartController::GetparentControll() const {
  return clothesMgr ? &clothesMgr->node() : nullptr;
}

void ClothesPartController::OnCreate() {
  BaseObjectController::OnCreate();
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  materialType = UltilsFuntion::ParseEnum<MaterialType>(row.para2);
  currentHealth = row.Para(1, 0);
  // A piece listed without health is plain cloth from the start, whatever material its row names.
  if (currentHealth <= 0) materialType = MaterialType::Fabric;
  if (engine::Node* parent = node().parent()) clothesMgr = parent->get<BaseClothes>();
  auto* renderer = node().get<engine::SpriteRenderer>();
  // Without a sprite textureSprite stays null, and ApplyEffectToTexture then does nothing.
  if (!renderer || !renderer->sprite) return;
  const engine::Sprite& source = *renderer->sprite;
  textureSprite = UltilsFuntion::ConvertSpriteToTexture(source);
  texWidth = textureSprite->width();
  texHeight = textureSprite->height();
  // The pivot is handed over as a share of the size: (16, 8) in a 32 by 32 texture becomes (0.5,
  // 0.25).
  mSprite = engine::Sprite::create(
      textureSprite,
      {source.pivot().x / static_cast<float>(texWidth), source.pivot().y / static_cast<float>(texHeight)},
      source.pixelsPerUnit());
  // The pivot in whole pixels is the origin from which wounds are measured.
  pivotMatrixTexture = {static_cast<int>(std::lrint(mSprite->pivot().x)),
                        static_cast<int>(std::lrint(mSprite->pivot().y))};
  renderer->sprite = mSprite;
  renderer->color = engine::toColor(GameConfig::ColorOffBloom);
}

void ClothesPartController::OnDestroy() {
  BaseObjectController::OnDestroy();
  if (clothesMgr) clothesMgr->OnPieceGone();
}

void ClothesPartController::OnCollisionEnter(const engine::Collision& collision) {
  // A set lying about or already worn ignores contacts; it must be held at that moment.
  if (!clothesMgr || clothesMgr->isApplyToHuman || !clothesMgr->IsHoldingPart()) return;
  auto* limb = collision.node().get<BaseBodyPartController>();
  if (!limb) return;
  HumanController* human = limb->GetHumanControll();  // none for a creature's limb: the bug wears nothing
  if (!human || human->node().get<IgnoreApplyClothes>()) return;
  // The touched limb must be one the set has a piece for, though not necessarily this piece; the
  // whole set is then applied.
  if (!clothesMgr->HasPieceFor(limb->bodyType)) return;
  if (IsItemLocked()) return;
  clothesMgr->ApplyToHuman(*human);
}

void ClothesPartController::ApplyEffectToTexture(engine::Vec2 posTrigger, engine::Color colorEffect,
                                                 int radiusEffect, float hardness) {
  if (!textureSprite) return;
  // With the pivot at (16, 16), a point at local (0.12, -0.05) becomes an offset of (12, -5) and
  // so pixel (28, 11).
  const engine::Vec2 local = node().inverseTransformPoint(posTrigger) * kPixelsPerUnit;
  WoundPainter::Paint(*textureSprite,
                      {pivotMatrixTexture.first + static_cast<int>(std::lrint(local.x)),
                       pivotMatrixTexture.second + static_cast<int>(std::lrint(local.y))},
                      radiusEffect, colorEffect, hardness, scene().random());
}

}  // namespace Bramwick
