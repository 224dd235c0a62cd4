// The bomb-likes as the game ships them, in the entered map with humans on the real physics: the hat and
// the sheep bomb scatter once however many blows reach them, the wool sheep turns what it touches into
// one sheep bomb, the pizza bomb finds a human of any layer and cuts it, the firework box shows for its
// time and the paper cannon fires no faster than its cool-down.
#include <gtest/gtest.h>

#include "framework/catalogue/game_data_mgr.h"
#include "framework/events/game_events.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/sandbox_fixture.h"
#include "weapons/explosives/bomb_likes.h"
#include "weapons/explosives/seeking_bombs.h"
#include "weapons/explosives_fixture.h"

using namespace sandbox_testing;
using Bramwick::HumanController;
using engine::Vec2;
using PyxenFramework::ActionObjectType;
using PyxenFramework::SourceTakeDamage;

namespace {

class BombLikes : public ExplosivesTest {
 protected:
  /// Registered objects that carry a T.
  template <class T>
  int countWith() {
    int n = 0;
    for (const auto& e : gameplay().allObjects.existing()) n += e.object->get<T>() ? 1 : 0;
    return n;
  }
};

TEST_F(BombLikes, SeveralBlowsInOneFrameScatterTheHatAndTheSheepBombOnce) {
  // The hat: Active, a bullet and a blast in the same frame; the sheep bomb: its animation's event
  // twice. Each leaves the map with one scatter of its count (3 or 4 bunnies, 3 to 5 sheep).
  for (int round = 0; round < 4; ++round) {
    clear();
    engine::Ref<engine::Node> hat = drop(ObjectID::ExplosiveBunnyHat, {-2, 0.6f});
    engine::Ref<engine::Node> sheep = drop(ObjectID::SheepBomb, {2, 0.6f});
    frames(40);
    auto& h = hat->require<Bramwick::ExplosiveBunnyHatController>();
    h.Active();
    h.TakeDamage(10, hat->position(), SourceTakeDamage::Bullet);
    h.TakeDamage(10, hat->position(), SourceTakeDamage::Explosion);
    auto& s = sheep->require<Bramwick::SheepBombController>();
    s.Explosion();
    s.Explosion();
    frames(1);
    EXPECT_FALSE(registered(hat));
    EXPECT_FALSE(registered(sheep));
    const int bunnies = countWith<Bramwick::BunnyBombController>();
    EXPECT_GE(bunnies, 3);
    EXPECT_LE(bunnies, 4);
    const int wool = countWith<Bramwick::WoolSheepController>();
    EXPECT_GE(wool, 3);
    EXPECT_LE(wool, 5);
  }
}

TEST_F(BombLikes, TheHatGoesOffAtAHardBlowOrAnyShotButNotAtALightOne) {
  struct Case {
    SourceTakeDamage source;
    float damage;
    bool goesOff;
  };
  for (const Case& c :
       {Case{SourceTakeDamage::Trigger, 120, false}, Case{SourceTakeDamage::Trigger, 121, true},
        Case{SourceTakeDamage::Bullet, 1, true}, Case{SourceTakeDamage::Explosion, 1, true},
        Case{SourceTakeDamage::Explosion, 500000, true}}) {
    clear();
    engine::Ref<engine::Node> hat = drop(ObjectID::ExplosiveBunnyHat, {0, 0.6f});
    frames(40);
    hat->require<Bramwick::ExplosiveBunnyHatController>().TakeDamage(c.damage, hat->position(), c.source);
    frames(1);
    EXPECT_EQ(!registered(hat), c.goesOff) << static_cast<int>(c.source) << " " << c.damage;
    // The black hole's swallow takes it without a bunny.
    EXPECT_EQ(countWith<Bramwick::BunnyBombController>() > 0, c.goesOff && c.damage < 500000);
  }
}

TEST_F(BombLikes, AWoolSheepTurnsAWholeHumanIntoOneSheepBombAndLeavesOtherSheepAlone) {
  HumanController& man = human(0);
  engine::Ref<engine::Node> manNode = man.node();
  engine::Ref<engine::Node> other = drop(ObjectID::WoolSheep, {3, 0.3f});
  frames(60);
  ASSERT_TRUE(registered(other));                                             // the ground is no victim
  engine::Ref<engine::Node> sheep = drop(ObjectID::WoolSheep, {0.1f, 2.2f});  // falls onto the human
  run(1.5f);
  EXPECT_FALSE(registered(sheep));
  EXPECT_FALSE(manNode);
  EXPECT_EQ(countWith<Bramwick::SheepBombController>(), 1);
  EXPECT_TRUE(registered(other));
  // A sheep that falls onto another sheep is not used up by it.
  engine::Ref<engine::Node> onTop = drop(ObjectID::WoolSheep, {3, 1.2f});
  run(1);
  EXPECT_TRUE(registered(onTop));
  EXPECT_TRUE(registered(other));
}

TEST_F(BombLikes, ThePizzaBombFindsAHumanOfAnyLayerSticksToItAndCutsIt) {
  human(-4);  // the first human layer goes to this one
  HumanController& man = human(0.6f);
  engine::Ref<engine::Node> pizza = drop(ObjectID::PizzaCutBomb, {0, 0.4f});
  const float before = man.currentHealth;
  auto& p = pizza->require<Bramwick::PizzaCutBombController>();
  bool homed = false;
  for (int i = 0; i < 90 * 4 && registered(pizza); ++i) {
    homed = homed || bool(p.target());
    frames(1);
  }
  EXPECT_TRUE(homed);
  run(0.2f);
  EXPECT_FALSE(pizza);
  EXPECT_LT(man.currentHealth, before);
}

TEST_F(BombLikes, AMenuActiveCutsWhereThePizzaStands) {
  engine::Ref<engine::Node> pizza = drop(ObjectID::PizzaCutBomb, {0, 0.4f});
  engine::Node& crate = drop(ObjectID::Wood, {0.75f, 0.4f});
  frames(40);
  auto* crateHealth = crate.get<Bramwick::IDamage>();
  ASSERT_TRUE(crateHealth);
  pizza->require<Bramwick::PizzaCutBombController>().Active();
  run(1.3f);  // it blinks six times, 0.2 s each
  EXPECT_EQ(pizza->require<engine::Rigidbody>().bodyType, engine::RigidbodyType::Static);
  EXPECT_TRUE(pizza->require("containLasers").activeSelf());
  run(1.3f);
  EXPECT_FALSE(pizza);
  EXPECT_TRUE(gameplay().allObjects.existing().size() <= 1);
}

TEST_F(BombLikes, TheFireworkBoxShowsForItsTimeAndThePaperCannonKeepsItsCoolDown) {
  engine::Node& box = drop(ObjectID::FireworkBox, {-2, 0.6f});
  engine::Node& cannon = drop(ObjectID::PaperCanon, {2, 0.6f});
  frames(40);
  auto& show = box.require<Bramwick::FireworkBoxController>();
  show.Active();
  auto& rockets = box.require("fireworks/rockets").require<engine::ParticleSystem>();
  run(2);
  EXPECT_TRUE(show.GetStateAction(ActionObjectType::Active));
  EXPECT_TRUE(rockets.isPlaying());
  run(show.timeActive);
  EXPECT_FALSE(show.GetStateAction(ActionObjectType::Active));
  run(2);
  EXPECT_FALSE(rockets.isPlaying());

  auto& c = cannon.require<Bramwick::PaperCanonController>();
  auto& scraps = cannon.require("particle").require<engine::ParticleSystem>();
  hub().gameEvents->onPauseGame.raise();
  c.Active();  // while paused it neither fires nor keeps the tap for later
  hub().gameEvents->onResumeGame.raise();
  frames(2);
  EXPECT_EQ(scraps.particleCount(), 0u);
  c.Active();
  const double first = c.lastTimeAttack;
  frames(2);
  EXPECT_GT(scraps.particleCount(), 20u);
  run(c.delaySpawnBullet * 0.5f);
  c.Active();  // too soon: no shot
  EXPECT_EQ(c.lastTimeAttack, first);
  EXPECT_NEAR(c.ScrapGravity(), 0.34f, 0.001f);
  c.Resize(10);
  EXPECT_NEAR(c.ScrapGravity(), 0.9f, 0.001f);
  // Held: it fires at its pace, three shots in a little over two cool-downs.
  c.Resize(1);
  run(c.delaySpawnBullet);
  const double held = scene.time().time;
  c.HoldActive();
  frames(1);
  EXPECT_NEAR(c.lastTimeAttack, held, 0.02);  // ready: the first shot at once
  run(c.delaySpawnBullet * 2.2f);
  c.StopHoldActive();
  EXPECT_NEAR(c.lastTimeAttack - held, 2 * c.delaySpawnBullet, 0.05f);
  run(c.delaySpawnBullet * 2);
  EXPECT_NEAR(c.lastTimeAttack - held, 2 * c.delaySpawnBullet, 0.05f);  // let go: no more shots
}

TEST_F(BombLikes, ClearedOrUndoneMidActionNothingTheyStartedRunsOn) {
  // Each set going, then the newest undone and the rest cleared: no tween or routine of theirs is left.
  const size_t tweensBefore = scene.tweens().count();
  const size_t routinesBefore = scene.routines().count();
  float x = -7;
  std::vector<engine::Ref<engine::Node>> items;
  for (ObjectID id : {ObjectID::SheepBomb, ObjectID::PizzaCutBomb, ObjectID::FireworkBox,
                      ObjectID::PaperCanon, ObjectID::ExplosiveBunnyHat, ObjectID::WoolSheep})
    items.emplace_back(drop(id, {x += 2, 0.6f}));
  frames(40);
  for (const auto& n : items) n->require<Bramwick::BaseObjectController>().Active();
  items[3]->require<Bramwick::BaseObjectController>().HoldActive();
  frames(10);
  gameplay().Undo();
  frames(2);
  clear();
  run(2);
  for (const auto& n : items) EXPECT_FALSE(n);
  EXPECT_LE(scene.tweens().count(), tweensBefore);
  EXPECT_LE(scene.routines().count(), routinesBefore);
  EXPECT_TRUE(gameplay().allObjects.empty());
}

}  // namespace
