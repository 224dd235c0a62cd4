/*
 * Runs a ragdoll fighter through its attacks and injuries, paints wounds onto its body parts and
 * picks the enemy's bomb. Constant forces hold the body up, and a hit removes them for a while.
 * Damage to a part goes through its Damager, which passes it to the fighter and then stains the
 * part's own copy of its texture; health that reaches 0 ends the match. For the enemy,
 * EnemyAttackAuto leans the body, waits while the picker settles on a slot, then throws at the
 * player through the launcher.
 */
#include "minigames/artillery/tavrik_fighter.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/utils/extensions.h"
#include "framework/utils/ultils_funtion.h"
#include "framework/views/find_descendant.h"
#include "minigames/artillery/tavrik_bombs.h"
#include "minigames/artillery/tavrik_game_manager.h"
#include "minigames/artillery/tavrik_ui_manager.h"

namespace TopLane::AAtrox {

using engine::Vec2;
using PyxenFramework::findDescendant;

namespace {

// A tie goes to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// An empty template name gives an empty reference, which ShowEffectAt skips, so each effect is
// optional.
engine::Ref<engine::Node> MakeSharedEffect(engine::Scene& scene, const std::string& prefab) {
  if (prefab.empty()) return {};
  engine::Node& effect = scene.require<engine::Templates>().instantiate(prefab);
  effect.setActive(false);
  return &effect;
}

void ShowEffectAt(const engine::Ref<engine::Node>& effect, Vec2 at) {
  if (!effect) return;
  effect->setPosition(at);
  effect->setActive(false);  // one still showing starts again
  effect->setActive(true);
}

}  // namespace

// ---- the fighter

void RagdollControlerTavrik::OnCreate() { LookUp(); }

// Both OnCreate and OnStart call this, and the flag makes the second call do nothing, so health
// and forces are not reset. The root node itself is the head: its own rigidbody and constant force
// are the ones used for it.
void RagdollControlerTavrik::LookUp() {
  if (lookedUp_) return;
  lookedUp_ = true;
  engine::Node& root = node();
  headCF = &root.require<engine::ConstantForce>();
  lFootCF = &findDescendant(root, "FootBack").require<engine::ConstantForce>();
  rFootCF = &findDescendant(root, "FootFront").require<engine::ConstantForce>();
  pointHoldWeapon = &findDescendant(root, "pointHoldWeapon");
  weapon = &findDescendant(root, "weapon").require<engine::SpriteRenderer>();
  throwHandRb2 = &findDescendant(root, "HandFront").require<engine::Rigidbody>();
  headRb2 = &root.require<engine::Rigidbody>();
  footRb2 = &findDescendant(root, "FootFront").require<engine::Rigidbody>();
  attackInformation = &findDescendant(root, "attackInformation");
  forceTMP = &findDescendant(root, "forceTMP").require<engine::TextMesh>();
  angleTMP = &findDescendant(root, "angleTMP").require<engine::TextMesh>();
  UpperBody = &findDescendant(root, "UpperBody");
  (void)findDescendant(root, "CanvasUI");  // the readout's holder; the world camera draws it
  attackInformation->setActive(false);
  HangUp();
  heath = maxHeath;
  weapon->node().setActive(false);
  weapon->node().setLocalRotation(-90);
  if (!hitBloodPool) hitBloodPool = MakeSharedEffect(scene(), hitBlood);
  if (!hitBlood2Pool) hitBlood2Pool = MakeSharedEffect(scene(), hitBlood2);
  if (!deadEffectPool) deadEffectPool = MakeSharedEffect(scene(), deadEffect);
}

void RagdollControlerTavrik::OnStart() { LookUp(); }

void RagdollControlerTavrik::OnUpdate() {
  const TavrikGameManager* match = TavrikGameManager::instance.get();
  // Done each frame of turn 1 because the readout hangs on a body that keeps turning.
  if (match && match->turn == 1) ClampAttackInformation();
}

// A null sprite keeps the last picture, and a scale of 0 keeps the present size.
void RagdollControlerTavrik::ShowWeapon(const engine::SpritePtr& _sprite, float _scale) {
  weapon->node().setActive(true);
  if (_sprite) weapon->sprite = _sprite;
  if (_scale != 0) PyxenFramework::TransformExtension::ChangeWorldScale(weapon->node(), _scale, _scale);
}

void RagdollControlerTavrik::HideWeapon() { weapon->node().setActive(false); }

// The front foot is made static so that it anchors the body while the head is pulled over.
// ReleaseLean has to follow, or the foot stays fixed in place. The sign of the root's x scale
// tells which way the fighter faces and mirrors the pull.
void RagdollControlerTavrik::LeanOver() {
  footRb2->bodyType = engine::RigidbodyType::Static;
  headCF->relativeForce = node().localScale().x > 0 ? kLean : Vec2{-kLean.x, kLean.y};
}

void RagdollControlerTavrik::ReleaseLean() {
  footRb2->bodyType = engine::RigidbodyType::Dynamic;
  headCF->relativeForce = {};
}

void RagdollControlerTavrik::HangUp() {
  headCF->force = kHeadUp;
  lFootCF->force = kFootDown;
  rFootCF->force = kFootDown;
}

// Only the holding forces go; the lean lives in relativeForce and is not touched.
void RagdollControlerTavrik::FreeFall() {
  headCF->force = {};
  lFootCF->force = {};
  rFootCF->force = {};
}

// Only the vertical speed is replaced, so sideways drift from the hit carries on.
void RagdollControlerTavrik::StandUp() { headRb2->setVelocity({headRb2->velocity().x, kStandUpSpeed}); }

// Throwing also ends the lean, which frees the front foot again. The hand's sideways speed is
// mirrored for a fighter facing left.
void RagdollControlerTavrik::ThrowAnimation() {
  ActiveAttackInformation(false);
  const float x = node().localScale().x > 0 ? throwForceToHand.x : -throwForceToHand.x;
  throwHandRb2->setVelocity({x, throwForceToHand.y});
  ReleaseLean();
}

void RagdollControlerTavrik::ActiveAttackInformation(bool _state) {
  // Only team 1 has a visible readout, so the enemy's throw passes through here without effect.
  if (teamIndex != 1) return;
  attackInformation->setActive(_state);
  if (_state) {
    forceTMP->text = "0 %";
    angleTMP->text = "0 \u00b0";
  }
}

void RagdollControlerTavrik::UpdateAttackInformation(const std::string& _force, const std::string& _angle) {
  if (teamIndex == 1 && !attackInformation->activeSelf()) attackInformation->setActive(true);
  forceTMP->text = _force;
  angleTMP->text = _angle;
}

void RagdollControlerTavrik::ClampAttackInformation() { attackInformation->setRotation(0); }

// A hit of 10 on 15 health leaves 5 and starts a fall; another 10 would give -5, which is held at
// 0 and kills. A killing hit shows the death effect instead of blood. With restartFall false, a
// fall already under way is left to run and no second one starts.
void RagdollControlerTavrik::Hurt(Vec2 pos, int dame, bool restartFall) {
  heath -= dame;
  if (heath <= 0) {
    heath = 0;
    Dead();
  } else {
    if (restartFall || !isFalling) scene().routines().start(this, FallOut());
    CreateHitEffect(pos);
  }
  UpdateUI();
}

void RagdollControlerTavrik::GetDamager(Vec2 _pos, int _dame) { Hurt(_pos, _dame, false); }

void RagdollControlerTavrik::GetDamagerWhenFalling(Vec2 _pos, int _dame) { Hurt(_pos, _dame, true); }

// The body hangs limp, is given an upward speed, and gets its holding forces back only after that
// push has had time to act. isFalling covers the whole span, which is what lets Hurt tell that a
// fall is running.
engine::Routine RagdollControlerTavrik::FallOut() {
  isFalling = true;
  FreeFall();
  co_await engine::Seconds(kLimpSeconds);
  StandUp();
  co_await engine::Seconds(kStandSeconds);
  HangUp();
  isFalling = false;
}

void RagdollControlerTavrik::CreateHitEffect(Vec2 _pos) {
  ShowEffectAt(hitBloodPool, _pos);
  ShowEffectAt(hitBlood2Pool, _pos);
}

void RagdollControlerTavrik::Dead() {
  ShowEffectAt(deadEffectPool, node().position());
  node().setActive(false);
  // GameOver is given the other side's number: 2 when team 1 dies, otherwise 1.
  if (TavrikGameManager* match = TavrikGameManager::instance.get()) match->GameOver(teamIndex == 1 ? 2 : 1);
}

void RagdollControlerTavrik::UpdateUI() {
  TavrikUIManager* hud = TavrikUIManager::instance.get();
  if (!hud) return;
  auto& bar = teamIndex == 1 ? hud->playerHeathBar : hud->enemyHeathBar;
  // The casts matter: as integers, any health below the maximum would divide to 0 and empty the
  // bar.
  if (bar) bar->setFillAmount(static_cast<float>(heath) / static_cast<float>(maxHeath));
}

Vec2 RagdollControlerTavrik::GetBodyPos() const { return UpperBody->position(); }

// Picks a flight time from a random speed, then solves for the velocity that covers the offset in
// that time under gravity. For an offset of (8, 0) at speed 4, t is 2, and with gravity 9.81 the
// result is (4, 9.81). A bomb with other gravity or drag would land elsewhere. Equal points give
// zero velocity, which avoids dividing by 0.
Vec2 RagdollControlerTavrik::ThrowToPos(Vec2 _startPos, Vec2 _targetPosition) {
  const Vec2 d = _targetPosition - _startPos;
  const float speed = scene().random().range(3, 5);
  const float t = d.length() / speed;
  if (t <= 0) return {};
  return {d.x / t, d.y / t + t * std::abs(scene().physics().gravity().y) / 2};
}

engine::Routine RagdollControlerTavrik::EnemyAttackAuto() {
  auto& random = scene().random();
  co_await engine::Seconds(1);
  LeanOver();
  co_await engine::Seconds(random.range(1.8f, 1.9f));
  // Waiting for the picker to finish ensures the slot is set before the throw below.
  if (TavrikEnemyManager* picker = TavrikEnemyManager::instance.get()) co_await picker->SelectItemAuto();
  co_await engine::Seconds(random.range(1, 1.2f));
  ThrowAnimation();
  // Fetched after the last wait, since objects found earlier could be gone by now.
  TavrikGameManager* match = TavrikGameManager::instance.get();
  TavrikFireBulletManager* launcher = TavrikFireBulletManager::instance.get();
  if (!match || !launcher || !match->playerControl) co_return;
  const Vec2 p = pointHoldWeapon->position();
  const Vec2 v = ThrowToPos(p, match->playerControl->GetBodyPos());
  // One factor scales both components, so it varies the throw's strength but not its direction.
  const float k = random.range(0.8f, 1.2f);
  launcher->ThrowBomb(p, {-k * v.y, -k * v.x}, true);
  HideWeapon();
}

// Call this once per fighter. The scale stays negative if it is repeated, but each call flips the
// joint limits, so a second one would put them back as they were.
void RagdollControlerTavrik::FaceLeft() {
  const Vec2 s = node().localScale();
  node().setLocalScale({-std::abs(s.x), s.y});
  for (RagdollBodyPartTavrik* part : node().getAllInChildren<RagdollBodyPartTavrik>(true))
    part->FlipHingerJoint();
}

engine::SpritePtr RagdollControlerTavrik::Avatar() const {
  const auto* renderer = get<engine::SpriteRenderer>();
  return renderer ? renderer->sprite : nullptr;
}

// ---- a body part

void RagdollBodyPartTavrik::OnCreate() {
  // Each part gets its own texture, so wounds painted on it do not show on other users of the same
  // sprite.
  CloneMainSprite();
  rb2 = get<engine::Rigidbody>();
  hj2 = get<engine::HingeJoint>();
  engine::Node* parent = node().parent();
  // The fighter is looked for on the direct parent, then on this node, which covers the head, as
  // it sits on the root. Deeper parts would not find it, and Damager needs it.
  RagdollControlerTavrik* fighter = parent ? parent->get<RagdollControlerTavrik>() : nullptr;
  if (!fighter) fighter = get<RagdollControlerTavrik>();
  ragdollControl = fighter;
}

// Mirroring negates the angles, which also swaps their order: limits of -30 and 60 become -60 and
// 30. Both are read first because each new limit comes from the other old one.
void RagdollBodyPartTavrik::FlipHingerJoint() {
  if (!hj2) return;
  const float lower = hj2->lowerAngle, upper = hj2->upperAngle;
  hj2->lowerAngle = -upper;
  hj2->upperAngle = -lower;
}

void RagdollBodyPartTavrik::CloneMainSprite() {
  auto* renderer = get<engine::SpriteRenderer>();
  if (!renderer || !renderer->sprite) return;
  spriteOrigin = renderer->sprite;
  textureSprite = PyxenFramework::UltilsFuntion::ConvertSpriteToTexture(*spriteOrigin);
  texWidth = textureSprite->width();
  texHeight = textureSprite->height();
  const Vec2 pivot = spriteOrigin->pivot();
  // The pivot is divided by the texture's size because create takes it as a fraction: (32, 16) in
  // a 64 by 64 texture becomes (0.5, 0.25).
  auto copy = engine::Sprite::create(
      textureSprite, {pivot.x / static_cast<float>(texWidth), pivot.y / static_cast<float>(texHeight)},
      spriteOrigin->pixelsPerUnit());
  pivotMatrixTexture = {static_cast<float>(RoundHalfEven(copy->pivot().x)),
                        static_cast<float>(RoundHalfEven(copy->pivot().y))};
  renderer->sprite = copy;
}

void RagdollBodyPartTavrik::Damager(Vec2 _pos, int _dame) {
  // The blood effect appears at the part's own position; only the painted wound uses the blast's
  // position.
  ragdollControl->GetDamager(node().position(), _dame);
  // The wound goes where the blast reached the part: its outline's point nearest the blast. Painted at the
  // blast's centre itself, which lies up to the blast's radius away, it would miss the part's drawing.
  const auto* collider = get<engine::Collider>();
  const Vec2 at = collider ? collider->closestPoint(_pos) : _pos;
  ApplyEffectToTexture(at, ragdollControl->bloodInTextureColor, scene().random().rangeInt(8, 15), 0.9f);
}

// Below hardness 1 the circle is blended toward the colour; from 1 up it is cut out of the drawing
// as transparent pixels. Without a texture copy nothing happens.
void RagdollBodyPartTavrik::ApplyEffectToTexture(Vec2 _posTrigger, engine::Color _colorEffect,
                                                 int radiusEffect, float hardness) {
  if (!textureSprite) return;
  const int r = radiusEffect;
  const Vec2 local = node().inverseTransformPoint(_posTrigger);
  // Converts a local point to a pixel at 100 pixels per unit, so the sprite must use that scale.
  // With the pivot at (32, 16), local (0.1, -0.05) lands on pixel (42, 11).
  const int cx = static_cast<int>(pivotMatrixTexture.x) + RoundHalfEven(local.x * 100);
  const int cy = static_cast<int>(pivotMatrixTexture.y) + RoundHalfEven(local.y * 100);
  // Used only when cutting: hardness 1 and radius 10 give 6, so pixels nearer than 6 are all
  // cleared, and those from there out to 10 about half the time.
  const int hole = RoundHalfEven((hardness - 0.4f) * static_cast<float>(r));
  engine::Image& image = textureSprite->editImage();
  auto& random = scene().random();
  const engine::Color32 paint = engine::toColor32(_colorEffect);
  auto toward = [](uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
  };
  for (int i = -r; i <= r; ++i) {
    for (int j = -r; j <= r; ++j) {
      const int x = cx + i, y = cy + j;
      if (!PyxenFramework::UltilsFuntion::IsInsideMatrix(x, y, texWidth, texHeight)) continue;
      engine::Color32 px = image.pixel(x, y);
      // Nearly transparent pixels are skipped, so the stain keeps to the drawing's shape.
      if (px.a <= 0.1f * 255) continue;
      const float dist = std::sqrt(static_cast<float>(i * i + j * j));
      if (hardness < 1) {
        if (dist > static_cast<float>(r)) continue;
        // The blend is strongest at the centre, where t equals hardness, and fades to a random 0
        // to 0.15 at the rim, which roughens the edge. With hardness 0.9, halfway out and a draw
        // of 0.1, t is 0.5 * (0.1 - 0.9) + 0.9 = 0.5.
        const float t = std::clamp(
            std::clamp(dist / static_cast<float>(r), 0.0f, 1.0f) * (random.range(0, 0.15f) - hardness) +
                hardness,
            0.0f, 1.0f);
        px = {toward(px.r, paint.r, t), toward(px.g, paint.g, t), toward(px.b, paint.b, t),
              toward(px.a, paint.a, t)};
        image.setPixel(x, y, px);
      } else if (static_cast<float>(hole) > dist ||
                 (dist <= static_cast<float>(r) && random.rangeInt(0, 100) < 50)) {
        image.setPixel(x, y, {0, 0, 0, 0});
      }
    }
  }
  textureSprite->markChanged();
}

// ---- the enemy's pick

void TavrikEnemyManager::OnCreate() {
  if (instance && instance.get() != this) {
    node().destroy();
    return;
  }
  instance = this;
}

void TavrikEnemyManager::OnStart() { LookUp(); }

// Does nothing until the HUD and its enemy row exist, so each user calls it again and the first
// call that finds them fills the lists. An index in either list is the slot's number.
void TavrikEnemyManager::LookUp() {
  if (!itemActive.empty()) return;
  TavrikUIManager* hud = TavrikUIManager::instance.get();
  if (!hud || !hud->enemyItem) return;
  engine::Node& row = *hud->enemyItem;
  for (size_t i = 0; i < row.childCount(); ++i) {
    engine::Node& slot = row.child(i);
    engine::Node& active = findDescendant(slot, "itemActive");
    active.setActive(false);
    itemActive.emplace_back(&active);
    icon.emplace_back(&findDescendant(slot, "Icon").require<engine::UiImage>());
  }
}

void TavrikEnemyManager::UpdateEnemyBulletIcon() {
  LookUp();
  TavrikFireBulletManager* launcher = TavrikFireBulletManager::instance.get();
  if (!launcher) return;
  for (size_t i = 0; i < icon.size(); ++i)
    icon[i]->setSprite(launcher->GetEnemyBulletIcon(static_cast<int>(i)));
}

// Lights a random slot every 0.2 seconds, three to five times, as rangeInt leaves out its upper
// bound. Only the last slot lit goes to the launcher, and its mark stays on.
engine::Routine TavrikEnemyManager::SelectItemAuto() {
  LookUp();
  co_await engine::NextFrame();
  auto& random = scene().random();
  const int flickers = random.rangeInt(3, 6);
  int slot = 0;
  for (int n = 0; n < flickers; ++n) {
    co_await engine::Seconds(0.2);
    slot = random.rangeInt(0, static_cast<int>(itemActive.size()));
    for (auto& mark : itemActive) mark->setActive(false);
    if (!itemActive.empty()) itemActive[static_cast<size_t>(slot)]->setActive(true);
  }
  if (TavrikFireBulletManager* launcher = TavrikFireBulletManager::instance.get())
    launcher->SetBulletEnemy(slot);
}

}  // namespace TopLane::AAtrox
