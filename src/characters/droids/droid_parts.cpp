/*
 * Drives two body weapons from speed, time and contacts. The resize hand watches its own speed,
 * and its isResize flag both stops a second swell and lets collisions knock things away. The blade
 * measures its full width once at start; after that Active runs a tween through setWidth, which
 * keeps the sprite and the collider the same length. Contacts then pass damage and burning on
 * through whichever interfaces the struck node has.
 */
#include "characters/droids/droid_parts.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/utils/extensions.h"
#include "framework/utils/kelto_fuction.h"
#include "humans/human_controller.h"
#include "sandbox/game_context.h"

namespace Bramwick {

namespace {
// The swell's and the blade's curves: slow to start, fast at the end.
float inCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// Halfway through the time this gives 0.5 to the fifth power, about 0.03, so nearly all of the
// growth falls at the end.
float inQuint(float t) { return t * t * t * t * t; }
}  // namespace

using engine::Node;
using engine::Vec2;
using PyxenFramework::TransformExtension;

// ---- the resize droid's hand

void ResizeDroidHand::OnCreate() {
  BodypartMetal::OnCreate();
  if (Node* n = TransformExtension::FindTransformRecursive(node(), "resizeEffect"))
    resizeEffect = n->get<engine::ParticleSystem>();
  if (Node* n = TransformExtension::FindTransformRecursive(node(), "hitEffect"))
    hitEffect = n->get<engine::ParticleSystem>();
  hitSound = node().get<engine::AudioSource>();
}

void ResizeDroidHand::OnUpdate() {
  HumanController* owner = GetHumanControll();
  // isResize stays set through growing, holding and shrinking, so steady swinging cannot restart
  // the swell.
  if (isResize || !owner || owner->isDied || !mRigidbody2D) return;
  if (std::abs(mRigidbody2D->velocity().x) > kSwellSpeed) swell();
}

void ResizeDroidHand::swell() {
  isResize = true;
  // The resting scale is read before growth begins and passed along to the shrink. Read while the
  // hand is swollen, it would make the larger size the new rest. At t = 0.5 the curve gives about
  // 0.13, so the scale is 1 + 1.5 * 0.13, about 1.2 times rest; at t = 1 it is 2.5 times.
  const Vec2 rest = node().localScale();
  if (resizeEffect) resizeEffect->play();
  auto grow = [this, rest](float t) { node().setLocalScale(rest * (1 + (kSwellScale - 1) * inCirc(t))); };
  // The shrink is created when the growth completes and takes over the same handle. The flag
  // clears after about 0.18 + 0.5 + 0.5 = 1.18 seconds.
  tweenResize_ = scene().tweens().value(this, 0, 1, kSwellUp, grow).onComplete([this, rest] {
    tweenResize_ = scene()
                       .tweens()
                       .scale(this, node(), rest, kSwellDown)
                       .ease(engine::Ease::InOutSine)
                       .delay(kSwellHold)
                       .onComplete([this] { isResize = false; });
  });
}

void ResizeDroidHand::OnCollisionEnter(const engine::Collision& collision) {
  BodypartMetal::OnCollisionEnter(collision);
  HumanController* owner = GetHumanControll();
  const double now = scene().time().time;
  // One time stamp serves every target, so a knock on one body also holds back a knock on another
  // for the gap. The very low starting value lets the first one through.
  if (!isResize || now - lastTimeDamage <= kKnockGap || !owner || owner->isDied) return;
  auto* struck = collision.node().get<engine::Rigidbody>();
  if (!struck || collision.contacts.empty()) return;
  const Vec2 at = collision.contacts[0].point;
  // The knock points from the contact to the struck node's position. It replaces the velocity, so
  // neither mass nor earlier motion counts: an offset of (3, 4) with force 800 gives (480, 640).
  // An offset too short to give a direction stops the body instead.
  const Vec2 d = collision.node().position() - at;
  const float length = d.length();
  struck->setVelocity(length < 0.00001f ? Vec2{} : d / length * force);
  if (hitEffect) {
    hitEffect->node().setPosition(at);
    hitEffect->play();
  }
  if (hitSound) hitSound->play();
  lastTimeDamage = now;
}

// ---- the saber droid's blade

void SaberDroidSwordHand::OnStart() {
  damage = GameContext::of(scene()).catalogue().GetDataItem(objectID).damage;
  if (Node* blade = ZezUder::Vozavevurire::KeltoFuction::FindFirstChildWithName(node(), "light_blade"))
    light_blade = blade->get<engine::SpriteRenderer>();
  collider_ = node().get<engine::BoxCollider>();
  activeSound = node().get<engine::AudioSource>();
  // Without a blade sprite the widths stay 0, and setWidth and Active return at once.
  if (!light_blade) return;
  minlight_bladeSize = 0;
  // The template's drawn width is the full length; it must be read before setWidth(0) below
  // overwrites it.
  maxlight_bladeSize = light_blade->size.x;
  setWidth(0);
}

void SaberDroidSwordHand::setWidth(float width) {
  if (!light_blade) return;
  light_blade->size = {width, light_blade->size.y};
  // The blade grows out of the hilt along the node's x axis.
  if (collider_) {
    // Half the width as offset keeps the near edge at the node's origin: width 2 covers x from 0
    // to 2. The collider never gets thinner than 0.01, even when the sprite's width is 0.
    const engine::Vec2 size = collider_->size, offset = collider_->offset;
    collider_->size = {std::max(width, 0.01f), size.y};
    collider_->offset = {width / 2, offset.y};
  }
}

void SaberDroidSwordHand::Active(bool active) {
  if (!light_blade) return;
  // The old tween is stopped first, or two of them would write the width at once. The width then
  // jumps to the start of the new move, so switching halfway does not carry on from the current
  // length.
  tweenWidth_.kill();
  const float from = active ? minlight_bladeSize : maxlight_bladeSize;
  const float to = active ? maxlight_bladeSize : minlight_bladeSize;
  auto set = [this, from, to](float t) { setWidth(from + (to - from) * inQuint(t)); };
  setWidth(from);
  if (active) {
    tweenWidth_ = scene().tweens().value(this, 0, 1, activeTime, set).delay(kExtendDelay).onStart([this] {
      if (activeSound) activeSound->play();
    });
  } else {
    tweenWidth_ = scene().tweens().value(this, 0, 1, activeTime, set);
  }
}

void SaberDroidSwordHand::OnCollisionEnter(const engine::Collision& collision) {
  // Contacts of the hand's other colliders do no harm; the touching collider must sit on a node
  // tagged as the blade.
  if (!collision.ownCollider || collision.ownCollider->node().tag() != PyxenFramework::TagConfig::Blade ||
      collision.contacts.empty())
    return;
  Node& other = collision.node();
  const Vec2 at = collision.contacts[0].point;
  // The three interfaces are asked for separately, so a node may answer to several and get damage,
  // a wound and fire from one contact.
  if (auto* hurt = other.get<IDamage>()) hurt->TakeDamage(damage, at, SourceTakeDamage::Trigger);
  if (auto* effect = other.get<IEffectHuman>()) {
    effect->BleedingEffect(at, kWoundRadius, kWoundHardness);
    effect->StartBurn(nullptr);
  }
  if (auto* item = other.get<IGeneralObject>()) item->StartBurn();
}

}  // namespace Bramwick
