#include "weapons/guns/bow_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::LayermaskConfig;

namespace {
// The glow of a selected bow.
constexpr engine::Color kGlow{1, 0.3372549f, 0, 1};

void setLayerBelow(Node& n, int layer) {
  n.setLayer(layer);
  for (const auto& child : n.children()) setLayerBelow(*child, layer);
}
}  // namespace

void BowController::OnCreate() {
  BaseObjectController::OnCreate();
  trPointSpawn = PyxenFramework::TransformExtension::FindTransformRecursive(node(), "pointSpawnArrow");
  animator = node().get<engine::Animator>();
  if (trPointSpawn) defEulerZPointSpawnbullet = trPointSpawn->localRotation();
  soundSpawnArrow = node().get<engine::AudioSource>();
  mainSprite = node().get<engine::SpriteRenderer>();
}

void BowController::ShowHighLight(engine::Color colorOverlay) {
  BaseObjectController::ShowHighLight(colorOverlay);
  if (mainSprite) mainSprite->color = kGlow;
}

void BowController::HideHighLight() {
  BaseObjectController::HideHighLight();
  if (mainSprite) mainSprite->color = engine::Color::white();
}

void BowController::Active() {
  if (game().IsPauseGame() || !animator) return;
  animator->play(kAttackState);
}

void BowController::OnAnimationEvent(std::string_view name) {
  if (name == kReleaseEvent) SpawnArrow();
}

void BowController::Flip() {
  BaseObjectController::Flip();
  // The mirror comes with the bow's scale; the point keeps its own turn in the drawing.
  if (trPointSpawn) trPointSpawn->setLocalRotation(defEulerZPointSpawnbullet);
}

float BowController::ReleaseAngle() const {
  return engine::angleOf((trPointSpawn ? *trPointSpawn : node()).right());
}

void BowController::SpawnArrow() {
  if (game().IsPauseGame()) return;
  const Node& from = trPointSpawn ? *trPointSpawn : node();
  // An arrow flies head first along its own y axis. It is given the bow's size without the mirror's
  // sign: a bolt scaled by a negative size on both axes is only turned half round, and would leave tail
  // first; turned a quarter from the barrel it leaves along it, toward the side the bow faces.
  const float size = std::abs(node().localScale().x);
  Node* arrow = game().SpawnEffect(arrowPrefab, from.position(), ReleaseAngle() - 90);
  if (!arrow) return;
  const auto& teams = LayermaskConfig::layerTeamHuman;
  const int layer = node().layer();
  const bool team = std::find(teams.begin(), teams.end(), layer) != teams.end();
  if (auto* bullet = arrow->get<IBullet>())
    bullet->StartMove(damage, size, team ? layer : -1, {engine::Ref<Node>(node())});
  setLayerBelow(*arrow, layer);
  if (soundSpawnArrow) soundSpawnArrow->play();
}

void CrossbowController::OnDisable() {
  BowController::OnDisable();
  tweenHoldActive.kill();
}

void CrossbowController::HoldActive() {
  if (tweenHoldActive) return;
  tweenHoldActive = scene().tweens().after(this, kHoldPeriod, [this] { Active(); }).loops(-1);
}

void CrossbowController::StopHoldActive() { tweenHoldActive.kill(); }

}  // namespace Bramwick
