// The sandbox with the game's own humans: a selection of limbs stands for their human, deleting it frees
// its layer once, the human queries prefer the living, and a locked item lands with its lock badge.
#include <gtest/gtest.h>

#include "framework/catalogue/game_data_mgr.h"
#include "framework/pool/simple_pool.h"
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

}  // namespace
