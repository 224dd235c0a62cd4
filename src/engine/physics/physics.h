#pragma once
// The physics world of a scene. (Being written: bodies, colliders, joints, queries.)
namespace engine {

class Scene;
class Node;

class Physics {
 public:
  explicit Physics(Scene& scene);
  ~Physics();
  /// One physics step of `dt` seconds of game time, with its contact steps after it.
  void step(float dt);
  /// A node moved to another parent: its colliders may belong to another body now.
  void hierarchyChanged(Node& node);

 private:
  Scene& scene_;
};

}  // namespace engine
