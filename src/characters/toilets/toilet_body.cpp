/*
 * Answers the living-object questions of a bowl by polling the heads gathered in `OnCreate`, and
 * moves the hopping bowls with a repeating tween. The walker's `AutoAttack` tells the heads first,
 * then starts or stops the hop through `RunAnimWalk`; both turn a request to start into a stop
 * once `IsDied` is true. A head reference may be null, so each loop tests it before use.
 */
#include "characters/toilets/toilet_body.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sandbox/game_context.h"
#include "sandbox/wall_ahead.h"

namespace Bramwick {

// ---- every bowl

void ToiletBodyController::OnCreate() {
  BaseObjectController::OnCreate();
  toiletHumans.clear();
  for (HumanController* head : node().getAllInChildren<HumanController>(true))
    toiletHumans.emplace_back(head);
  dictStatusActions.add(ActionObjectType::AutoAttack);
}

void ToiletBodyController::OnDisable() {
  BaseObjectController::OnDisable();
  tweenDelayDead.kill();
  isLostControll = false;
}

bool ToiletBodyController::GetStateAction(ActionObjectType actionType) {
  return dictStatusActions.contains(actionType) && dictStatusActions.at(actionType);
}

void ToiletBodyController::SetTeam(TeamLivingType team) {
  for (auto& head : toiletHumans)
    if (head) head->ChangeTeam(team);
}

HumanController* ToiletBodyController::firstHead() const {
  for (auto& head : toiletHumans)
    if (head) return head.get();
  return nullptr;
}

// A null reference counts as dead: a hydra with one head gone, one dead and one alive still gives
// false.
bool ToiletBodyController::IsDied() {
  return std::ranges::all_of(toiletHumans, [](auto& head) { return !head || head->isDied; });
}

TeamLivingType ToiletBodyController::GetTeamType() {
  HumanController* head = firstHead();
  return head ? head->currentTeam : TeamLivingType::None;
}

void ToiletBodyController::SetInitLayer(int layer) {
  initLayer = layer;
  for (auto& head : toiletHumans)
    if (head) head->SetInitLayer(layer);
}

engine::Vec2 ToiletBodyController::GetRandomPosBody() {
  HumanController* head = firstHead();
  return head ? head->GetRandomPosBody() : node().position();
}

// Only the first call counts until the bowl is disabled: with 3 s asked and 0.5 s asked a second
// later, the heads still die at 3 s.
void ToiletBodyController::LostControll(float timeDelayDead) {
  if (isLostControll) return;
  isLostControll = true;
  tweenDelayDead.kill();
  tweenDelayDead = scene().tweens().after(this, timeDelayDead, [this] {
    for (auto& head : toiletHumans)
      if (head) head->Dead();
  });
}

// ---- the hopping bowls

void ToiletWalkerController::OnCreate() {
  ToiletBodyController::OnCreate();
  dictStatusActions.add(ActionObjectType::Walk);
}

void ToiletWalkerController::RunAnimWalk(bool isActive) {
  if (!CanFight()) isActive = false;
  dictStatusActions.set(ActionObjectType::Walk, isActive);
  // The running tween goes first, or a second call with true would leave two hop loops running.
  tweenWalk.kill();
  if (isActive) tweenWalk = scene().tweens().every(this, kHopPeriod, [this] { hop(); });
}

void ToiletWalkerController::hop() {
  if (!isOnGround) return;
  // With no enemy in its heads' reach it hops toward the nearest one beyond it (wall_ahead.h).
  const bool facingRight = node().localScale().x > 0;
  if (FaceRightWithNothingInReach(node(), &node(), GetTeamType(), facingRight) != facingRight) Flip();
  engine::Rigidbody& b = body();
  // The scale is read again after the possible `Flip`, so the hop goes the way the bowl faces now.
  b.setVelocity({node().localScale().x > 0 ? kHopVelocity.x : -kHopVelocity.x, kHopVelocity.y});
  // The spin opposes the tilt and grows with it: a rotation of 20 gives -20, an upright bowl gets
  // none.
  b.setAngularVelocity(-node().rotation());
}

void ToiletWalkerController::AutoAttack(bool isActive) {
  if (!CanFight()) isActive = false;
  dictStatusActions.set(ActionObjectType::AutoAttack, isActive);
  for (auto& head : toiletHumans)
    if (head) head->AutoAttack(isActive);
  RunAnimWalk(isActive);
}

void ToiletWalkerController::ClearAnim() {
  dictStatusActions.set(ActionObjectType::Walk, false);
  tweenWalk.kill();
}

engine::Vec2 ToiletHydraController::GetRandomPosBody() {
  // The offset follows the bowl's own up direction, so on a tipped bowl the point tips with it.
  return node().position() + node().up() * scene().random().range(0.0f, kAimRise);
}

}  // namespace Bramwick
