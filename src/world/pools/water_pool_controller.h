#pragma once
// The liquid pools: water, acid and lava across the bottom of a map. Each sits on a child of its level
// holder, whose vertical scale is the liquid's level; choosing a liquid in the item bar shows its pool
// and hides the others, and the level slider raises the one shown. What falls in splashes where it
// meets the surface, and then each liquid does what it does: water puts fire out, acid kills and eats
// limbs, lava sets things alight and destroys what cannot burn.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/config/enums.h"

namespace engine {
class Collider;
}

namespace Bramwick {

class WaterPoolController : public engine::Component {
  TB_COMPONENT(WaterPoolController, engine::Component)
 public:
  /// Units from the surface within which something entering makes a splash.
  static constexpr float kSplashReach = 0.3f;

  /// "pointSurface", a point on the surface line.
  engine::Ref<engine::Node> trSurfacePoint;
  PyxenFramework::ObjectID currentIdItem = PyxenFramework::ObjectID::None;

  /// Listens to the item bar and the level slider for as long as it exists.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override {}
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void OnClickItem(PyxenFramework::ObjectID id);
  void ChangeLevelLiquid(float level);

 protected:
  /// The splash of this liquid, and what it does to what entered.
  virtual PyxenFramework::PrefabName splashEffect() const { return PyxenFramework::PrefabName::WaterSplash; }
  virtual void ActOn(engine::Collider& other);
  void splash(engine::Collider& other);

 private:
  /// The level holder: what is shown, hidden and scaled.
  engine::Node* holder() const { return node().parent(); }
  /// The surface drawing keeps its own height whatever the level.
  void keepSurfaceDrawn();
};

class AcidPoolController : public WaterPoolController {
  TB_COMPONENT(AcidPoolController, WaterPoolController)
 protected:
  PyxenFramework::PrefabName splashEffect() const override { return PyxenFramework::PrefabName::AcidSplash; }
  void ActOn(engine::Collider& other) override;
};

class LavaPoolController : public WaterPoolController {
  TB_COMPONENT(LavaPoolController, WaterPoolController)
 public:
  /// What lava does to a damageable thing that is not a limb: enough to end anything.
  static constexpr float kLavaDamage = 50000;

 protected:
  PyxenFramework::PrefabName splashEffect() const override { return PyxenFramework::PrefabName::LavaSplash; }
  void ActOn(engine::Collider& other) override;
};

}  // namespace Bramwick
