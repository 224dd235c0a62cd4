/*
 * Gives a tracked vehicle two self-aiming guns and draws its running gear. While it is switched
 * on, one tween searches for a target and sets both guns' aim, and a second lets one gun act on
 * that target. Each shot also marks the tank active and applies the drive force, so shooting and
 * driving are linked. Apart from the guns, the fixed update turns one track delta into wheel
 * rotation and chain scrolling. A wreck refuses to start the guns or to fire them.
 */
#include "world/vehicles/tank.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/extensions.h"
#include "framework/utils/paras_reader.h"
#include "sandbox/game_context.h"
#include "sandbox/highlight.h"
#include "world/vehicles/vehicle_helpers.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::TransformExtension;

namespace {

constexpr const char* kWheels[] = {"midWheel0", "midWheel1", "midWheel2", "midWheel3",
                                   "midWheel4", "midWheel5", "backWheel", "frontWheel"};
constexpr const char* kChains[] = {"midChain", "frontChain", "backChain"};

}  // namespace

void TankT90Controller::OnCreate() {
  if (Node* wheel = TransformExtension::FindTransformRecursive(node(), "midWheelFirst"))
    track.first = wheel->get<engine::Rigidbody>();
  if (Node* wheel = TransformExtension::FindTransformRecursive(node(), "midWheelLast"))
    track.last = wheel->get<engine::Rigidbody>();
  for (const char* name : kWheels) trWheels.emplace_back(&RequireChild(node(), name));
  // The chains before the highlight, which leaves them out.
  for (const char* name : kChains) {
    Node& holder = RequireChild(node(), name);
    // The holder's first child is what scrolls, so setting its local position to zero brings it
    // back to the holder.
    if (holder.childCount() == 0) engine::fault("{}: '{}' holds no chain", node().path(), name);
    trChains.emplace_back(&holder.child(0));
  }
  mainGun.Find(RequireChild(node(), "mainGun"));
  miniGun.Find(RequireChild(node(), "mingun"));
  mainGun.minAngle = minAngleMainGun;
  mainGun.maxAngle = maxAngleMainGun;
  miniGun.minAngle = minAngleMiniGun;
  miniGun.maxAngle = maxAngleMiniGun;
  mainGun.bullet = PyxenFramework::PrefabName::BulletNavalTurret;
  mainGun.delay = 2;
  mainGun.easing = 0.02f;
  mainGun.forceImpulse = 10000;
  mainGun.sound = "Sounds/tankCannon";
  miniGun.bullet = PyxenFramework::PrefabName::BulletAk47;
  miniGun.delay = 0.1f;
  miniGun.easing = 0.1f;
  miniGun.forceImpulse = 1000;
  miniGun.damageShare = 0.1f;
  miniGun.sound = "Sounds/gunRifle";
  pointFindTarget = &RequireChild(node(), "pointFindTarget");
  // The point's distance ahead doubles as the search radius around it. A point 12 ahead at scale 1
  // gives a circle from the tank's own origin to 24 ahead.
  radiusAutoAttack = pointFindTarget->localPosition().x;
  breakEffect = &RequireChild(node(), "breakEffect");
  currentHealth = game().catalogue().GetDataItem(objectID).Para(4, 1000);
  BaseVehicleController::OnCreate();
}

void TankT90Controller::CreateMainHighlightObject() {
  // One highlight on every sprite of the tank but the chains, whose shoes scroll.
  for (engine::SpriteRenderer* sprite : node().getAllInChildren<engine::SpriteRenderer>(true)) {
    Node& n = sprite->node();
    // Highlight sprites already in the tree get no highlight of their own.
    if (n.name() == Highlight::kName) continue;
    if (std::any_of(trChains.begin(), trChains.end(),
                    [&n](const engine::Ref<Node>& c) { return c.get() == &n; }))
      continue;
    goHightLightChilds.emplace_back(&CreateHighLightSprite(*sprite));
  }
  if (!goHightLightChilds.empty()) goHighlight = goHightLightChilds.front();
}

void TankT90Controller::ShowHighLight(engine::Color colorOverlay) {
  Highlight::ShowAll(goHightLightChilds, colorOverlay);
}

void TankT90Controller::HideHighLight() { Highlight::HideAll(goHightLightChilds); }

void TankT90Controller::OnEnable() {
  track.Cache();
  if (breakEffect) breakEffect->setActive(isBreaked);
}

