// Clothes on shipped humans: a set snaps on piece by piece, armour takes the hits until it is worn out,
// a maimed body wears what it still has limbs for, and a set saves, restores and goes away with its
// pieces. A wounded, dressed, one-armed human comes back from its records as it was.
#include "engine/physics/colliders.h"
#include "framework/utils/paras_reader.h"
#include "humans/base_clothes.h"
#include "humans/clothes_part_controller.h"
#include "humans/sandbox_fixture.h"

namespace humans_test {
namespace {

using Bramwick::BaseClothes;
using Bramwick::ClothesPartController;
using PyxenFramework::MaterialType;

class Clothes : public BodySandboxTest {
 protected:
  BaseClothes& set(ObjectID id, Vec2 at = {0, 3}) { return item(id, at).require<BaseClothes>(); }
  std::vector<std::string> texts(const std::vector<PyxenFramework::ParaValue>& values) {
    std::vector<std::string> out;
    for (const auto& v : values) out.push_back(PyxenFramework::ParaText(v));
    return out;
  }
};

TEST_F(Clothes, ASetSnapsOnPieceByPieceAndBootsTakeOverTheFeet) {
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0);
  run(1);
  BaseClothes& vest = set(ObjectID::MilitaryVest);
  BaseClothes& boots = set(ObjectID::MilitaryBoots, {2, 3});
  run(0.1f);
  vest.ApplyToHuman(h);
  boots.ApplyToHuman(h);
  EXPECT_TRUE(vest.isApplyToHuman);
  EXPECT_EQ(sandbox->forcedDrops, 2);  // the finger lets go of the set
  for (const char* name : {"UpperBody", "MiddleBody", "ArmFront", "ArmBack"}) {
    SCOPED_TRACE(name);
    BaseBodyPartController& part = limb(h, name);
    ASSERT_TRUE(part.armor);
    EXPECT_EQ(part.armor->node().parent(), &part.node());
    EXPECT_EQ(part.armor->node().localPosition(), Vec2(0, 0));
  }
  EXPECT_FALSE(limb(h, "FootFront").defCollider2D->enabled());
  run(0.5f);
  printf("after vest+boots: upright=%d head=%.2f\n", upright(h), h.node().position().y);
  run(3);
  EXPECT_TRUE(upright(h));
  EXPECT_TRUE(whole(h));
  EXPECT_FALSE(h.isDied);
}

TEST_F(Clothes, ArmourTakesTheHitsUntilItIsWornOutThenTheLimbDoes) {
  HumanController& h = standingHuman(ObjectID::MetalMan, 0);
  run(1);
  BaseClothes& vest = set(ObjectID::MilitaryVest);
  vest.ApplyToHuman(h);
  BaseBodyPartController& chest = limb(h, "UpperBody");
  ClothesPartController& plate = *chest.armor;
  const float limbBefore = chest.Health(), humanBefore = h.Health();
  const float armour = plate.Health();
  EXPECT_EQ(chest.GetMaterialObject(), MaterialType::Metal);
  chest.TakeDamage(armour - 1, chest.node().position(), PyxenFramework::SourceTakeDamage::Bullet);
  EXPECT_FLOAT_EQ(chest.Health(), limbBefore);
  EXPECT_FLOAT_EQ(h.Health(), humanBefore);
  EXPECT_FLOAT_EQ(plate.Health(), 1);
  chest.TakeDamage(50, chest.node().position(), PyxenFramework::SourceTakeDamage::Bullet);  // breaks it
  EXPECT_FLOAT_EQ(plate.Health(), -49);
  EXPECT_EQ(plate.GetMaterialObject(), MaterialType::Fabric);
  EXPECT_FLOAT_EQ(chest.Health(), limbBefore);
  EXPECT_FLOAT_EQ(h.Health(), humanBefore - 50);  // the breaking hit reaches the human in full
  chest.TakeDamage(20, chest.node().position(), PyxenFramework::SourceTakeDamage::Bullet);
  EXPECT_FLOAT_EQ(chest.Health(), limbBefore - 20);
  // A wound on the limb shows in the cloth over it too.
  chest.BleedingEffect(chest.node().position(), 6, 0.9f);
  int holes = 0;
  for (int x = 0; x < plate.texWidth; ++x)
    for (int y = 0; y < plate.texHeight; ++y) holes += plate.textureSprite->getPixel(x, y).a == 0;
  EXPECT_GT(holes, 0);
}

TEST_F(Clothes, AMaimedHumanWearsOnlyWhatItHasLimbsFor) {
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0);
  run(1);
  BaseBodyPartController& arm = limb(h, "ArmBack");
  arm.BreakJoint(arm.hingeJoint2d.get());
  run(0.1f);
  BaseClothes& vest = set(ObjectID::MotorArmor);
  vest.ApplyToHuman(h);
  run(0.1f);
  EXPECT_TRUE(limb(h, "ArmFront").armor);
  EXPECT_TRUE(limb(h, "UpperBody").armor);
  EXPECT_FALSE(arm.armor);
  EXPECT_FALSE(vest.dictPartClothes.at({PyxenFramework::BodyType::Arm, false}));  // that piece is gone
}

