// Links that a map file brings back: the strings a visual saves, read again through the checked reader,
// with the ends found by their saved names.
#include <gtest/gtest.h>

#include "sandbox/connection_tools_fixture.h"
#include "sandbox/tools/base_rope_controller.h"
#include "support/temp_folder.h"

using namespace testing_support;
using PyxenFramework::ParaTexts;

namespace {

// The crates stand at x = -0.75 and 0.75, so the rope is made 1.5 long. That length, and not the
// gap at the time of saving, must pass through the ninth string into the copy.
TEST_F(SavedLinks, ASlackRopeComesBackWithItsRestLength) {
  engine::Node* rope = tie(ObjectID::Rope, *a, a->position(), b, b->position());
  ASSERT_TRUE(rope);
  // The gap is now 0.75 while the rest length stays 1.5, so a length measured afresh from the ends
  // would fail the checks below.
  b->require<engine::Rigidbody>().setPosition({0, 0.2f});  // pushed closer: slack
  simulate(0.3f);
  auto saved = rope->require<ISaveLoadObject>().GetParasObject();
  ASSERT_TRUE(saved);
  const std::vector<std::string> paras = ParaTexts(*saved);
  ASSERT_EQ(paras.size(), 9u);
  EXPECT_EQ(paras[0], "Object_0");
  EXPECT_EQ(paras[1], "Object_1");
  EXPECT_EQ(paras[8], "1.5");

  engine::Node& copy = restoredVisual(ObjectID::Rope);
  copy.require<ISaveLoadObject>().SetParasObject(paras, nullptr);
  auto& restored = copy.require<BaseRopeController>();
  ASSERT_TRUE(restored.IsLinkAlive());
  EXPECT_FLOAT_EQ(restored.defLengthRope, 1.5f);
  auto* joint = dynamic_cast<engine::DistanceJoint*>(restored.jointConnect.get());
  ASSERT_TRUE(joint);
  // The ends still stand closer than 1.5, so the joint must keep the length it was given and not
  // measure one, and it may only limit the greatest distance, or it would push the slack crates
  // apart.
  EXPECT_FALSE(joint->autoConfigureDistance);
  EXPECT_FLOAT_EQ(joint->distance, 1.5f);
  EXPECT_TRUE(joint->maxDistanceOnly);
  simulate(0.2f);
  EXPECT_TRUE(registered(copy));
}

TEST_F(SavedLinks, EveryToolTiedToAPointSavesAnEmptySecondEndAndComesBack) {
  for (ObjectID tool : allTools()) {
    SCOPED_TRACE(engine::enumName(tool));
    // Taken from where the crate is now, since the link of the tool before may have moved it.
    const Vec2 point = a->position() + Vec2{0, 1.5f};
    engine::Node* link = tie(tool, *a, a->position(), nullptr, point);
    ASSERT_TRUE(link);
    auto saved = link->require<ISaveLoadObject>().GetParasObject();
    ASSERT_TRUE(saved);
    const std::vector<std::string> paras = ParaTexts(*saved);
    EXPECT_EQ(paras[1], "");
    engine::Node& copy = restoredVisual(tool);
    copy.require<ISaveLoadObject>().SetParasObject(paras, nullptr);
    simulate(kStep);
    EXPECT_TRUE(registered(copy));
    // The original link is still tied, so the crate carries its joint too; the last in the list is
    // taken for the copy's. Asking jointsOn first keeps back() off an empty list.
    auto* joint = jointsOn(*a) ? a->getAll<engine::Joint>().back() : nullptr;
    ASSERT_TRUE(joint);
    EXPECT_FALSE(joint->connectedBody);
    // With no body at the second end, the connected anchor is a point of the world and compares
    // with the release point directly.
    EXPECT_NEAR(distance(joint->connectedAnchor, point), 0, 1e-4f);
    link->destroy();
    copy.destroy();
    frames(1);
  }
}

TEST_F(SavedLinks, DamagedStringsLeaveTheLinkOutAndTheLoadGoesOn) {
  using Paras = std::vector<std::string>;
  struct Case {
    const char* what;
    Paras paras;
    bool restored;
  };
  // The first two strings name the ends, anchor numbers follow, and the ninth is the rest length.
  // Only the ninth may be missing or unreadable without losing the link. SetUp names just Object_0
  // and Object_1, so Object_7 and Object_9 find nothing.
  const Case cases[] = {
      {"a whole list with a comma", {"Object_0", "Object_1", "0", "0", "0", "0", "0", "0", "1,25"}, true},
      {"no rest length", {"Object_0", "Object_1", "0", "0", "0", "0", "0", "0"}, true},
      {"an unreadable rest length", {"Object_0", "Object_1", "0", "0", "0", "0", "0", "0", "long"}, true},
      {"nothing", {}, false},
      {"a short list", {"Object_0", "Object_1", "0", "0"}, false},
      {"an unreadable anchor", {"Object_0", "Object_1", "left", "0", "0", "0", "0", "0", "1"}, false},
      {"an anchor that is not finite", {"Object_0", "Object_1", "inf", "0", "0", "0", "0", "0", "1"}, false},
      {"a missing first end", {"Object_7", "Object_1", "0", "0", "0", "0", "0", "0", "1"}, false},
      {"a missing second end", {"Object_0", "Object_9", "0", "0", "0", "0", "0", "0", "1"}, false},
      {"no first end", {"", "Object_1", "0", "0", "0", "0", "0", "0", "1"}, false},
  };
  LogRecorder log;
  for (ObjectID tool : {ObjectID::Rope, ObjectID::WoodLath, ObjectID::Spring}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(engine::enumName(tool) + ": " + c.what);
      engine::Node& visual = restoredVisual(tool);
      visual.require<ISaveLoadObject>().SetParasObject(c.paras, nullptr);
      // restoredVisual has registered the visual already, and no frame runs in between, so a
      // refused list must take it out of the register within the call.
      EXPECT_EQ(registered(visual), c.restored);
      EXPECT_EQ(jointsOn(*a) > 0, c.restored);
      visual.destroy();
      // Lets the joint of a restored link go before the next case counts joints on the same crate.
      frames(1);
    }
  }
  EXPECT_FALSE(log.contains("spawned from a pool"))
      << "a link read from a map leaves without a pool of its own";
  // The rope takes its rest length with a comma as well as with a point.
  engine::Node& rope = restoredVisual(ObjectID::Rope);
  rope.require<ISaveLoadObject>().SetParasObject(cases[0].paras, nullptr);
  EXPECT_FLOAT_EQ(rope.require<BaseRopeController>().defLengthRope, 1.25f);
}

}  // namespace
