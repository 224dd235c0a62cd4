#include "world/accessories/worn_blaster.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"

namespace Bramwick {

void WornBlaster::OnCreate() {
  WornAccessory::OnCreate();
  delaySpawnBullet = game().catalogue().GetDataItem(objectID).Para(1, delaySpawnBullet);
  lastTimeAttack = Now();
}

void WornBlaster::OnDisable() {
  WornAccessory::OnDisable();
  tweenHoldActive.kill();
}

void WornBlaster::OnDestroy() {
  // Nothing blasts on the way out.
  tweenHoldActive.kill();
  WornAccessory::OnDestroy();
}

double WornBlaster::Now() const { return scene().time().time; }

float WornBlaster::Facing() const { return node().lossyScale().x > 0 ? 1.0f : -1.0f; }

int WornBlaster::SparedLayer() const { return IsWorn() ? node().layer() : -1; }

void WornBlaster::OnPutOn(HumanController&, engine::Node&) {
  node().setLocalPosition(wornPosition);
  // Its parts below (a reel, antennas, the octopus's screens and arms) take the wearer's layer too, so
  // that they never strike the wearer's own limbs.
  PyxenFramework::TransformExtension::ChangeLayerChilds(node(), node().layer());
}

void WornBlaster::Active() {
  if (game().IsPauseGame()) {
    dictStatusActions.set(ActionObjectType::Active, true);
    return;
  }
  if (!CoolsDown() || IsReady()) Blast();
}

void WornBlaster::Deactive() { dictStatusActions.set(ActionObjectType::Active, false); }

void WornBlaster::OnResumeGame() {
  // A tap made during the pause blasts once now; the status is not left on, so that the next tap of the
  // bar's button blasts again instead of switching it off.
  if (!GetStateAction(ActionObjectType::Active)) return;
  dictStatusActions.set(ActionObjectType::Active, false);
  Active();
}

void WornBlaster::HoldActive() {
  if (game().IsPauseGame()) return;
  tweenHoldActive.kill();
  // The first blast comes at once when the cool-down has run out, else after as long as it has been
  // since the last one.
  const float firstDelay = IsReady() ? 0 : static_cast<float>(Now() - lastTimeAttack);
  tweenHoldActive = scene().tweens().repeatHeld(this, delaySpawnBullet, firstDelay, [this] { Active(); });
}

void WornBlaster::StopHoldActive() { tweenHoldActive.kill(); }

void WornBlaster::Clear() {
  WornAccessory::Clear();
  StopHoldActive();
}

}  // namespace Bramwick
