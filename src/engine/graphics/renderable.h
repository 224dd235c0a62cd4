#pragma once
// The base of everything a camera draws: sprites, lines, meshes and world text. Enabled ones are listed for
// the graphics system, which culls them by their bounds and draws them sorted by sorting layer, then
// order in layer, then the order they were made in.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer;

class Renderable : public Component {
  TB_COMPONENT(Renderable, Component)
 public:
  Renderable();
  SortingLayer sortingLayer;
  /// Higher draws later, over lower, within the layer.
  int sortingOrder = 0;
  TB_FIELDS(sortingLayer, sortingOrder)

  /// The world-space box of what it draws with node matrix `m`; nothing when it draws nothing.
  virtual std::optional<Rect> worldBounds(const Affine& m) const = 0;
  /// Draws with the renderer's transform left at world-to-picture; `m` is the node's matrix.
  virtual void draw(Renderer& renderer, const Affine& worldToPicture, const Affine& m) = 0;

  /// Order of making, the last key of the sort.
  uint64_t sequence() const { return sequence_; }
  /// Every enabled renderable of every scene.
  static const std::vector<Renderable*>& enabled() { return enabled_; }

  ~Renderable() override;
  void OnEnable() final;
  void OnDisable() final;

 protected:
  /// The box of a rectangle in node space, through `m`.
  static Rect boundsThrough(const Affine& m, const Rect& local);

 private:
  static std::vector<Renderable*> enabled_;
  uint64_t sequence_;
  int32_t listIndex_ = -1;
};

}  // namespace engine
