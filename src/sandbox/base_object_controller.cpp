/*
 * Gives sandbox items their shared behaviour around one rigid body: finger hold and drag, being
 * carried by a human, pinning, scaling, gravity and auto aim. OnCreate records the reference mass,
 * layer and scale, and later operations compute from those values or return to them. The flags
 * isHumanHolding and isOffGravity tell Resize and ChangeGravity when to leave the body's mass or
 * gravity alone. Auto aim is a repeating tween that picks a target and turns the body between
 * picks, while a joint holds the item in place.
 */
#include "sandbox/base_object_controller.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/extensions.h"
#include "framework/utils/ultils_funtion.h"
#include "sandbox/game_context.h"
#include "sandbox/highlight.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::GameConfig;
using PyxenFramework::TransformExtension;
using PyxenFramework::UltilsFuntion;

namespace {

constexpr const char* kMainSprite = "mainSprite";
constexpr const char* kHandHold = "pointHandHold";
constexpr int kHighlightOrder = 50;
constexpr float kHighlightPixelsPerUnit = 100;
// As a plain distance this is 0.00001, so a single channel at 254/255 (squared distance about
// 0.000015) already counts as tinted.
constexpr float kWhiteTolerance = 1e-10f;  // squared colour distance under which a colour counts as white

bool isWhite(engine::Color c) {
  const float dr = c.r - 1, dg = c.g - 1, db = c.b - 1, da = c.a - 1;
  return dr * dr + dg * dg + db * db + da * da < kWhiteTolerance;
}

bool untagged(const Node& n) { return n.tag().empty() || n.tag() == PyxenFramework::TagConfig::Untagged; }

/// Degrees into (-180, 180], the shorter way round.
float shortestTurn(float degrees) {
  // fmod keeps the sign of its input, hence the shift into [0, 360) first: -340 becomes 20, 270
  // becomes -90, and -180 becomes 180.
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360;
  return d > 180 ? d - 360 : d;
}

}  // namespace

// ---- creation

void BaseObjectController::OnCreate() {
  // Runs before the highlight is created below, so the highlight's own node is not among the
  // renderers it walks.
  ChangeColorSpriteBloom();
  // Pin reports its state under Freeze; there is no separate key for pinning.
  for (ActionObjectType a :
       {ActionObjectType::Active, ActionObjectType::Freeze, ActionObjectType::Record,
        ActionObjectType::CameraFollow, ActionObjectType::Resize, ActionObjectType::ChangeGravity,
        ActionObjectType::AutoAim, ActionObjectType::QuickHoldWeapon})
    dictStatusActions.add(a);
  const PyxenFramework::DataItem& row = game().catalogue().GetDataItem(objectID);
  initMass = row.mass;
  mRigidbody2D = node().get<engine::Rigidbody>();
  // A missing body is tolerated here; the fault comes from body() at the first operation that
  // needs one.
  if (mRigidbody2D) mRigidbody2D->mass = initMass;
  damage = row.damage;
  initLayer = node().layer();
  CreateMainHighlightObject();
  initScale = node().localScale();
}

void BaseObjectController::ChangeColorSpriteBloom() {
  // Tagged nodes and sprites with a tint of their own keep their colour.
  for (engine::SpriteRenderer* r : node().getAllInChildren<engine::SpriteRenderer>())
    if (untagged(r->node()) && isWhite(r->color)) r->color = engine::toColor(GameConfig::ColorOffBloom);
}

void BaseObjectController::CreateMainHighlightObject() {
  // A renderer on the root wins; the named child is searched for only when the root has none.
  engine::SpriteRenderer* target = node().get<engine::SpriteRenderer>();
  if (!target) {
    if (Node* main = TransformExtension::FindTransformRecursive(node(), kMainSprite))
      target = main->get<engine::SpriteRenderer>();
  }
  if (!target) engine::fault("{} has no sprite to highlight (itself or '{}')", node().path(), kMainSprite);
  goHighlight = &CreateHighLightSprite(*target);
  HideHighLight();
}

Node& BaseObjectController::CreateHighLightSprite(engine::SpriteRenderer& targetSprite) {
  if (!targetSprite.sprite) engine::fault("{} shows no sprite to highlight", targetSprite.node().path());
  // The scale factor makes up for the sprite's own resolution: 50 pixels per unit gives 100 / 50 =
  // 2, and 200 gives 0.5.
  return Highlight::Make(scene(), targetSprite.node(), *targetSprite.sprite,
                         kHighlightPixelsPerUnit / targetSprite.sprite->pixelsPerUnit(),
                         kHighlightPixelsPerUnit, kHighlightOrder);
}

// ---- highlight

void BaseObjectController::ShowHighLight(engine::Color colorOverlay) {
  Highlight::Show(goHighlight, colorOverlay);
}

void BaseObjectController::HideHighLight() { Highlight::Hide(goHighlight); }

// ---- finger hold and drag