void TankT90Controller::Active() {
  BaseVehicleController::Active();
  // The base call above is made for a wreck too; StartAutoAttack has its own check and leaves the
  // guns off.
  StartAutoAttack();
}

void TankT90Controller::Deactive() {
  BaseVehicleController::Deactive();
  StopAutoAttack();
}

void TankT90Controller::StartAutoAttack() {
  if (isBreaked) return;
  target = nullptr;
  mainGun.targetAngle = miniGun.targetAngle = 0;
  // Ends the running tweens first, so switching on twice does not double the searches and shots.
  StopAutoAttack();
  searchLoop_ = scene().tweens().every(this, kSearchPeriod, [this] { search(); });
  frameLoop_ = scene().tweens().every(this, 0, [this] { aimAndFire(); });
}

void TankT90Controller::StopAutoAttack() {
  searchLoop_.kill();
  frameLoop_.kill();
}

void TankT90Controller::search() {
  target = game().gameplay().FindNearestLiveObject(*pointFindTarget, radiusAutoAttack, nullptr,
                                                   PyxenFramework::TeamLivingType::None, true);
  // With nothing found the guns keep their last aim, and the frame loop idles on the empty target.
  if (!target) return;
  auto* live = target->get<ILiveObject>();
  const bool right = node().localScale().x > 0;
  mainGun.AimAt(live ? live->GetRandomPosBody() : target->position(), right);
  miniGun.AimAt(live ? live->GetRandomPosBody() : target->position(), right);
}

void TankT90Controller::aimAndFire() {
  Node* t = target.get();
  if (!t) return;
  const bool right = node().localScale().x > 0;
  const float now = static_cast<float>(scene().time().time);
  // One gun a frame, the main gun first.
  for (AimedGun* gun : {&mainGun, &miniGun}) {
    if (!gun->Ahead(t->position(), right)) continue;
    if (gun->Ready(now)) fire(*gun);
    gun->Turn();
    // The frame ends here even if the gun was not ready to fire. The machine gun therefore acts
    // only in frames when the main gun does not have the target ahead.
    return;
  }
}

void TankT90Controller::fire(AimedGun& gun) {
  // MaingunAttack and MinigunAttack also land here, without the frame loop's checks for a target
  // and for readiness.
  if (isBreaked) return;
  // A shot drives it on too, as switching it on does.
  dictStatusActions.set(ActionObjectType::Active, true);
  applyDriveForce();
  gun.Fire(*this, mainGun, miniGun);
}

void TankT90Controller::Flip() {
  BaseVehicleController::Flip();
  mainGun.MirrorLimits();
  miniGun.MirrorLimits();
}

void TankT90Controller::Resize(float scale) {
  BaseVehicleController::Resize(scale);
  // A flipped tank has a negative x scale, hence the absolute value. A point at 12 with scale -2
  // and an initial scale of 1 gives a radius of 24.
  radiusAutoAttack = pointFindTarget->localPosition().x * std::abs(node().localScale().x) / initScaleObject;
}

void TankT90Controller::OnFixedUpdate() {
  // One delta drives wheels and chains alike, which keeps them in step.
  const float delta = track.Step(node().localScale().x > 0);
  for (const engine::Ref<Node>& wheel : trWheels)
    if (wheel) TrackDisplay::Turn(*wheel, delta);
  // A delta of 90 moves a chain by about 0.236.
  for (const engine::Ref<Node>& chain : trChains)
    if (chain) chain->setLocalPosition(chain->localPosition() + Vec2{delta * kMappingWheelAndChain, 0});
  // The first chain decides for all, since they advance by equal amounts. They snap back after
  // 0.54, a summed delta of about 206, and the absolute value covers both directions. OnCreate
  // fills the list, so front() has an element.
  if (trChains.front() && std::abs(trChains.front()->localPosition().x) >= kMarkResetChain)
    for (const engine::Ref<Node>& chain : trChains)
      if (chain) chain->setLocalPosition({0, 0});
}

std::optional<std::vector<ParaValue>> TankT90Controller::GetParasObject() { return WreckRecord(); }

void TankT90Controller::SetParasObject(const std::vector<std::string>& paras,
                                       const PyxenFramework::ModelObjectData*) {
  // A saved wreck comes back still and smoking: its replayed Active neither aims nor drives.
  if (ReadWreckRecord(paras) && isBreaked && constanceForce2D) constanceForce2D->relativeForce = {0, 0};
}

}  // namespace Bramwick
