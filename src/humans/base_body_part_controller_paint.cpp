// The limb's own texture (wounds are painted into it, never into the shared drawing), its highlight, the
// armour it wears and the parts of a custom human.
#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/config/game_config.h"
#include "framework/mods/mod_records.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/base_body_part_controller.h"
#include "humans/clothes_part_controller.h"
#include "humans/human_controller.h"
#include "humans/wound_painter.h"
#include "sandbox/highlight.h"

namespace Bramwick {

using engine::Vec2;
using PyxenFramework::GameConfig;
using PyxenFramework::UltilsFuntion;

namespace {

// Child node that holds the drawing when the limb's own node has no renderer.
constexpr const char* kMainSprite = "mainSprite";

PixelPos roundedPixel(Vec2 p) {
  return {static_cast<int>(std::lrint(p.x)), static_cast<int>(std::lrint(p.y))};
}

}  // namespace

// A renderer on the limb itself wins over the child's. The result can be null, so callers have to
// test it.
engine::SpriteRenderer* BaseBodyPartController::mainRenderer() const {
  if (auto* own = node().get<engine::SpriteRenderer>()) return own;
  if (engine::Node* main = node().find(kMainSprite)) return main->get<engine::SpriteRenderer>();
  return nullptr;
}

void BaseBodyPartController::makeTextureCopy() {
  engine::SpriteRenderer* renderer = mainRenderer();
  if (!renderer || !renderer->sprite) return;
  // Kept because the renderer is about to be given the copy.
  spriteOrigin = renderer->sprite;
  textureSprite = UltilsFuntion::ConvertSpriteToTexture(*spriteOrigin);
  texWidth = textureSprite->width();
  texHeight = textureSprite->height();
  const Vec2 pivot = spriteOrigin->pivot();
  // The pivot is in pixels while create takes a fraction of the size: 16 on a width of 64 becomes
  // 0.25. Keeping pixelsPerUnit leaves the limb as large as before.
  mSprite = engine::Sprite::create(textureSprite, {pivot.x / texWidth, pivot.y / texHeight},
                                   spriteOrigin->pixelsPerUnit());
  pivotMatrixTexture = roundedPixel(mSprite->pivot());
  renderer->sprite = mSprite;
  renderer->color = engine::toColor(GameConfig::ColorOffBloom);
}

// Built from the current mSprite, so it has to be called again whenever that changes, as
// ApplyModData does. The new highlight starts hidden.
void BaseBodyPartController::makeHighlight(float scale, float pixelsPerUnit) {
  if (goHighlight) goHighlight->destroy();
  goHighlight = nullptr;
  if (!mSprite) return;
  goHighlight = &Highlight::Make(scene(), node(), *mSprite, scale, pixelsPerUnit, 0);
  Highlight::Hide(goHighlight);
}

// ---- wounds

void BaseBodyPartController::ApplyEffectToTexture(Vec2 _posTrigger, engine::Color _colorEffect,
                                                  int radiusEffect, float hardness) {
  if (!textureSprite) return;
  const PixelPos local = roundedPixel(toLocal(_posTrigger) * kPaintPixelsPerUnit);
  // The pivot turns an offset from the node into a texture pixel: (3.6, -2.4) rounds to (4, -2),
  // and a pivot of (16, 16) makes it (20, 14). It is not clamped here, so a wound may be centred
  // outside the texture.
  const int cx = local.first + pivotMatrixTexture.first, cy = local.second + pivotMatrixTexture.second;
  WoundPainter::Paint(*textureSprite, {cx, cy}, radiusEffect, _colorEffect, hardness, scene().random());
  // The armour gets the world position, since it has to find its own pixel, and half the hardness:
  // 0.8 arrives as 0.4.
  if (armor) armor->ApplyEffectToTexture(_posTrigger, _colorEffect, radiusEffect, hardness / 2);
}

// ---- armour

void BaseBodyPartController::ApplyArmor(ClothesPartController& clothesPart, ClothesType clothesType) {
  // Trousers on the lower body have a slot of their own, so they replace other trousers and leave
  // armor alone.
  if (clothesType == ClothesType::Trousers && bodyType == BodyType::LowerBody) {
    // Compared first, so applying the piece already worn does not destroy it.
    if (lowerbodyTrousers && lowerbodyTrousers.get() != &clothesPart) lowerbodyTrousers->node().destroy();
    lowerbodyTrousers = &clothesPart;
    return;
  }
  // A full outfit takes the place of the trousers as well, so both slots are dealt with.
  if (clothesType == ClothesType::Full && lowerbodyTrousers) {
    lowerbodyTrousers->node().destroy();
    lowerbodyTrousers = nullptr;
  }
  if (armor && armor.get() != &clothesPart) armor->node().destroy();
  armor = &clothesPart;
  // A foot gives up its own collider once something is worn on it.
  if (bodyType == BodyType::Foot && defCollider2D) defCollider2D->setEnabled(false);
}

// ---- custom humans

void BaseBodyPartController::ApplyModData(const DataModPart& dataPart) {
  engine::SpritePtr decoded = UltilsFuntion::CreateSpriteFromByteArray(dataPart.textureData);
  engine::SpriteRenderer* renderer = mainRenderer();
  // Tested before any field changes, so a picture that cannot be decoded leaves the limb as it
  // was.
  if (!decoded || !renderer) return;
  // Zero or a negative scale counts as 1, which also protects the divisions below.
  const float scaleTexture = dataPart.scaleTexture > 0 ? dataPart.scaleTexture : 1;
  // Fewer pixels per unit draw the part larger: a scale of 2 turns 100 into 50 and doubles its
  // size.
  const float ppu = (mSprite ? mSprite->pixelsPerUnit() : kPaintPixelsPerUnit) / scaleTexture;
  textureSprite = decoded->texture();
  textureSprite->setFilter(engine::ImageFilter::Point);
  mSprite = engine::Sprite::create(textureSprite, dataPart.pivotSprite, ppu);
  texWidth = textureSprite->width();
  texHeight = textureSprite->height();
  pivotMatrixTexture = roundedPixel(mSprite->pivot());
  // Revival paints back the custom pixels, not the template's.
  textureOrigin = UltilsFuntion::ConvertSpriteToTexture(*mSprite);
  renderer->sprite = mSprite;
  renderer->color = engine::toColor(GameConfig::ColorOffBloom);
  makeHighlight(kPaintPixelsPerUnit / ppu, kPaintPixelsPerUnit / scaleTexture);
  // A part drawn without colliders keeps the limb's own.
  if (dataPart.colliders.empty()) return;
  for (engine::Collider* c : node().getAll<engine::Collider>()) {
    c->setEnabled(false);
    c->destroy();
  }
  // Cleared so that addCollider takes the first new shape as the default; otherwise it would keep
  // the one just destroyed.
  defCollider2D = nullptr;
  for (const DataColliderSave& shape : dataPart.colliders) addCollider(shape);
}

void BaseBodyPartController::addCollider(const DataColliderSave& shape) {
  engine::Collider* added = AddColliderFromRecord(node(), shape);
  // A record that yields no collider is passed over, and the next one that does becomes the
  // default.
  if (added && !defCollider2D) defCollider2D = added;
}

}  // namespace Bramwick
