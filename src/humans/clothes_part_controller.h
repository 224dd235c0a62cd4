#pragma once
// One piece of a set of clothes: a loose, draggable item until its set snaps onto a human; then the
// armour of one limb, with health of its own that takes the limb's damage until it is worn out, and a
// private texture that shows the limb's wounds.
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class BaseClothes;

class ClothesPartController : public BaseObjectController {
  TB_COMPONENT(ClothesPartController, BaseObjectController)
 public:
  MaterialType materialType = MaterialType::Fabric;
  engine::Ref<BaseClothes> clothesMgr;
  engine::TexturePtr textureSprite;
  engine::SpritePtr mSprite;
  std::pair<int, int> pivotMatrixTexture{0, 0};
  int texWidth = 0, texHeight = 0;
  float currentHealth = 0;

  float Health() const { return currentHealth; }
  /// Worn out at 0 or less: the piece is cloth from then on.
  void SetHealth(float value);
  bool IsHolding() const { return isHolding; }
  /// The set's node: deleting one piece deletes the whole set.
  engine::Node* GetparentControll() const;

  void OnCreate() override;
  void OnDestroy() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  MaterialType GetMaterialObject() override { return materialType; }
  /// Paints a wound of `radiusEffect` pixels around a world point into the piece's texture.
  virtual void ApplyEffectToTexture(engine::Vec2 posTrigger, engine::Color colorEffect, int radiusEffect,
                                    float hardness);
};

}  // namespace Bramwick