TEST_F(Clothes, ASetSavesWhoWearsItAndGoesWithItsPieces) {
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0);
  h.node().setName("TomatoMan2 (1)");
  run(1);
  BaseClothes& loose = set(ObjectID::SantaClausHelmet, {3, 3});
  EXPECT_EQ(texts(*loose.GetParasObject()), (std::vector<std::string>{"False"}));
  BaseClothes& worn = set(ObjectID::SantaClausVest);
  worn.ApplyToHuman(h);
  EXPECT_EQ(texts(*worn.GetParasObject()), (std::vector<std::string>{"True", "TomatoMan2 (1)"}));

  // Restored by name onto a human of the map; a name no one has leaves it loose.
  BaseClothes& again = set(ObjectID::SantaClausTrousers, {-3, 3});
  again.SetParasObject({"True", "nobody"}, nullptr);
  EXPECT_FALSE(again.isApplyToHuman);
  again.SetParasObject({"True", "TomatoMan2 (1)"}, nullptr);
  EXPECT_TRUE(again.isApplyToHuman);
  EXPECT_TRUE(limb(h, "UpperLegFront").armor);

  // Deleting a worn set takes its pieces off the human.
  engine::Ref<engine::Node> coat = &limb(h, "UpperBody").armor->node();
  worn.node().destroy();
  run(0.1f);
  EXPECT_FALSE(coat);
  EXPECT_FALSE(limb(h, "UpperBody").armor);

  // A set whose wearer is gone is not saved as worn, and goes too once its last piece has.
  engine::Ref<engine::Node> trousers = &again.node();
  h.node().destroy();
  EXPECT_EQ(texts(*again.GetParasObject()), (std::vector<std::string>{"False"}));
  run(0.1f);
  EXPECT_FALSE(trousers);
}

TEST_F(Clothes, AWoundedDressedOneArmedHumanComesBackFromItsRecordsAsItWas) {
  HumanController& a = standingHuman(ObjectID::TomatoMan2, -2);
  a.node().setName("TomatoMan2 (1)");
  run(1);
  BaseClothes& helmet = set(ObjectID::MilitaryHelmet, {-2, 3});
  helmet.ApplyToHuman(a);
  BaseBodyPartController& leg = limb(a, "UpperLegFront");
  leg.BleedingEffect(leg.toWorld({0.01f, -0.03f}), 4, 0.6f);
  BaseBodyPartController& arm = limb(a, "ArmBack");
  arm.BreakJoint(arm.hingeJoint2d.get());
  run(1);
  std::vector<std::vector<std::string>> records;
  for (auto& part : a.bodyParts) records.push_back(texts(*part->GetParasObject()));
  const auto humanRecord = texts(*a.GetParasObject());
  const auto helmetRecord = texts(*helmet.GetParasObject());

  // The map's restore: the same template, then each record read back.
  HumanController& b = standingHuman(ObjectID::TomatoMan2, 2, 1);
  b.node().setName("TomatoMan2 (1)");
  sandbox->living.erase(sandbox->living.begin());
  a.node().destroy();
  run(1);
  b.SetParasObject(humanRecord, nullptr);
  ASSERT_EQ(b.bodyParts.size(), records.size());
  for (size_t i = 0; i < records.size(); ++i) b.bodyParts[i]->SetParasObject(records[i], nullptr);
  BaseClothes& restored = set(ObjectID::MilitaryHelmet, {2, 3});
  restored.SetParasObject(helmetRecord, nullptr);
  run(1);
  EXPECT_TRUE(limb(b, "ArmBack").isBreaked);
  EXPECT_FALSE(limb(b, "ArmFront").isBreaked);
  EXPECT_TRUE(b.isDied);  // losing an arm killed it, and so it stays
  EXPECT_EQ(limb(b, "UpperLegFront").cntPosBleeding, 1);
  EXPECT_GT(changedPixels(limb(b, "UpperLegFront")), 0);
  EXPECT_EQ(changedPixels(limb(b, "UpperLegBack")), 0);
  EXPECT_TRUE(limb(b, "Head").armor);
  EXPECT_TRUE(restored.isApplyToHuman);
}

}  // namespace
}  // namespace humans_test
