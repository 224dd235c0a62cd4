// The breakable building materials as they ship, on the real physics in the game: none breaks from a
// short drop; each breaks as its kind does (a shot for glass, wear for bricks, fire for wood), also to a
// real pistol's bullets, and leaves its effect or its pieces, once; and they live through save, load and
// deletion.
#include "engine/graphics/sprite_renderer.h"
#include "support/temp_folder.h"
#include "world/breakables/brickwall_controller.h"
#include "world/breakables/glass_objects.h"
#include "world/breakables/wooden_objects.h"
#include "world/world_fixture.h"

namespace world_testing {
namespace {

using PyxenFramework::PrefabName;
using PyxenFramework::SourceTakeDamage;

constexpr ObjectID kBreakables[] = {ObjectID::BlueCathodeLight,
                                    ObjectID::RedCathodeLight,
                                    ObjectID::Glass,
                                    ObjectID::Wall,
                                    ObjectID::WallHorz,
                                    ObjectID::Tree,
                                    ObjectID::Wood};

class Breakables : public WorldTest {
 protected:
  /// Gone from the map: returned to the pool or destroyed.
  static bool gone(const engine::Ref<Node>& n) { return !n || n->destroying() || !n->activeSelf(); }
  /// Registered objects without an identifier: the loose pieces.
  int pieces() {
    int n = 0;
    for (const auto& e : gameplay().allObjects.existing())
      if (registryIdText(e.id).empty()) ++n;
    return n;
  }
};

TEST_F(Breakables, EachSurvivesAHalfUnitDropAndBreaksTheWayItsKindDoes) {
  enum class Attack { Shot, Wear, Fire };
  struct Case {
    ObjectID id;
    Attack attack;
    PrefabName effect;  // what it leaves, or BaseCube for pieces
    int pieces;
  };
  const Case cases[] = {
      {ObjectID::BlueCathodeLight, Attack::Shot, PrefabName::EffectBreakCathodeLight, 0},
      {ObjectID::RedCathodeLight, Attack::Shot, PrefabName::EffectBreakCathodeLight, 0},
      {ObjectID::Glass, Attack::Shot, PrefabName::GlassBreakEffect, 0},
      {ObjectID::Wall, Attack::Wear, PrefabName::BaseCube, 12},
      {ObjectID::WallHorz, Attack::Wear, PrefabName::BaseCube, 12},
      {ObjectID::Tree, Attack::Fire, PrefabName::TreeBreakParticle, 0},
      {ObjectID::Wood, Attack::Fire, PrefabName::BaseCube, 4},
  };
  testing_support::LogRecorder log;
  float x = -20;
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enumName(c.id));
    engine::Ref<Node> item(drop(c.id, x += 5, 0.5f));
    auto& breakable = item->require<BreakableObject>();
    run(2);
    ASSERT_FALSE(gone(item));
    EXPECT_FALSE(breakable.IsBroken());
    EXPECT_LT(bottomOf(*item), 0.05f);  // it landed
    const float health = breakable.Health();
    // A blade's cut does nothing to glass and only wears the others.
    breakable.TakeDamage(1, item->position(), SourceTakeDamage::Trigger);
    EXPECT_FALSE(breakable.IsBroken());
    const int piecesBefore = pieces();
    switch (c.attack) {
      case Attack::Shot:
        EXPECT_EQ(health, 0);  // glass has no health: one shot does it, whatever its damage
        breakable.TakeDamage(0.1f, item->position(), SourceTakeDamage::Bullet);
        break;
      case Attack::Wear:
        for (int shot = 0; shot < 100 && !breakable.IsBroken(); ++shot)
          breakable.TakeDamage(40, item->position(), SourceTakeDamage::Bullet);
        break;
      case Attack::Fire:
        breakable.StartBurn();
        EXPECT_TRUE(breakable.IsFiring());
        EXPECT_TRUE(item->require("fireParticle").activeSelf());
        // Burnt down, the item and its component may be gone before it reads as broken.
        for (int tick = 0; tick < 200 && !gone(item) && !breakable.IsBroken(); ++tick)
          run(0.1f);  // 20 s at most
        break;
    }
    run(0.1f);
    EXPECT_TRUE(gone(item));
    if (c.effect != PrefabName::BaseCube) {
      EXPECT_TRUE(effectShown(c.effect));
    }
    EXPECT_EQ(pieces() - piecesBefore, c.pieces);
  }
  run(2);
  EXPECT_FALSE(log.contains("spawned from a pool")) << "placed items leave without a pool of their own";
}