void BaseObjectController::HoldObject() {
  isHolding = true;
  // The aim joint ties the item to a spot in the world and would resist the finger; DropObject
  // enables it again.
  if (jointAutoAim) jointAutoAim->setEnabled(false);
  // A locked item still counts as held, but its action menu is not offered.
  if (game().catalogue().IsItemLocked(objectID)) return;
  game().ShowMenuMiniAction(GetCategoryItem(), *this, *this);
}

void BaseObjectController::DropObject() {
  isHolding = false;
  if (jointAutoAim) jointAutoAim->setEnabled(true);
  game().HideMenuMiniAction();
}

void BaseObjectController::BeginDrag() {
  TransformExtension::ChangeLayerChilds(
      node(), scene().layers().require(PyxenFramework::LayermaskConfig::Layer_NoTrigger));
  // Kinematic bodies ignore gravity and forces, so physics does not pull the item away from the
  // finger.
  UltilsFuntion::SetRigibody2DTypeChilds(node(), engine::RigidbodyType::Kinematic);
}

void BaseObjectController::EndDrag() {
  // The layer comes from initLayer, taken in OnCreate, so BeginDrag has nothing to save.
  TransformExtension::ChangeLayerChilds(node(), initLayer);
  UltilsFuntion::SetRigibody2DTypeChilds(node(), engine::RigidbodyType::Dynamic);
}

// ---- human hold

void BaseObjectController::HumanPickup(int layerHuman, HumanController*) {
  TransformExtension::ChangeLayerChilds(node(), layerHuman);
  // While this is set, Resize leaves the light mass alone; HumanDrop then works out the mass from
  // the size reached by that time.
  isHumanHolding = true;
  body().mass = kLightMass;
}

void BaseObjectController::HumanDrop() {
  isHumanHolding = false;
  // A mirrored item has a negative x scale, hence the absolute value: a catalogue mass of 4 at
  // scale -1.5 gives 6.
  body().mass = initMass * std::abs(node().localScale().x);
}

Vec2 BaseObjectController::GetOffsetHumanHold() { return GripOffset(kHandHold); }

Vec2 BaseObjectController::GripOffset(const char* gripName) {
  Node* grip = TransformExtension::FindTransformRecursive(node(), gripName);
  if (!grip) return {0, 0};
  Vec2 p = grip->localPosition();
  // Only the sign of the scale is applied, not its size: a grip at (0.4, 0.1) on an item scaled
  // (-2, 2) gives (-0.4, 0.1).
  if (node().localScale().x <= 0) p.x = -p.x;
  if (node().localScale().y <= 0) p.y = -p.y;
  return p;
}

float BaseObjectController::GetAngleOffsetHumanHold() {
  Node* grip = TransformExtension::FindTransformRecursive(node(), kHandHold);
  return grip ? grip->localRotation() : 0;
}

float BaseObjectController::GetCurrentRadiusAttack() {
  engine::fault("{}: an item has no attack radius", node().path());
}

// ---- action menu

CategoryItemType BaseObjectController::GetCategoryItem() {
  return game().catalogue().GetCategoryWeapon(objectID);
}

void BaseObjectController::Pin(bool isPin) {
  dictStatusActions.set(ActionObjectType::Freeze, isPin);
  // Comparing the request with the existing joint makes repeated calls harmless: a second pin adds
  // no second joint, and unpinning a free item only writes the status.
  if (isPin && !fixedJointPin) {
    auto& joint = node().add<engine::FixedJoint>();  // no connected body: held to the world where it is
    joint.enableCollision = true;
    fixedJointPin = &joint;
  } else if (!isPin && fixedJointPin) {
    fixedJointPin->destroy();
    fixedJointPin.reset();
  }
}

void BaseObjectController::ChangeGravity(float gravityScale) {
  // A request made while gravity is switched off is dropped, so the item stays weightless and the
  // cached scale is untouched.
  if (!isOffGravity) body().gravityScale = gravityScale;
}

void BaseObjectController::Resize(float _scale) {
  // clamp passes NaN through, since every comparison with it is false, and it would reach both
  // scale and mass. Infinity is refused too rather than clamped to the maximum.
  if (!std::isfinite(_scale)) return;
  const float s = std::clamp(_scale, GameConfig::MinScaleObject, GameConfig::MaxScaleObject);
  // The sign of x carries the mirroring done by Flip, so it has to survive a change of size.
  node().setLocalScale({node().localScale().x > 0 ? s : -s, s});
  // Mass grows linearly with scale: a catalogue mass of 3 at scale 2 becomes 6. A carried or
  // weightless item keeps its light mass.
  if (!isHumanHolding && !isOffGravity) body().mass = initMass * s;
}

void BaseObjectController::Flip() {
  const Vec2 s = node().localScale();
  node().setLocalScale({-s.x, s.y});
}

void BaseObjectController::ForceSetScale(bool pivotXGreaterZero, bool pivotYGreaterZero) {
  const float m = std::abs(node().localScale().x);  // items are scaled uniformly
  node().setLocalScale({pivotXGreaterZero ? m : -m, pivotYGreaterZero ? m : -m});
}

