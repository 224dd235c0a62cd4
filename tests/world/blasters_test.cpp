// The worn blasters and the flying weapons on the game's own humans, the shipped templates and the real
// physics: a blaster dragged onto the right limb puts itself on, attacks an enemy on its wearer's auto
// attack, comes back worn from a saved map and goes with its wearer; a flying weapon hovers by its
// holder, strikes an enemy and falls when its holder dies.
#include "engine/core/fault.h"
#include "framework/events/game_events.h"
#include "framework/hub/general_variables.h"
#include "weapons/flying/flying_weapons.h"
#include "world/accessories/beowulf_controller.h"
#include "world/accessories/head_blasters.h"
#include "world/world_fixture.h"

namespace world_testing {
namespace {

using PyxenFramework::CategoryItemType;
using PyxenFramework::TeamLivingType;

/// What an attack does to the enemy: hurts it, or takes its control.
enum class Harm { Hurts, TakesControl };
struct WornCase {
  ObjectID id;
  Harm harm;
  /// The gauntlet strikes only what its fist touches: the enemy is carried against it.
  bool byTouch = false;
};
const WornCase kWorn[] = {
    {ObjectID::CameraBlast, Harm::Hurts},      {ObjectID::OpticBlast, Harm::Hurts},
    {ObjectID::SpeakerBlast, Harm::Hurts},     {ObjectID::TVBlast, Harm::TakesControl},
    {ObjectID::TVOctopus, Harm::TakesControl}, {ObjectID::Beowulf, Harm::Hurts, true},
};
const ObjectID kFlying[] = {ObjectID::ThunderBolt, ObjectID::YonduArrow, ObjectID::Magicbook};

class Blasters : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    hub().gameDataMgr->lockItems.clear();  // every item unlocked, as after its video
  }
  /// A wearer facing right at x and an enemy of another team `gap` units to its right, settled.
  std::pair<HumanController*, HumanController*> foes(float x, float gap) {
    HumanController& wearer = human(x);
    HumanController& enemy = human(x + gap);
    wearer.ChangeTeam(TeamLivingType::Red);
    enemy.ChangeTeam(TeamLivingType::Green);
    run(1);
    return {&wearer, &enemy};
  }
  /// The first limb of the human of that kind.
  static Node* limbOf(HumanController& h, BodyType type) {
    for (auto* limb : h.node().getAllInChildren<BaseBodyPartController>())
      if (limb->bodyType == type) return &limb->node();
    return nullptr;
  }
  /// The item held by the finger and carried onto the limb: true once it has put itself on.
  bool dragOnto(Node& item, Node& limb) {
    auto& object = item.require<BaseObjectController>();
    object.isHolding = true;
    for (float t = 0; t < 1 && !item.require<WornAccessory>().targetApply; t += kStep) {
      if (auto* body = item.get<engine::Rigidbody>()) {
        body->setPosition(limb.position());
        body->setVelocity({0, 0});
      }
      run(kStep);
    }
    object.isHolding = false;
    return static_cast<bool>(item.require<WornAccessory>().targetApply);
  }
  /// A wearer at 0 facing one way, an enemy 1.3 units ahead and a bystander as far behind,
  /// with the item dropped and put on the wearer's head (`item` is null when it did not go on).
  struct Facing {
    HumanController& wearer;
    HumanController& enemy;
    HumanController& behind;
    Node* item;
  };
  Facing wornOnHead(ObjectID id, bool facingRight) {
    HumanController& wearer = human(0);
    HumanController& enemy = human(facingRight ? 1.3f : -1.3f);
    HumanController& behind = human(facingRight ? -1.3f : 1.3f);
    run(1);
    wearer.FlipAllPart(facingRight);
    run(0.5f);
    Node* item = tap(id, {4, 1});
    run(0.3f);
    const bool on = item && dragOnto(*item, *limbOf(wearer, BodyType::Head));
    return {wearer, enemy, behind, on ? item : nullptr};
  }
  /// Only the enemy ahead was struck, not the bystander behind nor the wearer; then the map is cleared.
  void expectOnlyAheadStruck(const Facing& at) {
    EXPECT_LT(at.enemy.currentHealth, at.enemy.maxHealth) << "struck ahead";
    EXPECT_FLOAT_EQ(at.behind.currentHealth, at.behind.maxHealth) << "nothing behind";
    EXPECT_FLOAT_EQ(at.wearer.currentHealth, at.wearer.maxHealth);
    gameplay().ClearEverything();
    run(0.2f);
  }
  static bool harmed(const HumanController& h, Harm harm) {
    return harm == Harm::Hurts ? h.currentHealth < h.maxHealth : h.isLostControll;
  }
  bool runUntilHarmed(const HumanController& h, Harm harm, float seconds) {
    for (float t = 0; t < seconds && !harmed(h, harm); t += kStep) run(kStep);
    return harmed(h, harm);
  }
  void deleteObject(Node& n) {
    gameplay().objectSelected = &n;
    gameplay().multilObjectSelected = {engine::Ref<Node>(&n)};
    gameplay().DestroyObjectSelected();
  }
  static constexpr float kStep = 0.02f;
};

