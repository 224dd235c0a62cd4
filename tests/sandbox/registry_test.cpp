// The registry's places: a new entry fills the place most recently vacated, walks go in place order and
// skip what is gone, and emptying starts the numbering again.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "sandbox/gameplay/registry.h"

using namespace Bramwick;
using PyxenFramework::ObjectID;
using PyxenFramework::PrefabName;

namespace {

// Turns entries into comparable text in the order given; an entry whose object handle has become
// null reads "(gone)", so a place that is still held but dead stays visible in the comparison.
std::vector<std::string> names(const std::vector<ObjectRegistry::Entry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.object ? e.object->name() : "(gone)");
  return out;
}

TEST(ObjectRegistry, NewEntriesFillTheLatestVacancyAndWalksKeepPlaceOrder) {
  engine::Scene scene;
  engine::Node& sword = scene.createNode("sword");
  engine::Node& gun = scene.createNode("gun");
  engine::Node& bomb = scene.createNode("bomb");
  engine::Node& box = scene.createNode("box");
  ObjectRegistry registry;
  registry.add(sword, ObjectID::IceSword);
  registry.add(gun, ObjectID::Pistol);
  registry.add(bomb, ObjectID::Grenade);
  registry.add(gun, ObjectID::Pistol);  // once only
  EXPECT_EQ(registry.size(), 3u);
  EXPECT_TRUE(registry.remove(gun));
  EXPECT_FALSE(registry.remove(gun));
  // Removing gun left the middle of three places vacant, so box goes between sword and bomb
  // instead of after bomb.
  registry.add(box, PrefabName::Rope);
  EXPECT_EQ(names(registry.entries()), (std::vector<std::string>{"sword", "box", "bomb"}));
  // Last means the highest place, not the latest addition: box was added after bomb, yet bomb is
  // returned.
  ASSERT_TRUE(registry.last());
  EXPECT_EQ(registry.last()->object.get(), &bomb);
  EXPECT_EQ(registryIdText(*registry.idOf(box)), "Rope");
  EXPECT_EQ(registryIdType(*registry.idOf(box)), "PrefabName");

  // Destroyed without a remove() call, box keeps its place as a null handle in entries(), while
  // existing() leaves it out.
  box.destroy();
  scene.frame(0.02);
  EXPECT_EQ(names(registry.entries()), (std::vector<std::string>{"sword", "(gone)", "bomb"}));
  EXPECT_EQ(names(registry.existing()), (std::vector<std::string>{"sword", "bomb"}));

  registry.clear();
  EXPECT_TRUE(registry.empty());
  // The id's held type decides the type text: a std::string gives "String", while std::monostate
  // gives neither text nor type.
  registry.add(gun, std::string());
  registry.add(sword, std::monostate{});
  EXPECT_EQ(names(registry.entries()), (std::vector<std::string>{"gun", "sword"}));
  EXPECT_EQ(registryIdType(*registry.idOf(gun)), "String");
  EXPECT_EQ(registryIdText(*registry.idOf(sword)), "");
  EXPECT_EQ(registryIdType(*registry.idOf(sword)), "");
}

}  // namespace
