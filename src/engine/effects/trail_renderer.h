#pragma once
// A ribbon behind a moving node (a bullet, a blade's swing): the node leaves a point each time it has
// moved `minVertexDistance`, each point lives `time` seconds of game time, and the ribbon narrows and
// changes colour from its head (0) to its tail (1) by the point's age.
#include <vector>

#include "engine/effects/curve.h"
#include "engine/graphics/renderable.h"

namespace engine {

class TrailRenderer : public Renderable {
  TB_COMPONENT(TrailRenderer, Renderable)
 public:
  float time = 0.25f;               // seconds a point lives
  float width = 0.05f;              // units
  Curve widthOverTrail;             // times width, head to tail
  Gradient colorOverTrail;          // head to tail
  float minVertexDistance = 0.05f;  // units
  bool emitting = true;
  int maxPoints = 64;  // the oldest point goes first when the trail holds this many

  TB_FIELDS(time, width, widthOverTrail, colorOverTrail, minVertexDistance, emitting, maxPoints)

  struct Point {
    Vec2 position;  // world
    float age = 0;  // seconds
  };
  /// One edge pair of the ribbon, for a triangle strip.
  struct EdgeVertex {
    Vec2 left, right;
    Color color;
  };

  /// Forgets every point, as when a pooled bullet is fired again from elsewhere.
  void clear() { points_.clear(); }
  /// The points left so far, oldest first; the node's own position follows them while it emits.
  const std::vector<Point>& points() const { return points_; }

  /// Ages the points by `dt` seconds, drops those older than `time` and adds the node's position when it
  /// has moved far enough. The effects system calls it once a frame with the frame's game time.
  void update(float dt);
  /// The ribbon from tail to head, two vertices per point, ending at `head` (where the node is drawn)
  /// while it emits; empty below two points.
  void buildStrip(std::vector<EdgeVertex>& out, Vec2 head) const;
  void buildStrip(std::vector<EdgeVertex>& out) const;

  std::optional<Rect> worldBounds(const Affine& m) const override;
  /// Draws the ribbon as a strip of triangles.
  void draw(Renderer& renderer, const Affine& worldToPicture, const Affine& m) override;

  void OnCreate() override;

 private:
  std::vector<Point> points_;
  uint32_t epoch_ = 0;  // the epoch of the last update: a new one means the trail was off meanwhile
};

/// Starts every trail at or below `root` afresh where its node stands. For a node put somewhere by hand,
/// as a sheet of items is laid out or a scene rearranged while the game is paused: that move is no motion
/// to draw, and while paused the points it left behind would never age away.
void restartTrails(Node& root);

}  // namespace engine