void BaseObjectController::Clear() {
  // This only writes the statuses and runs neither Pin nor AutoAim, so the pin joint and the aim
  // loop are taken down separately below.
  dictStatusActions.setAll(false);
  node().setLocalScale(initScale);
  body().gravityScale = 1;
  body().mass = initMass;
  if (fixedJointPin) fixedJointPin->destroy();
  fixedJointPin.reset();
  killAutoAim();
}

void BaseObjectController::CameraFollow(bool isFollow) {
  dictStatusActions.set(ActionObjectType::CameraFollow, isFollow);
  if (isFollow) return;  // the HUD starts the follow itself
  game().gameplay().DisableCamFollow();
}

// ---- auto aim

void BaseObjectController::AutoAim(bool isActive, float rangeAttack, float offsetAngleAim) {
  dictStatusActions.set(ActionObjectType::AutoAim, isActive);
  // A mirrored item points along -x, so its body must turn half a circle further: a target at 30
  // degrees needs a rotation of 210.
  const float offset = (node().localScale().x > 0 ? 0.0f : 180.0f) + offsetAngleAim;
  killAutoAim();  // aiming again replaces the joint and the loop, never doubles them
  if (!isActive) return;
  auto& joint = node().add<engine::DistanceJoint>();  // held where it is, free to turn
  joint.enableCollision = true;
  joint.autoConfigureConnectedAnchor = true;
  // Anchoring at the centre of mass, converted to local space, lets the item turn about its
  // balance point.
  joint.anchor = node().inverseTransformPoint(body().worldCenterOfMass());
  // Aiming may start during a finger hold; the joint then waits, disabled, for DropObject.
  joint.setEnabled(!isHolding);
  jointAutoAim = &joint;
  tweenAim = scene()
                 .tweens()
                 .every(this, kAimRepickSeconds,
                        [this, rangeAttack] {
                          // Cleared before the search, so the item stops turning when no live
                          // target is in range.
                          aimTarget_.reset();
                          Node* target = game().gameplay().FindNearestLiveObject(node(), rangeAttack, nullptr,
                                                                                 true, false);
                          ILiveObject* live = target ? target->get<ILiveObject>() : nullptr;
                          if (!live) return;
                          const Vec2 d = live->GetRandomPosBody() - body().position();
                          // The random body point is sampled once per pick, which keeps the aim
                          // steady between picks.
                          aimAngle_ = std::atan2(d.y, d.x) * engine::kRadToDeg;
                          aimTarget_ = target;
                        })
                 .onUpdate([this, offset] { aimAtTarget(offset); });
}

void BaseObjectController::aimAtTarget(float offsetAngle) {
  if (!aimTarget_) return;
  engine::Rigidbody& b = body();
  // Spin left over from collisions would otherwise add to the turn made here.
  b.setAngularVelocity(0);
  const float delta = shortestTurn(aimAngle_ + offsetAngle - b.rotation());
  // Each update covers a tenth of what is left, so the turn eases out: 40 degrees away moves 4,
  // then 3.6.
  b.setRotation(b.rotation() + delta * kAimTurnFraction);
}

void BaseObjectController::killAutoAim() {
  // Leaves the AutoAim status alone; both callers have already written it.
  if (jointAutoAim) jointAutoAim->destroy();
  jointAutoAim.reset();
  tweenAim.kill();
  aimTarget_.reset();
}

// ---- gravity switch

void BaseObjectController::TurnOffGravityScale() {
  if (isOffGravity) return;
  isOffGravity = true;
  // Both values must be read before the writes below, since TurnOnGravityScale puts back exactly
  // what is cached here.
  cacheGravity = body().gravityScale;
  cacheMass = body().mass;
  body().gravityScale = 0;
  body().mass = kLightMass;
}

void BaseObjectController::TurnOnGravityScale() {
  if (!isOffGravity) return;
  isOffGravity = false;
  body().gravityScale = cacheGravity;
  body().mass = cacheMass;
}

// ---- the rest

bool BaseObjectController::IsItemLocked() {
  if (!game().catalogue().IsItemLocked(objectID)) return false;
  game().ShowToast("Watch video to use item");
  return true;
}

void BaseObjectController::OnDestroy() {
  // An item destroyed in the finger gets its menu closed here, because the menu was handed
  // references to this object.
  if (isHolding) game().HideMenuMiniAction();
  if (onDestroyThis.count() > 0) onDestroyThis.raise(engine::Ref<Node>(node()));
}

engine::Rigidbody& BaseObjectController::body() {
  // The message names the node's path, which leads to the template lacking a body.
  if (!mRigidbody2D) engine::fault("{} has no rigid body on its root", node().path());
  return *mRigidbody2D;
}

GameContext& BaseObjectController::game() const { return GameContext::of(scene()); }

}  // namespace Bramwick
