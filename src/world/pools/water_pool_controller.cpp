/*
 * Drives the height and visibility of a pool through its parent node, and answers whatever enters
 * the pool's trigger. Item clicks and slider changes arrive as events and act on the holder;
 * keepSurfaceDrawn then corrects the surface for the new scale. OnTriggerEnter is shared by the
 * three liquids, which differ only in splashEffect and ActOn.
 */
#include "world/pools/water_pool_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/config/resource_config.h"
#include "framework/events/game_events.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "humans/base_body_part_controller.h"
#include "sandbox/game_context.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

using engine::Collider;
using engine::Node;
using PyxenFramework::ObjectID;
using PyxenFramework::TransformExtension;

namespace {
/// The tag a pool of the chosen liquid bears; empty for an item that is no liquid.
const char* tagOf(ObjectID id) {
  switch (id) {
    case ObjectID::LevelWater:
      return "Water";
    case ObjectID::LevelAcid:
      return "Acid";
    case ObjectID::LevelLava:
      return "Lava";
    default:
      return "";
  }
}

/// An interface on the entering collider's node, else on the node of the body it belongs to.
template <class T>
T* onEntering(Collider& other) {
  if (T* found = other.node().get<T>()) return found;
  // A collider on a child node may lack the interface that its body's node bears; a collider
  // without a body ends the search with null.
  if (engine::Rigidbody* body = other.attachedRigidbody()) return body->node().get<T>();
  return nullptr;
}

/// The surface drawing, a direct child of the pool, kept at its own height.
constexpr const char* kSurface = "surface";
}  // namespace

void WaterPoolController::OnCreate() {
  trSurfacePoint = TransformExtension::FindTransformRecursive(node(), "pointSurface");
  // Subscribing at creation rather than on enable matters: the pool sits under the holder it
  // hides, and must still hear the click that shows it again.
  PyxenFramework::GameEvents& events = GameContext::of(node()).events();
  events.onClickItem.subscribe(this, [this](ObjectID id) { OnClickItem(id); });
  events.onChangeLevelLiquid.subscribe(this, [this](float level) { ChangeLevelLiquid(level); });
}

void WaterPoolController::OnStart() {
  if (Node* level = holder()) level->setActive(false);
}

void WaterPoolController::OnEnable() {
  // A pool is empty each time it is shown, until the slider next reports a level.
  if (Node* level = holder()) TransformExtension::ChangeLocalScale(*level, NAN, 0);
  keepSurfaceDrawn();
}

void WaterPoolController::OnClickItem(ObjectID id) {
  currentIdItem = id;
  const std::string wanted = tagOf(id);
  Node* level = holder();
  // An item that is no liquid leaves the pools as they are, so the one shown stays while other
  // items are picked.
  if (wanted.empty() || !level) return;
  // Every pool hears the same click and compares its own tag: on LevelAcid the pool tagged "Acid"
  // shows and those tagged "Water" or "Lava" hide.
  level->setActive(node().tag() == wanted);
}

void WaterPoolController::ChangeLevelLiquid(float level) {
  Node* h = holder();
  // The slider's event reaches all pools, but a hidden one ignores it.
  if (!h || !h->activeSelf()) return;
  TransformExtension::ChangeLocalScale(*h, NAN, level);
  keepSurfaceDrawn();
}

void WaterPoolController::keepSurfaceDrawn() {
  Node* surface = node().find(kSurface);
  Node* h = holder();
  if (!surface || !h) return;
  const float level = h->localScale().y;
  // At level 0 the holder is flattened and no local scale could bring the surface back to height
  // 1, so it is hidden. Above 0 its world height is set to 1 again, undoing the stretch: under a
  // holder at 4 that takes a quarter of the scale.
  surface->setActive(level > 0);
  if (level > 0) TransformExtension::ChangeWorldScale(*surface, NAN, 1);
}

void WaterPoolController::OnTriggerEnter(Collider& other) {
  // The splash comes first, while the collider is as it entered; ActOn may kill or destroy its
  // owner.
  splash(other);
  ActOn(other);
}

void WaterPoolController::splash(Collider& other) {
  if (!trSurfacePoint) return;
  const engine::Vec2 at = other.closestPoint(other.node().position());
  const float surfaceY = trSurfacePoint->position().y;
  // Only an entry near the surface line splashes: with the surface at 2, a point at 2.2 does,
  // while one at 1.5, well below, does not.
  if (std::abs(at.y - surfaceY) >= kSplashReach) return;
  auto* templates = scene().service<engine::Templates>();
  if (!templates) return;
  const engine::Template& effect = templates->load(PyxenFramework::PrefabConfig::PrefabPath(splashEffect()));
  // The effect takes its x from what fell in but its y from the surface, so it sits on the line.
  PyxenFramework::SimplePool::Spawn(effect, {at.x, surfaceY}, 0);
}

void WaterPoolController::ActOn(Collider& other) {
  if (auto* item = onEntering<IGeneralObject>(other)) item->StopBurn();
}

void AcidPoolController::ActOn(Collider& other) {
  // The three lookups are independent, so something that bears several of these interfaces gets
  // each effect.
  if (auto* life = onEntering<ILiveObject>(other)) life->Dead();
  if (auto* limb = onEntering<BaseBodyPartController>(other)) limb->InjectAcid(other.node().position());
  if (auto* item = onEntering<IGeneralObject>(other)) item->StopBurn();
}

void LavaPoolController::ActOn(Collider& other) {
  // A limb burns instead of taking the lava's damage; the damage is for what is no limb. Catching
  // fire as a general object applies in either case.
  if (auto* limb = onEntering<BaseBodyPartController>(other)) {
    limb->StartBurn(nullptr);
  } else if (auto* target = onEntering<IDamage>(other)) {
    target->TakeDamage(kLavaDamage, other.node().position(), PyxenFramework::SourceTakeDamage::Trigger);
  }
  if (auto* item = onEntering<IGeneralObject>(other)) item->StartBurn();
}

}  // namespace Bramwick
