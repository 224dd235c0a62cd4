/*
 * Throws bombs from a pool and resolves where they land. The launcher keeps one inactive bomb per
 * prefab; a chosen slot gives an index into that pool, and ThrowBomb uses the index of the side
 * whose turn it is. The bomb then flies until a contact, or leaving the map, leads through
 * BaseContact to damage, explosion, camera and the end of the turn. Enabling a bomb clears its
 * spent flag, so the same object can be thrown again.
 */
#include "minigames/artillery/tavrik_bombs.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/utils/extensions.h"
#include "minigames/artillery/tavrik_camera.h"
#include "minigames/artillery/tavrik_fighter.h"
#include "minigames/artillery/tavrik_game_manager.h"

namespace TopLane::AAtrox {

using engine::Vec2;

// ---- the bomb

void TavrikBombBase::OnCreate() {
  InitComponents();
  if (!explosionPrefab.empty()) {
    engine::Node& effect = scene().require<engine::Templates>().instantiate(explosionPrefab);
    effect.setActive(false);
    explosionPool = effect;
  }
}

void TavrikBombBase::InitComponents() {
  cl2 = get<engine::Collider>();
  rb2 = get<engine::Rigidbody>();
}

void TavrikBombBase::OnEnable() {
  // Both flags must be renewed here because the bomb is pooled: a spent flag left from the last
  // throw would make BaseContact return at once.
  dameInFirstTime = false;
  watchBounds_ = true;
}

void TavrikBombBase::OnDisable() {
  scene().routines().stopAll(this);
  watchBounds_ = false;
}

void TavrikBombBase::OnUpdate() {
  if (!watchBounds_) return;
  const TavrikGameManager* match = TavrikGameManager::instance.get();
  if (!match || !match->IsOutsideMap(node().position())) return;
  // Gone past the walls or through the ground: nothing will ever touch it, so it ends as a contact would.
  watchBounds_ = false;
  // The null collision means nothing was touched: TouchedBodyPart answers false, so the camera
  // stops following without clamping to a limb.
  OnContact(nullptr);
}

void TavrikBombBase::Throw(int _targetTo, Vec2 _attackPos, Vec2 _force, float _angularForce) {
  targetTo = _targetTo;
  node().setActive(true);
  node().setPosition(_attackPos);
  if (rb2) {
    rb2->setVelocity(_force);
    rb2->setAngularVelocity(_angularForce);
  }
  // Started after the position is set, because the routine takes the current position as startPos.
  scene().routines().start(this, ActiveColliderAuto());
  if (TavrikCamera* camera = TavrikCamera::instance.get()) camera->FollowVelticle(node());
}

// Keeps the collider off until the bomb is kColliderDelayDistance away from its start in a
// straight line, so it cannot collide with what stands at the throw point.
engine::Routine TavrikBombBase::ActiveColliderAuto() {
  startPos = node().position();
  if (cl2) cl2->setEnabled(false);
  while ((node().position() - startPos).length() < kColliderDelayDistance) co_await engine::NextFrame();
  if (cl2) cl2->setEnabled(true);
}

bool TavrikBombBase::TouchedBodyPart(const engine::Collision* collision) {
  return collision && collision->node().get<RagdollBodyPartTavrik>() != nullptr;
}

void TavrikBombBase::OnContact(const engine::Collision* collision) { BaseContact(collision); }

void TavrikBombBase::BaseContact(const engine::Collision* collision) {
  if (dameInFirstTime) return;
  watchBounds_ = false;
  // Must come first: it sets dameInFirstTime, so a further contact returns above and the turn is
  // not ended twice.
  OnCollisionDame();
  ExplodeEffect();
  OnDameInTarget(collision);
  EndTurn();
}

void TavrikBombBase::OnCollisionDame() {
  if (dameInFirstTime) return;
  dameInFirstTime = true;
  const Vec2 here = node().position();
  for (const engine::Ref<engine::Collider>& hit : scene().physics().overlapCircleAll(here, explodeRadius)) {
    if (!hit) continue;
    RagdollBodyPartTavrik* part = hit->node().get<RagdollBodyPartTavrik>();
    if (!part || !part->ragdollControl || part->ragdollControl->teamIndex != targetTo) continue;
    auto& random = scene().random();
    // With dameExplode at 40 this gives 20 to 60, cut down to a whole number.
    const int damage = static_cast<int>(random.range(0.5f, 1.5f) * static_cast<float>(dameExplode));
    // Read before Damager runs, so the push follows where the limb stood at the blast.
    const Vec2 partPos = part->node().position();
    part->Damager(here, damage);
    const Vec2 away = partPos - here;
    // Replaces the limb's velocity rather than adding to it; a limb right at the centre has no
    // direction to be pushed in and gets zero.
    if (part->rb2) part->rb2->setVelocity(away.length() < 1e-5f ? Vec2{} : away.normalized() * forceContact);
    // One limb of the target team is enough: without this, a blast over several limbs would do its
    // damage once for each.
    break;
  }
}

void TavrikBombBase::ExplodeEffect() {
  if (!explosionPool) return;
  explosionPool->setPosition(node().position());
  explosionPool->setActive(false);  // a blast still showing starts again
  explosionPool->setActive(true);
}

void TavrikBombBase::OnDameInTarget(const engine::Collision* collision) {
  TavrikCamera* camera = TavrikCamera::instance.get();
  if (!camera) return;
  camera->StopFollow();
  if (TouchedBodyPart(collision)) camera->ClampToThis(&collision->node(), {});
}

void TavrikBombBase::EndTurn() {
  if (TavrikGameManager* match = TavrikGameManager::instance.get()) match->EndTurn();
}

void TavrikBombs::OnCollisionDame() {
  TavrikBombBase::OnCollisionDame();
  Hide();
  TavrikAudio::Play(&TavrikAudio::Grenade);
}

void TavrikEBomb::OnCollisionDame() {
  TavrikBombBase::OnCollisionDame();
  Hide();
  TavrikAudio::Play(&TavrikAudio::Ebomb);
}

void TavrikAutoHide::OnEnable() {
  // The component is passed as a parameter because the coroutine keeps its parameters, while a
  // capture would die with the temporary lambda before the wait is over.
  scene().routines().start(this, [](TavrikAutoHide& self) -> engine::Routine {
    co_await engine::Seconds(self.seconds);
    self.node().setActive(false);
  }(*this));
}

// ---- the launcher

void TavrikFireBulletManager::OnCreate() {
  // A second launcher destroys its node and leaves before building a pool, so instance keeps
  // pointing to the first.
  if (instance && instance.get() != this) {
    node().destroy();
    return;
  }
  instance = this;
  dots.clear();
  for (size_t i = 0; i < node().childCount(); ++i) dots.emplace_back(&node().child(i));
  auto& templates = scene().require<engine::Templates>();
  bombIcon.assign(bombsPrefabs.size(), nullptr);
  bombsSize.assign(bombsPrefabs.size(), 1);
  bombsPool.assign(bombsPrefabs.size(), {});
  // Icon, size and pooled bomb share the prefab's index; a bomb with no mainSprite keeps a null
  // icon and size 1.
  for (size_t i = 0; i < bombsPrefabs.size(); ++i) {
    engine::Node& bomb = templates.instantiate(bombsPrefabs[i]);
    if (engine::Node* sprite =
            PyxenFramework::TransformExtension::FindTransformRecursive(bomb, "mainSprite")) {
      bombIcon[i] = sprite->require<engine::SpriteRenderer>().sprite;
      bombsSize[i] = sprite->lossyScale().x;
    }
    bomb.setActive(false);
    bombsPool[i] = bomb;
  }
  HideDots();
}

void TavrikFireBulletManager::SetBulletPlayer(int _itemSlot) {
  // Turns a slot into a pool index: with playerSlot 4, 0, 2, slot 0 selects bomb 4. A slot out of
  // range throws.
  playerBombInPool = playerSlot.at(static_cast<size_t>(_itemSlot));
  if (TavrikGameManager* match = TavrikGameManager::instance.get(); match && match->playerControl)
    match->playerControl->ShowWeapon(bombIcon.at(playerBombInPool), bombsSize.at(playerBombInPool));
}

void TavrikFireBulletManager::SetBulletEnemy(int _itemSlot) {
  enemyBombInPool = enemySlot.at(static_cast<size_t>(_itemSlot));
  if (TavrikGameManager* match = TavrikGameManager::instance.get(); match && match->enemyControl)
    match->enemyControl->ShowWeapon(bombIcon.at(enemyBombInPool), bombsSize.at(enemyBombInPool));
}

engine::SpritePtr TavrikFireBulletManager::GetPlayerBulletIcon(int _itemPosition) const {
  return bombIcon.at(static_cast<size_t>(playerSlot.at(static_cast<size_t>(_itemPosition))));
}

engine::SpritePtr TavrikFireBulletManager::GetEnemyBulletIcon(int _itemPosition) const {
  return bombIcon.at(static_cast<size_t>(enemySlot.at(static_cast<size_t>(_itemPosition))));
}

void TavrikFireBulletManager::PickEnemyBullet() {
  std::vector<int> left;
  for (int i = 0; i < static_cast<int>(bombsPrefabs.size()); ++i) left.push_back(i);
  enemySlot.assign(ChoiceItemManager::itemSllInGame, 0);
  // Draws without repeats: from 0, 1, 2, 3, drawing position 1 gives bomb 1 and leaves 0, 2, 3.
  // There must be at least as many prefabs as slots, or left.at throws on the emptied list.
  for (int& slot : enemySlot) {
    const int at = scene().random().rangeInt(0, static_cast<int>(left.size()));
    slot = left.at(static_cast<size_t>(at));
    left.erase(left.begin() + at);
  }
  if (TavrikEnemyManager* enemy = TavrikEnemyManager::instance.get()) enemy->UpdateEnemyBulletIcon();
}

void TavrikFireBulletManager::UpdateDots(Vec2 _startPos, Vec2 _direction) {
  const Vec2 d{std::clamp(_direction.x, 0.0f, 1.0f), std::clamp(_direction.y, 0.0f, 1.0f)};
  const float g = scene().physics().gravity().length();
  const float n = static_cast<float>(dots.size());
  for (size_t k = 0; k < dots.size(); ++k) {
    // Each dot shows the flight dotSpacing later than the one before. With spacing 0.1, force 10,
    // gravity 10 and direction (1, 0.5), the second dot is at time 0.2, 2 across and 1 - 0.2 = 0.8
    // up.
    timeStamp = static_cast<float>(k + 1) * dotSpacing;
    pos = {_startPos.x + d.x * attackForce * timeStamp,
           _startPos.y + d.y * attackForce * timeStamp - 0.5f * g * timeStamp * timeStamp};
    dots[k]->setPosition(pos);
    // Shrinks evenly along the path: four dots get 1, 0.8, 0.6 and 0.4 of firstDotSize.
    const float s = firstDotSize * (1 + (0.2f - 1) * std::min(static_cast<float>(k) / n, 1.0f));
    dots[k]->setLocalScale({s, s});
  }
}

void TavrikFireBulletManager::HideDots() {
  for (auto& dot : dots) dot->setPosition(kHiddenDots);
}

void TavrikFireBulletManager::ThrowBomb(Vec2 _startPos, Vec2 _direction, bool _useDirectionAsForce) {
  TavrikGameManager& match = *TavrikGameManager::instance;
  // Turn 1 is the player's and aims at team 2; any other value throws the enemy's bomb at team 1.
  // A match must exist, as it is used without a test.
  const int index = match.turn == 1 ? playerBombInPool : enemyBombInPool;
  engine::Node& bombNode = *bombsPool.at(static_cast<size_t>(index));
  auto& bomb = bombNode.require<TavrikBombBase>();
  bombNode.setActive(true);
  if (!_useDirectionAsForce) _direction = _direction * attackForce;
  auto& random = scene().random();
  float spin = static_cast<float>(random.rangeInt(190, 500));
  if (random.rangeInt(0, 2) == 1) spin = -spin;
  bomb.Throw(match.turn == 1 ? 2 : 1, _startPos, _direction, spin);
  match.readyForAttack = false;
}

void TavrikFireBulletManager::ResetBombs() {
  for (auto& bomb : bombsPool) {
    if (!bomb) continue;
    // Companions are hidden before the bomb is switched off, which in turn runs OnDisable and
    // stops its routines.
    bomb->require<TavrikBombBase>().HideCompanions();
    bomb->setActive(false);
  }
  HideDots();
}

}  // namespace TopLane::AAtrox