TEST_F(Blasters, EveryWornBlasterOfTheCatalogueHasItsCase) {
  const auto worn = itemsWith<IAccessoryObject>(CategoryItemType::FireArm);
  EXPECT_EQ(worn.size(), std::size(kWorn));
  for (ObjectID id : worn)
    EXPECT_TRUE(std::any_of(std::begin(kWorn), std::end(kWorn), [id](const WornCase& c) {
      return c.id == id;
    })) << engine::enumName(id);
}

TEST_F(Blasters, AWornBlasterPutsItselfOnAttacksComesBackFromAMapAndGoesWithItsWearer) {
  for (const WornCase& c : kWorn) {
    SCOPED_TRACE(engine::enumName(c.id));
    auto [wearer, enemy] = foes(0, 1.3f);
    Node* item = tap(c.id, {-4, 1});
    ASSERT_TRUE(item);
    run(0.3f);
    auto& accessory = item->require<WornAccessory>();
    Node* limb = limbOf(*wearer, accessory.TargetBodyPartApply());
    ASSERT_TRUE(limb);
    ASSERT_TRUE(dragOnto(*item, *limb));
    // Onto the limb it touched first of that kind (a gauntlet may take the other hand).
    Node* worn = item->parent();
    ASSERT_TRUE(worn && worn->get<BaseBodyPartController>());
    EXPECT_EQ(worn->require<BaseBodyPartController>().bodyType, accessory.TargetBodyPartApply());
    EXPECT_FALSE(item->get<engine::Rigidbody>());
    EXPECT_EQ(accessory.Wearer(), wearer);
    for (auto* part : item->getAllInChildren<engine::Collider>(true))
      EXPECT_EQ(part->node().layer(), wearer->node().layer()) << part->node().name() << " strikes its wearer";
    // The menu's actions leave a worn one as its limb carries it (it has no body of its own to change).
    const Vec2 pose = item->localPosition();
    const int64_t faults = engine::Faults::count();
    accessory.Flip();
    accessory.Pin(true);
    accessory.ChangeGravity(0);
    accessory.Resize(2);
    accessory.AutoAim(true, IBaseActionObject::kAutoAimRange, 0);
    run(0.3f);
    accessory.Clear();
    EXPECT_EQ(engine::Faults::count(), faults);
    EXPECT_EQ(item->parent(), worn);
    EXPECT_EQ(item->localPosition(), pose);
    EXPECT_EQ(item->localScale(), (Vec2{1, 1}));

    // A second one dropped on the same limb is refused and stays as it was, loose; one limb never wears
    // two.
    Node* spare = tap(c.id, {4, 1});
    run(0.3f);
    if (dragOnto(*spare, *worn)) {
      EXPECT_NE(spare->parent(), worn);
    } else {
      EXPECT_TRUE(spare->get<engine::Rigidbody>());
      EXPECT_FALSE(spare->require<WornAccessory>().targetApply) << "the refusal records no limb";
    }
    gameplay().RemoveObjectToList(*spare);
    spare->destroy();

    wearer->AutoAttack(true);
    if (c.byTouch) {
      const Vec2 fist = item->position();
      enemy->node().setPosition({fist.x + 0.12f, enemy->node().position().y});
    }
    bool blasted = false;  // the gauntlet's blast, seen at least once in the fight
    for (float t = 0; t < 8 && !harmed(*enemy, c.harm); t += kStep) {
      run(kStep);
      blasted = blasted || effectShown(PyxenFramework::PrefabName::BeowulfBlastExplosion);
    }
    EXPECT_TRUE(harmed(*enemy, c.harm)) << "the enemy is not harmed";
    if (c.id == ObjectID::Beowulf) {
      EXPECT_TRUE(blasted) << "by the gauntlet's blast";
    }
    wearer->AutoAttack(false);
    run(0.5f);
    EXPECT_FALSE(wearer->isDied) << "the blaster spares its wearer";

    ASSERT_TRUE(gameplay().SavecurrentMap(3));
    gameplay().ClearEverything();
    run(0.5f);
    ASSERT_TRUE(gameplay().LoadMap(3));
    run(0.5f);
    WornAccessory* back = nullptr;
    for (const auto& e : gameplay().allObjects.existing())
      if (auto* a = e.object->get<WornAccessory>(); a && a->GetObjectId() == c.id) back = a;
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->targetApply) << "worn again after the load";
    ASSERT_TRUE(back->Wearer());
    EXPECT_EQ(back->targetApply->require<BaseBodyPartController>().bodyType, back->TargetBodyPartApply());
    EXPECT_GT(std::abs(back->node().position().x) + std::abs(back->node().position().y), 0.3f)
        << "not loose by the world's origin";

    const engine::Ref<Node> kept(&back->node());
    back->HoldActive();  // its repeat timer runs while the wearer is deleted
    deleteObject(back->Wearer()->node());
    run(0.5f);
    EXPECT_FALSE(kept) << "taken off and gone with its wearer";
    gameplay().ClearEverything();
    run(0.2f);
  }
}

