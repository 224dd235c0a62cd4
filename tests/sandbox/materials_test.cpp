// The building materials as the game ships them: each catalogue row's template builds, says what it is,
// weighs what its row says, has colliders that hug its drawing, and comes to rest on the ground.
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/hub_fixture.h"
#include "sandbox/base_object_controller.h"

using namespace Bramwick;
using engine::Vec2;

namespace {

constexpr float kPixel = 0.01f;
/// Box2D's shapes carry a skin of one pixel beyond their outline.
constexpr float kSkin = 1.5f * kPixel;
/// The heaviest and lightest limbs of a human, kilograms: joints stretch beyond about ten to one.
constexpr float kHeaviestLimb = 6, kLightestLimb = 1.1f;

/// The shipped catalogue and templates, on the game as it starts.
class Materials : public testing_support::HubTest {
 protected:
  void SetUp() override { launchToHome(); }
  const PyxenFramework::GameDataMgr& catalogue() { return *hub().gameDataMgr; }
};

engine::Rect unite(engine::Rect a, engine::Rect b) {
  const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
  const Vec2 hi{std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)};
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

TEST_F(Materials, EveryMaterialBuildsWeighsItsRowAndHugsItsDrawing) {
  const auto ids = catalogue().GetWeaponsGroup(CategoryItemType::Material);
  ASSERT_GE(ids.size(), 14u);
  float x = -12;
  for (ObjectID id : ids) {
    SCOPED_TRACE(engine::enumName(id));
    const auto& row = catalogue().GetDataItem(id);
    EXPECT_LE(row.mass, 10 * kHeaviestLimb);
    EXPECT_GE(row.mass, kLightestLimb / 10);
    engine::Node& item = templates->instantiate(row.prefabPath, nullptr, {x, 0}, 0);
    x += 2;
    auto* object = item.get<IGeneralObject>();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetObjectId(), id);
    EXPECT_EQ(object->GetCategoryItem(), CategoryItemType::Material);
    EXPECT_FLOAT_EQ(object->GetMassObject(), row.mass);
    EXPECT_NE(object->GetMaterialObject(), MaterialType::None);
    EXPECT_EQ(item.layer(), scene.layers().require("Weapon"));
    EXPECT_TRUE(engine::Resources::exists(row.spriteUIPath, ".svg"));  // the icon is the drawing itself

    auto* sprite = item.get<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite && sprite->sprite);
    const engine::Rect drawn = sprite->worldBounds(item.worldMatrix()).value();
    auto colliders = item.getAllInChildren<engine::Collider>();
    ASSERT_FALSE(colliders.empty());
    engine::Rect shapes = colliders.front()->bounds();
    for (auto* c : colliders) shapes = unite(shapes, c->bounds());
    // Inside the drawing, and missing no more than a few pixels of it on any side.
    EXPECT_GE(shapes.x, drawn.x - kSkin);
    EXPECT_GE(shapes.y, drawn.y - kSkin);
    EXPECT_LE(shapes.x + shapes.width, drawn.x + drawn.width + kSkin);
    EXPECT_LE(shapes.y + shapes.height, drawn.y + drawn.height + kSkin);
    EXPECT_GE(shapes.width, drawn.width - 6 * kPixel);
    EXPECT_GE(shapes.height, drawn.height - 6 * kPixel);
  }
}

TEST_F(Materials, DroppedMaterialsComeToRestOnTheGround) {
  engine::Node& ground = scene.createNode("ground");
  ground.setPosition({0, -3});
  ground.add<engine::BoxCollider>().size = {60, 4};
  std::vector<engine::Node*> items;
  float x = -14;
  for (ObjectID id : catalogue().GetWeaponsGroup(CategoryItemType::Material)) {
    items.push_back(&templates->instantiate(catalogue().GetDataItem(id).prefabPath, nullptr, {x, 1}, 0));
    items.back()->require<IGeneralObject>().EndDrag();
    x += 2;
  }
  for (int i = 0; i < 300; ++i) scene.frame(0.02f);
  for (engine::Node* item : items) {
    SCOPED_TRACE(item->name());
    auto& body = item->require<engine::Rigidbody>();
    EXPECT_LT(body.velocity().length(), 0.05f);
    EXPECT_GT(item->position().y, -1.05f);  // on the ground's top at y = -1, not sunk into it
    EXPECT_LT(item->position().y, 0);
  }
}
