// The sandbox with the game's own humans: a selection of limbs stands for their human, deleting it frees
// its layer once, the human queries prefer the living, and a locked item lands with its lock badge. A
// wounded, dressed, one-armed human comes back from a map slot as it was; alien bugs hunt humans and
// leave each other alone, and a thrown syringe flies at a human; the hunters' range circles show at their
// radius and hide when another object's menu opens.
#include <gtest/gtest.h>

#include "framework/catalogue/game_data_mgr.h"
#include "framework/pool/simple_pool.h"
#include "humans/alien_bug_controller.h"
#include "humans/base_body_part_controller.h"
#include "humans/base_clothes.h"
#include "humans/clothes_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox_fixture.h"
#include "ui/badges/lock_item_controller.h"

using namespace sandbox_testing;
using engine::Vec2;

namespace {

class Humans : public SandboxTest {
 protected:
  void SetUp() override { enter(1); }
  engine::Node& human(Vec2 at) {
    engine::Node* h = tap(ObjectID::TomatoMan2, at);
    EXPECT_TRUE(h && h->get<Bramwick::HumanController>());
    return *h;
  }
  engine::Ref<engine::Node> limb(engine::Node& h, const char* name) {
    return engine::Ref<engine::Node>(h.require(name));
  }
  /// The fixture plays the alien bug with a block; this makes the next ones the real bug.
  void useRealBugs() {
    hub().prefabMgr->dictPrefabs.insert_or_assign(
        ObjectID::AlienBug, PyxenFramework::PrefabsMgr::PrefabInfo{nullptr, "Items/Humans/AlienBug"});
  }
};

TEST_F(Humans, LimbsStandForTheirHumanWhenCountedAndWhenDeleted) {
  GameplayMgr& g = gameplay();
  engine::Node& first = human({-2, 1.5f});
  engine::Node& second = human({2, 1.5f});
  engine::Node* crate = tap(ObjectID::BrickCube, {5, 1});
  ASSERT_TRUE(crate);
  frames(5);
  EXPECT_EQ(first.layer(), g.configLayerHuman[0]);
  EXPECT_EQ(second.layer(), g.configLayerHuman[1]);
  EXPECT_EQ(g.layerHumanAvailables.size(), 11u);

  // Three limbs of one human and a crate: one human, who becomes the selected object.
  g.multilObjectSelected = {limb(first, "UpperBody"), limb(first, "ArmFront"),
                            engine::Ref<engine::Node>(first), engine::Ref<engine::Node>(*crate)};
  EXPECT_EQ(g.GetTotalHumanSelected(), 1);
  EXPECT_EQ(g.objectSelected.get(), &first);
  // Limbs of two humans: two, and the selected object stays.
  g.objectSelected = crate;
  g.multilObjectSelected.push_back(limb(second, "LowerBody"));
  EXPECT_EQ(g.GetTotalHumanSelected(), 2);
  EXPECT_EQ(g.objectSelected.get(), crate);
  g.multilObjectSelected.pop_back();

  // Deleting the limbs and the crate removes the human once and frees its layer once.
  engine::Ref<engine::Node> firstRef(first), secondRef(second), crateRef(*crate);
  g.DestroyObjectSelected();
  frames(1);
  EXPECT_FALSE(firstRef);
  EXPECT_FALSE(crateRef);
  EXPECT_TRUE(secondRef);
  EXPECT_EQ(g.layerHumanAvailables.size(), 12u);
  EXPECT_EQ(std::count(g.layerHumanAvailables.begin(), g.layerHumanAvailables.end(), g.configLayerHuman[0]),
            1);
  EXPECT_EQ(registeredIds(), std::vector<std::string>{"TomatoMan2"});
  EXPECT_EQ(g.livingObjects.size(), 1u);

  // Undo of the other gives its layer back too.
  g.Undo();
  EXPECT_EQ(g.layerHumanAvailables.size(), 13u);
}

TEST_F(Humans, TheHumanQueriesPreferTheLivingButStillFindACorpse) {
  GameplayMgr& g = gameplay();
  engine::Node& searcher = scene.createNode("searcher");
  searcher.setPosition({0, 1.5f});
  engine::Node& nearer = human({1, 1.5f});
  engine::Node& farther = human({-3, 1.5f});
  frames(2);
  nearer.require<Bramwick::HumanController>().Dead();
  EXPECT_EQ(g.FindNearestHuman(searcher, 5), &farther);
  EXPECT_EQ(g.FindNearestHumanLive(searcher, 5, nullptr, TeamLivingType::None), &farther);
  EXPECT_EQ(g.FindNearestHumanLive(searcher, 5, &farther, TeamLivingType::None), nullptr);
  farther.require<Bramwick::HumanController>().Dead();
  EXPECT_EQ(g.FindNearestHuman(searcher, 5), &nearer);
  EXPECT_EQ(g.FindNearestHuman(searcher, 0.5f), nullptr);
}

TEST_F(Humans, ALockedItemLandsWithItsLockBadgeOnIt) {
  auto& locks = hub().gameDataMgr->lockItems;
  locks[ObjectID::Steel] = locks.begin()->second;
  ASSERT_TRUE(hub().gameDataMgr->IsItemLocked(ObjectID::Steel));
  engine::Node* plate = tap(ObjectID::Steel, {0, 1});
  ASSERT_TRUE(plate);
  const engine::Template* badge = hub().prefabMgr->GetPrefab(PyxenFramework::PrefabName::LockItem);
  ASSERT_TRUE(badge);
  engine::Ref<engine::Node> marker = PyxenFramework::SimplePool::GetLastActiveobj(*badge);
  ASSERT_TRUE(marker);
  auto& lock = marker->require<Bramwick::LockItemController>();
  EXPECT_EQ(lock.idTarget, ObjectID::Steel);
  EXPECT_EQ(lock.trTarget.get(), plate);
}

TEST_F(Humans, AWoundedDressedOneArmedHumanComesBackFromASavedMapAsItWas) {
  GameplayMgr& g = gameplay();
  engine::Node& h = human({0, 1.5f});
  frames(120);
  auto part = [](engine::Node& body, const char* name) -> Bramwick::BaseBodyPartController& {
    engine::Node& limb = std::string_view(name) == "Head" ? body : body.require(name);
    return limb.require<Bramwick::BaseBodyPartController>();
  };
  auto wounds = [](engine::Node& body) {
    std::vector<int> out;
    for (auto& limb : body.require<Bramwick::HumanController>().bodyParts)
      out.push_back(limb->cntPosBleeding);
    return out;
  };
  Bramwick::BaseBodyPartController& leg = part(h, "UpperLegFront");
  leg.BleedingEffect(leg.toWorld({0.01f, -0.03f}), 4, 0.6f);
  leg.BleedingEffect(leg.toWorld({-0.01f, 0.04f}), 4, 0.6f);
  engine::Node* helmet = tap(ObjectID::MilitaryHelmet, {3, 1});
  ASSERT_TRUE(helmet);
  helmet->require<Bramwick::BaseClothes>().ApplyToHuman(h.require<Bramwick::HumanController>());
  Bramwick::BaseBodyPartController& arm = part(h, "ArmBack");
  arm.BreakJoint(arm.hingeJoint2d.get());
  frames(90);
  const auto& before = h.require<Bramwick::HumanController>();
  const float health = before.Health();
  const std::vector<int> bled = wounds(h);
  ASSERT_TRUE(before.isDied);  // a torn limb kills flesh

  ASSERT_TRUE(g.SavecurrentMap(7));
  g.ClearEverything();
  frames(2);
  EXPECT_TRUE(registeredIds().empty());
  ASSERT_TRUE(g.LoadMap(7));
  frames(2);
  EXPECT_EQ(registeredIds(), (std::vector<std::string>{"TomatoMan2", "MilitaryHelmet"}));
  engine::Node* again = nullptr;
  for (auto& e : g.allObjects.existing())
    if (e.object && e.object->get<Bramwick::HumanController>()) again = e.object.get();
  ASSERT_TRUE(again);
  auto& human = again->require<Bramwick::HumanController>();
  EXPECT_TRUE(human.isDied);
  EXPECT_FLOAT_EQ(human.Health(), health);
  EXPECT_TRUE(part(*again, "ArmBack").isBreaked);
  EXPECT_FALSE(part(*again, "ArmFront").isBreaked);
  EXPECT_EQ(part(*again, "UpperLegFront").cntPosBleeding, 2);
  EXPECT_EQ(part(*again, "UpperLegBack").cntPosBleeding, 0);
  EXPECT_EQ(wounds(*again), bled) << "every limb's wounds where they were";
  EXPECT_TRUE(part(*again, "Head").armor) << "the helmet is worn again";
  frames(90);
  EXPECT_TRUE(part(*again, "Head").armor);
  EXPECT_EQ(part(*again, "Head").armor->node().parent(), &part(*again, "Head").node());
}

TEST_F(Humans, AlienBugsHuntHumansAndLeaveEachOtherAlone) {
  useRealBugs();
  engine::Node* first = tap(ObjectID::AlienBug, {-0.5f, 0.3f});
  engine::Node* second = tap(ObjectID::AlienBug, {0.5f, 0.3f});
  ASSERT_TRUE(first && second);
  auto& one = first->require<Bramwick::AlienBugController>();
  auto& other = second->require<Bramwick::AlienBugController>();
  run(15);
  EXPECT_TRUE(one.GetStateAction(PyxenFramework::ActionObjectType::AutoAttack)) << "it set off by itself";
  EXPECT_FALSE(one.isDied);
  EXPECT_FALSE(other.isDied);

  // A human in reach is what they go for.
  auto& victim = human({first->position().x + 1.5f, 1.2f}).require<Bramwick::HumanController>();
  for (int i = 0; i < 40 && victim.Health() == victim.maxHealth; ++i) run(0.5f);
  EXPECT_LT(victim.Health(), victim.maxHealth) << "bitten";
  EXPECT_FALSE(one.isDied);
  EXPECT_FALSE(other.isDied);
}

TEST_F(Humans, AThrownSyringeFliesAtTheHumanPastANearerBug) {
  useRealBugs();
  engine::Node& target = human({1.2f, 1.2f});
  run(1);
  engine::Node* syringe = tap(ObjectID::SyringeAcid, {0, 0.4f});
  engine::Node* bug = tap(ObjectID::AlienBug, {-0.6f, 0.3f});
  ASSERT_TRUE(syringe && bug);
  run(0.5f);
  ASSERT_LT(engine::distance(syringe->position(), bug->position()),
            engine::distance(syringe->position(), target.position()));
  syringe->require<Bramwick::IBaseActionObject>().Active();  // the Active button of its menu
  const Vec2 flight = syringe->require<engine::Rigidbody>().velocity();
  const Vec2 toHuman = target.position() - syringe->position();
  EXPECT_GT(flight.x * toHuman.x + flight.y * toHuman.y, 0.9f * flight.length() * toHuman.length())
      << "flies at the human";
}

TEST_F(Humans, TheHuntersRangeCirclesShowAtTheirRadiusAndHideWhenAnotherMenuOpens) {
  GameplayMgr& g = gameplay();
  engine::Node& zombie = *tap(ObjectID::ZombieMan, {-2, 1.2f});
  engine::Node& bug = templates->instantiate("Items/Humans/AlienBug", nullptr, {2, 0.3f}, 0);
  frames(60);  // the zombie lands and sets off; the bug is set hunting by hand
  auto& hunter = bug.require<Bramwick::AlienBugController>();
  hunter.AutoAttack(true);
  auto& human = zombie.require<Bramwick::HumanController>();
  struct Circle {
    engine::Node* ring;
    float radius;
  };
  for (Circle c : {Circle{human.goRangeAttack.get(), human.currentRadiusAttack},
                   Circle{hunter.goRangeAttack.get(), hunter.currentRadiusAutoAttack}}) {
    ASSERT_TRUE(c.ring);
    EXPECT_TRUE(c.ring->activeSelf()) << "shown while it hunts";
    EXPECT_FLOAT_EQ(c.ring->localScale().x, c.radius) << "a unit ring drawn at the hunting radius";
  }
  // Opening a crate's menu hides every shown circle; choosing the bug again shows its own.
  engine::Node* crate = tap(ObjectID::BrickCube, {5, 1});
  ASSERT_TRUE(crate);
  g.objectSelected = crate;
  g.ShowMenuActionSingleObject();
  EXPECT_FALSE(human.goRangeAttack->activeSelf());
  EXPECT_FALSE(hunter.goRangeAttack->activeSelf());
  hunter.CheckAutoAttack();
  EXPECT_TRUE(hunter.goRangeAttack->activeSelf());
  bug.destroy();
  frames(1);
  g.ShowMenuActionSingleObject();  // a destroyed bug has let go of the event
  g.ClearEverything();
  frames(1);
}

}  // namespace
