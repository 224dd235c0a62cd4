/*
 * Wounds whatever the edge meets through the shared cut(), adds frost or fire, and then pierces
 * what allows it through pierceContact in the base class. The energy blade also keeps an on/off
 * state, the Active entry of dictStatusActions. During a pause Active and Deactive record the wish
 * there and leave blade, sound and joints alone; OnResumeGame then carries it out.
 */
#include "weapons/blades/magic_blades.h"

#include "engine/motion/tween.h"
#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/events/game_events.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::TransformExtension;

namespace {
constexpr const char* kLightBlade = "light_blade";

/// Damage at the contact point, unscaled, and the wound: what the ice and energy blades do to anything
/// their edge meets, pierceable or not.
void cut(Node& other, Vec2 point, float damage, int radius, float hardness) {
  if (auto* target = other.get<IDamage>()) target->TakeDamage(damage, point, SourceTakeDamage::Trigger);
  if (auto* effect = other.get<IEffectHuman>()) effect->BleedingEffect(point, radius, hardness);
}
}  // namespace

// ---- ice blade and trident

void IceSwordController::OnCollisionEnter(const engine::Collision& collision) {
  if (!byEdge(collision) || collision.contacts.empty()) return;
  Node& other = collision.node();
  cut(other, collision.contacts[0].point, damage, kBleedRadius, kBleedHardness);
  if (auto* effect = other.get<IEffectHuman>()) effect->Freeze(nullptr);
  // The pierceable test guards the joint alone, so the wound and the frost above also reach things
  // that cannot be pierced.
  if (pierceable(collision)) pierceContact(collision, PierceAnchor::OnAxis, true);
}

Vec2 TridentController::GetOffsetPoint2Connected() { return GripOffset(kSecondGrip); }

// ---- energy blade

bool LightSaberController::paused() { return game().IsPauseGame(); }

void LightSaberController::OnCreate() {
  PiercingBlade::OnCreate();
  trBlade = TransformExtension::FindTransformRecursive(node(), kLightBlade);
  soundActive = node().get<engine::AudioSource>();
  // Comes after the two lookups because it hides the blade and stops the sound through them.
  Deactive();
  resumeSubscription_ =
      game().events().onResumeGame.subscribe(engine::Ref<engine::Object>(this), [this] { OnResumeGame(); });
}

void LightSaberController::OnDestroy() {
  PiercingBlade::OnDestroy();
  game().events().onResumeGame.unsubscribe(resumeSubscription_);
  resumeSubscription_ = 0;
}

void LightSaberController::OnEnable() {
  PiercingBlade::OnEnable();
  dictStatusActions.set(ActionObjectType::Active, false);
  ResetConnectJoint();
  // Hidden here directly because Deactive would leave the blade showing if the game were paused.
  if (trBlade) trBlade->setActive(false);
}

void LightSaberController::OnDisable() {
  PiercingBlade::OnDisable();
  Deactive();
}

void LightSaberController::Active() {
  if (!paused()) {
    PiercingBlade::Active();
    // A blade that is already out is left alone, so a repeated Active, such as the one on resume,
    // neither replays the sound nor springs it out again.
    if (trBlade && !trBlade->activeSelf()) {
      // A blade switched off within kIgniteSeconds may still have its old tween writing the scale.
      // The target() call below ties the tween to the blade, which is how killAll finds it.
      scene().tweens().killAll(trBlade.get());
      trBlade->setActive(true);
      trBlade->setLocalScale({1, 0});
      Node& blade = *trBlade;
      scene()
          .tweens()
          .value(this, 0, 1, kIgniteSeconds,
                 [&blade](float y) {
                   blade.setLocalScale({1, y});
                 })
          .target(&blade);
      if (soundActive) {
        soundActive->playOneShot(kIgniteSound);
        soundActive->play();
      }
    }
  }
  dictStatusActions.set(ActionObjectType::Active, true);
}

void LightSaberController::Deactive() {
  if (paused()) {
    dictStatusActions.set(ActionObjectType::Active, false);
    return;
  }
  PiercingBlade::Deactive();
  dictStatusActions.set(ActionObjectType::Active, false);
  ResetConnectJoint();
  if (trBlade) trBlade->setActive(false);
  if (soundActive) soundActive->stop();
}

void LightSaberController::OnResumeGame() {
  // Needs paused() to read false by the time the event arrives, or both calls would merely set the
  // flag again. A blade switched off during the pause has its flag at false, so Deactive now hides
  // it and drops its joints.
  if (GetStateAction(ActionObjectType::Active)) {
    Active();
  } else {
    Deactive();
  }
}

void LightSaberController::OnCollisionEnter(const engine::Collision& collision) {
  if (!byEdge(collision) || collision.contacts.empty()) return;
  Node& other = collision.node();
  cut(other, collision.contacts[0].point, damage, kBleedRadius, kBleedHardness);
  if (auto* effect = other.get<IEffectHuman>()) effect->StartBurn(nullptr);
  if (auto* general = other.get<IGeneralObject>()) general->StartBurn();
  // AtContact skips the clamp to the slide limits, and no friction joint is added.
  if (pierceable(collision)) pierceContact(collision, PierceAnchor::AtContact, false);
}

}  // namespace Bramwick
