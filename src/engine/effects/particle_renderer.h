#pragma once
// Draws the particles of the ParticleSystem on its node, sorted among the sprites by its sorting layer
// and order: each a quad of the sprite (a plain square without one) `size` units wide, tinted by the
// particle's colour, the oldest first.
//   ParticleRenderer: {sprite: Sprites/Effects/spark, additive: true, sortingLayer: Effect}
#include "engine/graphics/renderable.h"
#include "engine/graphics/sprite.h"

namespace engine {

class ParticleSystem;

class ParticleRenderer : public Renderable {
  TB_COMPONENT(ParticleRenderer, Renderable)
 public:
  SpritePtr sprite;
  bool additive = false;  // light that adds up, for fire and flashes
  TB_FIELDS(sprite, additive)

  std::optional<Rect> worldBounds(const Affine& m) const override;
  void draw(Renderer& renderer, const Affine& worldToPicture, const Affine& m) override;

 private:
  const ParticleSystem* system() const;
  /// Half the width and height of a particle of size 1.
  Vec2 halfExtent() const;
};

}  // namespace engine
