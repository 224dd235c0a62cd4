#pragma once
// Draws the scene each frame: every enabled camera in depth order, each showing the renderables on the
// layers it sees, culled by their bounds and sorted by sorting layer, order in layer, then order of making.
// Nodes are drawn where the physics says they stand this frame (between its steps).
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene.h"

namespace engine {

class Camera;
class Renderable;
class Renderer;

class GraphicsSystem : public SceneSystem {
 public:
  GraphicsSystem(Scene& scene, Renderer& renderer) : scene_(scene), renderer_(renderer) {}

  void draw() override;
  void drawCamera(Camera& camera);

  struct Stats {
    int cameras = 0;
    int drawn = 0;
    int culled = 0;
  };
  /// What the last draw() did.
  const Stats& stats() const { return stats_; }

 private:
  struct Item {
    int layer;
    int order;
    uint64_t sequence;
    Renderable* renderable;
    Affine matrix;
  };
  Scene& scene_;
  Renderer& renderer_;
  std::vector<Camera*> cameras_;
  std::vector<Item> visible_;  // kept between frames, so that steady drawing allocates nothing
  Stats stats_;
};

}  // namespace engine
