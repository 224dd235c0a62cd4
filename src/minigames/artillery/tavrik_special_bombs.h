#pragma once
// The bombs with a behaviour of their own: the cluster that splits over its target into seven mini
// bombs, the land mine that leaves a mine on the ground, the petrol bomb that sets the ground alight, the
// robot bomb that lets a small robot walk to the target, and the time bomb that goes off a while after it
// lands. The companions (mini bombs, placed mines, robots) are bombs too, pooled by the bomb that
// releases them.
#include <string>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "minigames/artillery/tavrik_bombs.h"

namespace TopLane::AAtrox {

/// The layer mask of the ground ("Default"), which every ground ray of these bombs uses.
uint32_t TavrikGroundMask(const engine::Scene& scene);
/// Rays for the ground: from a point straight down, 10 units.
constexpr float kGroundRayLength = 10;

class TavrikClusterBomb : public TavrikBombBase {
  TB_COMPONENT(TavrikClusterBomb, TavrikBombBase)
 public:
  static constexpr int miniBombCreateSll = 7;
  engine::Ref<engine::Node> targetT;
  bool flyOverTarget = false;
  std::string miniBombsPrefabs;
  std::vector<engine::Ref<TavrikBombBase>> miniBombsPool;
  engine::Ref<engine::Node> mainSprite;
  TB_FIELDS(miniBombsPrefabs)

  void InitComponents() override;
  void OnEnable() override;
  void Throw(int _targetTo, engine::Vec2 _attackPos, engine::Vec2 _force, float _angularForce) override;
  void OnCollisionDame() override;
  void HideCompanions() override;

 private:
  engine::Routine WatchOverTarget();
  engine::Routine WatchMiniBombs();
  void Split();
};

class TavrikMiniBomb : public TavrikBombBase {
  TB_COMPONENT(TavrikMiniBomb, TavrikBombBase)
 public:
  static constexpr std::string_view kIgnoredTag = "Bloom";
  void OnContact(const engine::Collision* collision) override;
  void OnDameInTarget(const engine::Collision* collision) override;
  void EndTurn() override {}
};

class TavrikLandMine : public TavrikBombBase {
  TB_COMPONENT(TavrikLandMine, TavrikBombBase)
 public:
  /// Every mine placed in this scene, shown or waiting to be placed again.
  static inline std::vector<engine::Ref<engine::Node>> cloneLaneMinePool;
  std::string cloneMinePrefabs;
  bool createCloneLandMine = false;
  TB_FIELDS(cloneMinePrefabs)

  void InitComponents() override;
  void OnEnable() override;
  void OnCollisionDame() override;
  void OnContact(const engine::Collision* collision) override;
  void HideCompanions() override;

 private:
  void PlaceMine();
};

class TavrikLandMineClone : public TavrikBombBase {
  TB_COMPONENT(TavrikLandMineClone, TavrikBombBase)
 public:
  void OnCollisionDame() override;
  void EndTurn() override {}
};

class TavrikPetrolGas : public TavrikBombBase {
  TB_COMPONENT(TavrikPetrolGas, TavrikBombBase)
 public:
  /// A fighter whose root stands horizontally nearer than this to the impact burns.
  static constexpr float kBurnDistance = 1.4f;
  std::string firePrefabs;
  std::vector<engine::Ref<engine::Node>> firePool;
  engine::Ref<engine::Node> mainSprite;
  TB_FIELDS(firePrefabs)

  void InitComponents() override;
  void OnEnable() override;
  void OnCollisionDame() override;
  void EndTurn() override {}
  engine::Ref<engine::Node> GetFire();
  void HideCompanions() override;

 private:
  engine::Routine FireRoutine();
};

class TavrikRobotBomb : public TavrikBombBase {
  TB_COMPONENT(TavrikRobotBomb, TavrikBombBase)
 public:
  static inline std::vector<engine::Ref<engine::Node>> cloneRobotBombPool;
  std::string cloneRobotBombPrefabs;
  bool createCloneLandMine = false;
  TB_FIELDS(cloneRobotBombPrefabs)

  void InitComponents() override;
  void OnEnable() override;
  void OnCollisionDame() override;
  void OnContact(const engine::Collision* collision) override;
  void HideCompanions() override;

 private:
  bool ReleaseRobot();
};

class TavrikRobotBombClone : public TavrikBombBase {
  TB_COMPONENT(TavrikRobotBombClone, TavrikBombBase)
 public:
  static constexpr float kFuseSeconds = 2.5f;
  static constexpr float kArriveDistance = 0.1f;
  static constexpr float kStandHeight = 0.12f;
  float moveSpeed = 1.5f;
  int moveState = 0;
  engine::Ref<engine::Node> target;
  TB_FIELDS(moveSpeed)

  void OnEnable() override;
  void OnContact(const engine::Collision*) override {}

 private:
  engine::Routine Walk();
  void Explode();
};

class TavrikTimeBomb : public TavrikBombBase {
  TB_COMPONENT(TavrikTimeBomb, TavrikBombBase)
 public:
  void OnCollisionDame() override;
  void ExplodeEffect() override {}
  void OnDameInTarget(const engine::Collision*) override {}
  void EndTurn() override {}

 private:
  engine::Routine Fuse();
};

}  // namespace TopLane::AAtrox
