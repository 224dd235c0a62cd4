/*
 * Sticks the needle into what it pierces, injects the content once, then watches the slide until
 * the needle comes out. OnCollisionEnter starts it all: a hit by a Blade-tagged collider adds a
 * slider joint and launches ieCheckOutObject for that joint. This routine looks every frame and
 * ends by releasing the object through pullOut. Active works the other way round, throwing the
 * syringe so that a later collision can do the piercing.
 */
#include "humans/base_syringe.h"

#include <cmath>

#include "engine/motion/routine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/config/game_config.h"
#include "framework/config/layermask_config.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Vec2;

namespace {
constexpr float kCoincide = 0.00001f;
constexpr const char* kInjectSound = "Sounds/syringeInject";
}  // namespace

bool BaseSyringe::IsHumanCanHold() { return dictSliderJoints.empty() && !isHumanHolding; }

void BaseSyringe::setLimits(engine::SliderJoint& joint) const {
  // At the size the body took, which clamps what was asked; upside down the needle's range is turned
  // round.
  const float v = std::abs(node().lossyScale().y);
  if (node().localScale().y > 0) {
    joint.lowerTranslation = minLimitSlider * v;
    joint.upperTranslation = maxLimitSlider * v;
  } else {
    // Negating both ends also swaps them, which keeps lower below upper: a maximum of 0.05 at
    // scale -2 becomes a lower limit of -0.1.
    joint.lowerTranslation = -maxLimitSlider * v;
    joint.upperTranslation = -minLimitSlider * v;
  }
}

void BaseSyringe::ResetConnectJoint() {
  PiercingItem::ResetConnectJoint();
  isPierce = false;
}

void BaseSyringe::inject(engine::Node& target, Vec2 point) {
  auto* effect = target.get<IEffectHuman>();
  if (!effect) return;
  game().PlaySound(node(), kInjectSound);
  switch (content) {
    case SyringeContent::Acid:
      effect->InjectAcid(point);
      break;
    case SyringeContent::Dead:
      effect->InjectDead(point);
      break;
    case SyringeContent::Zombie:
      effect->InjectZombie(point);
      break;
    case SyringeContent::Revive:
      effect->InjectRevive(point);
      break;
  }
}

void BaseSyringe::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.ownCollider || collision.ownCollider->node().tag() != PyxenFramework::TagConfig::Blade ||
      collision.contacts.empty())
    return;
  engine::Node& other = collision.node();
  auto* general = other.get<IGeneralObject>();
  if (!general || !general->IsCanPierce() || !collision.rigidbody) return;
  const Vec2 point = collision.contacts[0].point;
  const Vec2 theirLocal = other.inverseTransformPoint(point);
  // An object already held is neither injected nor jointed again, so repeated contacts during one
  // sticking give a single dose.
  if (!full() && !holds(other)) {
    inject(other, point);
    engine::SliderJoint& joint = addSlide(*collision.rigidbody, other, theirLocal);
    scene().routines().start(this, ieCheckOutObject(&joint, &other));
  }
  if (!frictionJoint2D) addDrag(*collision.rigidbody, theirLocal);
}

engine::Routine BaseSyringe::ieCheckOutObject(engine::Ref<engine::SliderJoint> joint,
                                              engine::Ref<engine::Node> pierced) {
  co_await engine::Seconds(kCheckDelay);
  for (;;) {
    // The sign is kept here, unlike in setLimits: at scale -2 a break travel of 0.12 gives a limit
    // of -0.24, and the needle is out once the translation falls below it.
    const float y = node().lossyScale().y;
    const float limit = jointTranslationBreak * y;
    // A joint destroyed elsewhere also ends the watch, and it must be ruled out before its
    // translation is read below.
    bool out = !joint;
    if (!out && isPierce && (!pierced || !pierced->activeInHierarchy())) out = true;
    if (!out) {
      const float t = joint->jointTranslation();
      out = y > 0 ? t > limit : t < limit;
    }
    if (out) {
      pullOut(pierced);
      if (joint) joint->destroy();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void BaseSyringe::pullOut(const engine::Ref<engine::Node>& pierced) {
  if (letGo(pierced)) isPierce = false;
}

void BaseSyringe::Active() {
  BaseObjectController::Active();
  if (!dictSliderJoints.empty()) return;
  IGameplayQueries& gameplay = game().gameplay();
  engine::Node* target = gameplay.FindNearestHuman(node(), PyxenFramework::GameConfig::RadiusSyringeAutoFly);
  if (!target) return;
  gameplay.ForceDropObject();
  const Vec2 to = target->position() - node().position();
  mRigidbody2D->setAngularVelocity(0);
  // Zero degrees points up, hence the swapped arguments: a target straight to the right, (1, 0),
  // gives -90.
  node().setRotation(std::atan2(-to.x, to.y) * engine::kRadToDeg);  // the needle (up) towards the target
  // Dividing by the length makes the speed independent of distance: an offset of (3, 4) gives
  // (3.6, 4.8). Coinciding positions get zero velocity instead of a division by zero.
  mRigidbody2D->setVelocity(to.length() < kCoincide ? Vec2{} : to / to.length() * kThrowSpeed);
}

}  // namespace Bramwick
