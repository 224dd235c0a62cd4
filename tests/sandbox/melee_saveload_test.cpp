// Every melee weapon in a map file: saved, cleared and loaded back it is the same item where it was,
// a knife that held a limb holds the loaded human's limb again without hurting it, and deleting them
// all leaves nothing behind.
#include <gtest/gtest.h>

#include "framework/catalogue/game_data_mgr.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/sandbox_fixture.h"
#include "weapons/blades/sword_controller.h"

using namespace sandbox_testing;
using engine::Vec2;

namespace {

class MeleeMaps : public SandboxTest {
 protected:
  void SetUp() override {
    enter(1);
    melee = itemsWith<Bramwick::BaseObjectController>(CategoryItemType::Stabbing);
  }
  /// Every item of the Stabbing tab, from the catalogue.
  std::vector<ObjectID> melee;
  std::vector<engine::Node*> registered() {
    std::vector<engine::Node*> out;
    for (auto& e : gameplay().allObjects.existing()) out.push_back(e.object.get());
    return out;
  }
};

TEST_F(MeleeMaps, EachComesBackFromAMapAndGoesWhenDeleted) {
  std::vector<Vec2> placed;
  float x = -6;
  ASSERT_GE(melee.size(), 17u);
  for (ObjectID id : melee) {
    SCOPED_TRACE(engine::enumName(id));
    engine::Node* n = tap(id, {x, 2});
    ASSERT_TRUE(n);
    x += 0.75f;
  }
  frames(60);
  for (engine::Node* n : registered()) placed.push_back(n->position());
  ASSERT_TRUE(gameplay().SavecurrentMap(3));
  gameplay().ClearEverything();
  frames(2);
  ASSERT_TRUE(registered().empty());
  ASSERT_TRUE(gameplay().LoadMap(3));
  frames(2);
  const auto loaded = registered();
  ASSERT_EQ(loaded.size(), melee.size());
  for (size_t i = 0; i < loaded.size(); ++i) {
    SCOPED_TRACE(engine::enumName(melee[i]));
    auto* item = loaded[i]->get<Bramwick::IGeneralObject>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetObjectId(), melee[i]);
    EXPECT_NEAR(distance(loaded[i]->position(), placed[i]), 0, 0.05f);
  }
  frames(30);
  gameplay().ClearEverything();
  frames(30);
  EXPECT_TRUE(registered().empty());
}

TEST_F(MeleeMaps, AKnifeHoldingALimbHoldsItAgainAfterALoad) {
  engine::Node* human = tap(ObjectID::TomatoMan2, {0, 1.5f});
  engine::Node* knifeNode = tap(ObjectID::Knife, {2, 1});
  ASSERT_TRUE(human && knifeNode);
  frames(20);
  auto& knife = knifeNode->require<Bramwick::SwordController>();
  engine::Node& arm = human->require("ArmFront");
  // Anchored where the knife is, as a stab anchors it at the blade.
  const Vec2 anchor = arm.inverseTransformPoint(knifeNode->position());
  knife.PieceTarget(arm, anchor);
  ASSERT_TRUE(knife.holds(arm));
  ASSERT_TRUE(gameplay().SavecurrentMap(4));
  gameplay().ClearEverything();
  frames(2);
  ASSERT_TRUE(gameplay().LoadMap(4));
  frames(2);
  Bramwick::SwordController* loadedKnife = nullptr;
  engine::Node* loadedHuman = nullptr;
  for (engine::Node* n : registered()) {
    if (auto* k = n->get<Bramwick::SwordController>()) loadedKnife = k;
    if (n->get<Bramwick::HumanController>()) loadedHuman = n;
  }
  ASSERT_TRUE(loadedKnife && loadedHuman);
  engine::Node& loadedArm = loadedHuman->require("ArmFront");
  EXPECT_TRUE(loadedKnife->holds(loadedArm));
  ASSERT_EQ(loadedKnife->dictSliderJoints.size(), 1u);
  const auto& joint = loadedKnife->dictSliderJoints.begin()->second;
  EXPECT_NEAR(joint->connectedAnchor->x, anchor.x, 1e-4f);
  EXPECT_NEAR(joint->connectedAnchor->y, anchor.y, 1e-4f);
  auto& human2 = loadedHuman->require<Bramwick::HumanController>();
  EXPECT_FLOAT_EQ(human2.currentHealth, human2.maxHealth) << "a restored pierce does not hurt";
}

}  // namespace