TEST_F(Blasters, AWornGauntletBlastsAtATouchOnceArmedAndSparesItsWearer) {
  HumanController& wearer = human(0);
  run(1);
  Node* item = tap(ObjectID::Beowulf, {-4, 1});
  run(0.3f);
  ASSERT_TRUE(dragOnto(*item, *limbOf(wearer, BodyType::Hand)));
  auto& gauntlet = item->require<BeowulfController>();
  run(0.1f);
  ASSERT_TRUE(gauntlet.isActived);
  // A crate set down against the fist.
  Node* crate = tap(ObjectID::BrickCube, item->position() + Vec2{0.22f, 0});
  ASSERT_TRUE(crate);
  const float health = wearer.currentHealth;
  bool blasted = false;
  for (float t = 0; t < 1 && !blasted; t += kStep) {
    run(kStep);
    blasted = effectShown(PyxenFramework::PrefabName::BeowulfBlastExplosion);
  }
  EXPECT_TRUE(blasted);
  run(0.1f);
  EXPECT_GT(crate->require<engine::Rigidbody>().velocity().x, 0.3f) << "the crate it touched is pushed off";
  EXPECT_FLOAT_EQ(wearer.currentHealth, health);
}

TEST_F(Blasters, AWornCameraStrikesTheWayItsWearerFacesAndNothingBehind) {
  for (const bool facingRight : {true, false}) {
    SCOPED_TRACE(facingRight ? "facing right" : "facing left");
    const Facing at = wornOnHead(ObjectID::CameraBlast, facingRight);
    ASSERT_TRUE(at.item);
    EXPECT_EQ(at.item->lossyScale().x > 0, facingRight) << "mirrored with its wearer";
    at.item->require<CameraBlastController>().Active();
    run(0.1f);
    expectOnlyAheadStruck(at);
  }
}

TEST_F(Blasters, AWornSpeakerBoomsOneVolleyATapTheWayItsWearerFacesAndNothingBehind) {
  for (const bool facingRight : {true, false}) {
    SCOPED_TRACE(facingRight ? "facing right" : "facing left");
    const Facing at = wornOnHead(ObjectID::SpeakerBlast, facingRight);
    ASSERT_TRUE(at.item);
    auto& speaker = at.item->require<SpeakerBlastController>();
    run(speaker.delaySpawnBullet);
    speaker.Active();
    speaker.Active();  // a second tap inside the cool-down adds nothing
    run(0.25f);
    ASSERT_EQ(effectsShown(PyxenFramework::PrefabName::BulletSonicGun), 3) << "one volley of three rings";
    int striking = 0;
    for (const auto& root : scene.roots())
      if (root->activeSelf() && root->name().rfind("bulletSonicGun (", 0) == 0)
        if (auto* ring = root->get<engine::Collider>(); ring && ring->enabled()) ++striking;
    EXPECT_EQ(striking, 1) << "only the first ring strikes";
    run(0.5f);
    expectOnlyAheadStruck(at);
  }
}

TEST_F(Blasters, ACameraTappedDuringAPauseStrikesOnlyOnResume) {
  auto [wearer, enemy] = foes(0, 1.3f);
  Node* item = tap(ObjectID::CameraBlast, {-4, 1});
  run(0.3f);
  ASSERT_TRUE(dragOnto(*item, *limbOf(*wearer, BodyType::Head)));
  auto& camera = item->require<CameraBlastController>();
  hub().gameEvents->onPauseGame.raise();
  ASSERT_TRUE(hub().generalVariables->isPauseGame);
  camera.Active();
  camera.HoldActive();
  run(1);
  EXPECT_FLOAT_EQ(enemy->currentHealth, enemy->maxHealth) << "nothing struck while paused";
  hub().gameEvents->onResumeGame.raise();
  run(kStep);
  EXPECT_LT(enemy->currentHealth, enemy->maxHealth) << "the tap strikes at resume";
  EXPECT_FALSE(camera.GetStateAction(ActionObjectType::Active)) << "the next tap strikes again";
}

