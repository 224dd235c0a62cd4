#pragma once
// The artillery game's bombs and the launcher that holds and throws them. Every bomb derives from
// TavrikBombBase: thrown from a fighter's hand with its collider off for its first 2 units, it blasts one
// body part of the target team at its first contact, shows its effect, turns the camera and ends the turn.
// Each kind has one live instance, shared by both sides and hidden between throws.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/routine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace TopLane::AAtrox {

class TavrikBombBase : public engine::Component {
  TB_COMPONENT(TavrikBombBase, engine::Component)
 public:
  /// Units the bomb flies from the hand before its collider is switched on.
  static constexpr float kColliderDelayDistance = 2;

  int dameExplode = 10;
  float explodeRadius = 1;
  /// Speed given to the body part the blast hits (units a second).
  float forceContact = 5;
  bool dameInFirstTime = false;
  int targetTo = 1;
  engine::Ref<engine::Rigidbody> rb2;
  engine::Ref<engine::Collider> cl2;
  /// The explosion's template; its one instance sits at the scene's top, hidden until a blast.
  std::string explosionPrefab;
  engine::Ref<engine::Node> explosionPool;
  engine::Vec2 startPos;
  TB_FIELDS(dameExplode, explodeRadius, forceContact, targetTo, explosionPrefab)

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override { OnContact(&collision); }

  virtual void InitComponents();
  virtual void Throw(int _targetTo, engine::Vec2 _attackPos, engine::Vec2 _force, float _angularForce);
  virtual void OnCollisionDame();
  virtual void ExplodeEffect();
  /// The contact is null when nothing was touched (a split in the air, a robot's blast, leaving the map).
  virtual void OnDameInTarget(const engine::Collision* collision);
  virtual void EndTurn();
  /// The contact-begins step; null when the bomb left the map's bounds, which ends it as a contact does.
  virtual void OnContact(const engine::Collision* collision);

  /// Hides what this bomb left in the world (mini bombs, mines, robots, fires): a new match starts clean.
  virtual void HideCompanions() {}

  void SetTargetTo(int _targetTo) { targetTo = _targetTo; }
  void Hide() { node().setActive(false); }

 protected:
  engine::Routine ActiveColliderAuto();
  /// The base's contact step, for kinds that run it only in some cases.
  void BaseContact(const engine::Collision* collision);
  /// Whether the touched object is a fighter's body part.
  static bool TouchedBodyPart(const engine::Collision* collision);

 private:
  bool watchBounds_ = false;
};

/// The plain grenade: the base's blast, then it hides and bangs.
class TavrikBombs : public TavrikBombBase {
  TB_COMPONENT(TavrikBombs, TavrikBombBase)
 public:
  void OnCollisionDame() override;
};

/// The E-bomb: the same, with its crackle.
class TavrikEBomb : public TavrikBombBase {
  TB_COMPONENT(TavrikEBomb, TavrikBombBase)
 public:
  void OnCollisionDame() override;
};

/// Hides its object `seconds` of game time after each activation: the blasts, fires and hit effects.
class TavrikAutoHide : public engine::Component {
  TB_COMPONENT(TavrikAutoHide, engine::Component)
 public:
  float seconds = 1;
  TB_FIELDS(seconds)
  void OnEnable() override;
};

/// The launcher: the bomb catalogue (templates, icons, the size a fighter holds each at), one live
/// instance per kind, both sides' slots, the aiming dots and the throw.
class TavrikFireBulletManager : public engine::Component {
  TB_COMPONENT(TavrikFireBulletManager, engine::Component)
 public:
  static inline engine::Ref<TavrikFireBulletManager> instance;
  /// Where the dots wait while nobody aims.
  static constexpr engine::Vec2 kHiddenDots{0, -50};

  float timeStamp = 0;
  /// Seconds of flight between two dots.
  float dotSpacing = 0.08f;
  /// Launch speed at full pull (units a second).
  float attackForce = 11;
  float firstDotSize = 1;
  engine::Vec2 pos;
  std::vector<engine::Ref<engine::Node>> dots;
  std::vector<int> playerSlot{0, 1, 2, 3};
  std::vector<int> enemySlot;
  std::vector<engine::SpritePtr> bombIcon;
  std::vector<float> bombsSize;
  std::vector<std::string> bombsPrefabs;
  std::vector<engine::Ref<engine::Node>> bombsPool;
  int playerBombInPool = 0;
  int enemyBombInPool = 0;
  TB_FIELDS(dotSpacing, attackForce, firstDotSize, bombsPrefabs)

  void OnCreate() override;

  void SetBulletPlayer(int _itemSlot);
  void SetBulletEnemy(int _itemSlot);
  engine::SpritePtr GetPlayerBulletIcon(int _itemPosition) const;
  engine::SpritePtr GetEnemyBulletIcon(int _itemPosition) const;
  void PickEnemyBullet();
  void UpdateDots(engine::Vec2 _startPos, engine::Vec2 _direction);
  void HideDots();
  void ThrowBomb(engine::Vec2 _startPos, engine::Vec2 _direction, bool _useDirectionAsForce);
  /// Every bomb and everything it left hidden, and the dots away: the ground is clean for a new match.
  void ResetBombs();
};

}  // namespace TopLane::AAtrox