TEST_F(Breakables, RealPistolShotsBreakGlassAtOnceAndWearAWall) {
  struct Case {
    ObjectID id;
    bool breaksAtOnce;
  };
  float x = -10;
  for (Case c : {Case{ObjectID::Glass, true}, Case{ObjectID::Wall, false}}) {
    SCOPED_TRACE(engine::enumName(c.id));
    const engine::Ref<Node> item(drop(c.id, x += 6, 0.02f));
    run(1);
    const float health = item->require<BreakableObject>().Health();
    // A pistol held level a unit and a half to the left, its muzzle at the item's middle.
    Node* pistol = tap(ObjectID::Pistol, item->position() - Vec2{1.5f, 0.045f});
    ASSERT_TRUE(pistol);
    auto& body = pistol->require<engine::Rigidbody>();
    body.gravityScale = 0;
    body.setVelocity({0, 0});
    body.setAngularVelocity(0);
    pistol->require<IBaseActionObject>().Active();
    run(0.3f);
    if (c.breaksAtOnce) {
      EXPECT_TRUE(gone(item));
    } else {
      ASSERT_FALSE(gone(item));
      EXPECT_LT(item->require<BreakableObject>().Health(), health);
    }
    gameplay().ClearEverything();
    frames(2);
  }
}

TEST_F(Breakables, ManyBlowsInOneFrameBreakAnythingOnce) {
  for (ObjectID id : {ObjectID::Glass, ObjectID::BlueCathodeLight, ObjectID::Tree}) {
    SCOPED_TRACE(engine::enumName(id));
    Node& item = drop(id, 0, 0.02f);
    run(1);
    const PrefabName effect = id == ObjectID::Glass  ? PrefabName::GlassBreakEffect
                              : id == ObjectID::Tree ? PrefabName::TreeBreakParticle
                                                     : PrefabName::EffectBreakCathodeLight;
    const int before = effectsShown(effect);
    auto& breakable = item.require<BreakableObject>();
    for (int hit = 0; hit < 3; ++hit) breakable.TakeDamage(5000, item.position(), SourceTakeDamage::Bullet);
    EXPECT_EQ(effectsShown(effect) - before, 1);
    run(0.2f);
  }
  for (ObjectID id : {ObjectID::Wall, ObjectID::Wood}) {
    SCOPED_TRACE(engine::enumName(id));
    Node& item = drop(id, 2, 0.02f);
    run(1);
    auto& breakable = item.require<BreakableObject>();
    const int before = pieces();
    for (int hit = 0; hit < 3; ++hit)
      breakable.TakeDamage(5000, item.position(), SourceTakeDamage::Explosion);
    breakable.StartBurn();  // nor does a dying crate catch fire
    EXPECT_FALSE(breakable.IsFiring());
    run(0.5f);
    EXPECT_EQ(pieces() - before, id == ObjectID::Wall ? 12 : 4);
    // The pieces are map objects of their own: they can be selected and deleted.
    for (const auto& e : gameplay().allObjects.existing())
      if (registryIdText(e.id).empty()) {
        EXPECT_TRUE(e.object->get<IGeneralObject>());
        gameplay().RemoveObjectToList(*e.object);
        e.object->destroy();
      }
    run(0.2f);
  }
}

TEST_F(Breakables, AWallCracksOneDrawingAtATimeAndAtExactlyNoHealthFalls) {
  Node& wall = drop(ObjectID::Wall, 0, 0.02f);
  run(1);
  auto& bricks = wall.require<BrickwallController>();
  auto& sprite = wall.require<engine::SpriteRenderer>();
  const float full = bricks.maxHealth;
  ASSERT_EQ(bricks.currentState, 2);
  bricks.TakeDamage(0.8f * full, wall.position(), SourceTakeDamage::Bullet);  // past both thresholds at once
  EXPECT_EQ(sprite.sprite, bricks.spriteState[2]);
  EXPECT_EQ(bricks.currentState, 1);
  bricks.TakeDamage(0.01f * full, wall.position(), SourceTakeDamage::Bullet);
  EXPECT_EQ(sprite.sprite, bricks.spriteState[1]);
  EXPECT_EQ(bricks.currentState, 0);
  bricks.TakeDamage(0.01f * full, wall.position(), SourceTakeDamage::Bullet);
  EXPECT_EQ(bricks.currentState, 0);  // the whole drawing is never shown again
  EXPECT_FALSE(bricks.IsBroken());
  bricks.SetHealth(0);
  EXPECT_TRUE(bricks.IsBroken());
  run(0.5f);
}