TEST_F(Blasters, AFlyingWeaponHoversByItsHolderStrikesAnEnemyAndFallsWhenItsHolderDies) {
  for (ObjectID id : kFlying) {
    SCOPED_TRACE(engine::enumName(id));
    auto [holder, enemy] = foes(0, 2);
    Node* item = tap(id, holder->trLowerBody->node().position() + Vec2{0.2f, 0});
    ASSERT_TRUE(item);
    run(0.3f);
    holder->PickWeaponNearest(1.15f);
    ASSERT_EQ(holder->holdingWeapon.get(), item);
    EXPECT_EQ(item->require<FlyingWeapon>().mRigidbody2D->gravityScale, 0);
    run(2);
    EXPECT_LT(distance(item->position(), holder->node().position()), 1.2f) << "hovers by its holder";
    EXPECT_GT(item->position().y, 0.3f) << "in the air";

    // Saved in its holder's hands, it comes back there and still falls once let go.
    ASSERT_TRUE(gameplay().SavecurrentMap(3));
    gameplay().ClearEverything();
    run(0.5f);
    ASSERT_TRUE(gameplay().LoadMap(3));
    run(0.5f);
    holder = enemy = nullptr;
    item = nullptr;
    for (const auto& e : gameplay().allObjects.existing()) {
      if (auto* h = e.object->get<HumanController>()) (h->holdingWeapon ? holder : enemy) = h;
      if (e.object->get<FlyingWeapon>()) item = e.object.get();
    }
    ASSERT_TRUE(holder && enemy && item);
    ASSERT_EQ(holder->holdingWeapon.get(), item) << "held again";
    auto& back = item->require<FlyingWeapon>();
    EXPECT_EQ(back.mRigidbody2D->gravityScale, 0);
    EXPECT_EQ(back.cacheGravityScale, 1);
    run(1);
    auto& weapon = back;

    holder->AutoAttack(true);
    EXPECT_TRUE(runUntilHarmed(*enemy, Harm::Hurts, 10)) << "the enemy is not hurt";
    EXPECT_FALSE(holder->currentHealth < holder->maxHealth) << "the holder is spared";
    holder->AutoAttack(false);
    enemy->node().setActive(false);
    run(2);

    holder->Dead();
    EXPECT_FALSE(weapon.isHumanHolding) << "let go";
    run(kStep);
    for (const auto& root : scene.roots())
      EXPECT_FALSE(root->name().rfind("LightningCircle", 0) == 0 && !root->destroying()) << "a ball is left";
    EXPECT_EQ(weapon.mRigidbody2D->gravityScale, 1);
    EXPECT_FALSE(weapon.corouActive);
    run(0.1f);
    EXPECT_LT(weapon.mRigidbody2D->velocity().y, -0.2f) << "it falls";
    run(1.5f);
    EXPECT_LT(item->position().y, 0.45f) << "down by the body";
    gameplay().ClearEverything();
    run(0.2f);
  }
}

TEST_F(Blasters, AFlyingWeaponDeletedMidAttackLeavesNoRoutineOrBallBehind) {
  for (ObjectID id : kFlying) {
    SCOPED_TRACE(engine::enumName(id));
    auto [holder, enemy] = foes(0, 2);
    const size_t routines = scene.routines().count();
    Node* item = tap(id, holder->trLowerBody->node().position() + Vec2{0.2f, 0});
    run(0.3f);
    holder->PickWeaponNearest(1.15f);
    ASSERT_EQ(holder->holdingWeapon.get(), item);
    holder->AutoAttack(true);
    run(2.5f);  // the book's balls are out by now
    holder->AutoAttack(false);
    const engine::Ref<Node> kept(item);
    deleteObject(*item);
    run(0.5f);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(holder->holdingWeapon) << "the hands let go of it";
    EXPECT_EQ(scene.routines().count(), routines);
    for (const auto& root : scene.roots())
      EXPECT_FALSE(root->name().rfind("LightningCircle", 0) == 0 && !root->destroying()) << "a ball is left";
    gameplay().ClearEverything();
    run(0.2f);
  }
}

TEST_F(Blasters, AHammerFromTheMenuRisesAndStrikesWhateverLivesNearAndDeletingItStopsItsFlight) {
  HumanController& victim = human(1.5f);
  run(1);
  const size_t routines = scene.routines().count();
  Node* item = tap(ObjectID::ThunderBolt, {-0.5f, 0.3f});
  run(1);
  auto& hammer = item->require<ThunderBoltController>();
  const float rest = item->position().y;
  hammer.Active();
  run(0.5f);
  EXPECT_GT(item->position().y, rest) << "it rises";
  EXPECT_TRUE(runUntilHarmed(victim, Harm::Hurts, 6));
  const engine::Ref<Node> kept(item);
  deleteObject(*item);
  run(0.5f);
  EXPECT_FALSE(kept);
  EXPECT_EQ(scene.routines().count(), routines) << "its flight ended with it";
}

}  // namespace
}  // namespace world_testing