TEST_F(Breakables, ATreeShedsLeavesToShotsAndBlastsAndFrostPutsOutABurningCrate) {
  Node& tree = drop(ObjectID::Tree, -3, 0.02f);
  Node& crate = drop(ObjectID::Wood, 3, 0.02f);
  run(1);
  auto& wood = tree.require<TreeController>();
  auto hanging = [&] {
    int n = 0;
    for (const auto& leaf : wood.trContainLeaf->children()) n += leaf->activeSelf();
    return n;
  };
  const int leaves = hanging();
  ASSERT_EQ(leaves, 8);
  wood.TakeDamage(1, tree.position(), SourceTakeDamage::Trigger);
  EXPECT_EQ(hanging(), leaves);
  wood.TakeDamage(1, tree.position(), SourceTakeDamage::Bullet);
  EXPECT_GE(leaves - hanging(), 1);
  EXPECT_LE(leaves - hanging(), 2);
  EXPECT_TRUE(effectShown(PrefabName::LeafBreakEffect));
  const int afterShot = hanging();
  wood.TakeDamage(1, tree.position(), SourceTakeDamage::Explosion);
  EXPECT_GE(afterShot - hanging(), std::min(3, afterShot));
  EXPECT_FALSE(wood.IsBroken());
  wood.TakeDamage(wood.markForceBreak + 1, tree.position(), SourceTakeDamage::Explosion);  // one huge blow
  EXPECT_TRUE(wood.IsBroken());

  auto& box = crate.require<WoodBoxController>();
  box.StartBurn();
  run(1);
  const float burnt = box.Health();
  EXPECT_LT(burnt, box.maxHealth);
  box.Freeze();
  EXPECT_FALSE(box.IsFiring());
  EXPECT_FALSE(crate.require("fireParticle").activeSelf());
  run(2);
  EXPECT_EQ(box.Health(), burnt);
  box.Freeze();  // frozen again while out: nothing
  EXPECT_FALSE(box.IsBroken());
}

TEST_F(Breakables, EachComesBackFromASavedMapAndCanBeDeleted) {
  float x = -15;
  for (ObjectID id : kBreakables) drop(id, x += 4, 0.02f);
  Node& wall = drop(ObjectID::Wall, 12, 0.02f);
  run(1.5f);
  wall.require<BreakableObject>().TakeDamage(1e6f, wall.position(), SourceTakeDamage::Explosion);
  run(0.5f);
  ASSERT_TRUE(gameplay().SavecurrentMap(4));
  gameplay().ClearEverything();
  run(0.5f);
  ASSERT_TRUE(gameplay().LoadMap(4));
  run(2);
  for (ObjectID id : kBreakables) {
    SCOPED_TRACE(engine::enumName(id));
    EXPECT_EQ(gameplay().CountObjectInMap(id), 1);
  }
  EXPECT_EQ(pieces(), 0);  // loose pieces are not restored
  for (const auto& e : gameplay().allObjects.existing()) {
    EXPECT_FALSE(e.object->require<BreakableObject>().IsBroken());
    gameplay().objectSelected = e.object;
    gameplay().multilObjectSelected = {e.object};
    gameplay().DestroyObjectSelected();
  }
  run(1);
  EXPECT_EQ(registeredCount(), 0u);
}

}  // namespace
}  // namespace world_testing

namespace world_testing {
namespace {

/// The share of a drawing's opaque pixels that stand alone: each of their four neighbours another colour.
/// Dithering scatters such pixels over an area (about one in ten of a dithered crown's); crisp pixel art
/// keeps them to its details and the steps of a round outline (two or three in a hundred).
float strayShare(const engine::Sprite& sprite) {
  const engine::Image& img = sprite.texture()->image();
  const engine::PixelRect& r = sprite.rect();
  int opaque = 0, stray = 0;
  for (int y = r.y + 1; y < r.y + r.height - 1; ++y)
    for (int x = r.x + 1; x < r.x + r.width - 1; ++x) {
      const engine::Color32 c = img.pixel(x, y);
      if (c.a == 0) continue;
      ++opaque;
      stray += !(img.pixel(x - 1, y) == c) && !(img.pixel(x + 1, y) == c) && !(img.pixel(x, y - 1) == c) &&
               !(img.pixel(x, y + 1) == c);
    }
  return opaque ? static_cast<float>(stray) / opaque : 0;
}

TEST_F(Breakables, ATreesCrownIsLitInPatchesNotDithered) {
  Node& tree = drop(ObjectID::Tree, 0, 0.02f);
  run(0.2f);
  std::vector<engine::SpriteRenderer*> drawings = tree.getAllInChildren<engine::SpriteRenderer>();
  ASSERT_EQ(drawings.size(), 9u);  // the trunk under its crown, and eight clumps of leaves
  for (engine::SpriteRenderer* drawing : drawings)
    EXPECT_LT(strayShare(*drawing->sprite), 0.04f) << drawing->node().name();
}

}  // namespace
}  // namespace world_testing
