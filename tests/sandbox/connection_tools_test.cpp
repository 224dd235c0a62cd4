// The six connection tools on the real physics with the shipped templates and catalogue: what each joint
// does to a crate or a block, how its visual follows and leaves, and what a link saves.
#include <gtest/gtest.h>

#include <cmath>

#include "sandbox/connection_tools_fixture.h"
#include "sandbox/tools/base_rope_controller.h"
#include "sandbox/tools/tool_fixed_distance_controller.h"
#include "sandbox/tools/tool_links.h"

using namespace testing_support;
using PyxenFramework::ParaTexts;

namespace {

TEST_F(ConnectionTools, EveryToolIsACatalogueItemWhoseTemplateIsItsVisual) {
  for (ObjectID id : allTools()) {
    SCOPED_TRACE(engine::enumName(id));
    const auto& row = hub().gameDataMgr->GetDataItem(id);
    EXPECT_EQ(row.groupType, CategoryItemType::Tool);
    EXPECT_TRUE(engine::Resources::exists(row.spriteUIPath, ".svg"));
    // BreakLimit answers infinity for text it can't read, so a finite limit shows that the
    // catalogue's string was read as a number.
    EXPECT_TRUE(std::isfinite(ToolLinks::BreakLimit(row.para1)));
    engine::Node& visual = templates->instantiate(row.prefabPath, nullptr, {0, 0}, 0);
    EXPECT_TRUE(visual.get<IToolConnect>());
    EXPECT_TRUE(visual.get<ISaveLoadObject>());
  }
  // A steel bar is many times as strong as a wooden lath.
  const auto& wood = hub().gameDataMgr->GetDataItem(ObjectID::WoodLath);
  const auto& steel = hub().gameDataMgr->GetDataItem(ObjectID::SteelBar);
  EXPECT_GT(ToolLinks::BreakLimit(steel.para1), 5 * ToolLinks::BreakLimit(wood.para1));
  EXPECT_GT(ToolLinks::BreakLimit(steel.para2), 5 * ToolLinks::BreakLimit(wood.para2));
}

// Text that gives no usable number means a link without a limit, and "nan" counts as such text
// too.
TEST(ToolBreakLimits, ReadAPointOrACommaWhateverTheRegion) {
  struct Case {
    const char* text;
    float limit;
  };
  for (const Case& c :
       {Case{"360", 360}, Case{"1500.5", 1500.5f}, Case{"1500,5", 1500.5f}, Case{"", engine::kInfinity},
        Case{"strong", engine::kInfinity}, Case{"nan", engine::kInfinity}}) {
    SCOPED_TRACE(c.text);
    // Compared exactly, because infinity equals itself while a difference of two infinities is not
    // a number; 1500.5 has an exact float value.
    EXPECT_EQ(ToolLinks::BreakLimit(c.text), c.limit);
  }
}

TEST_F(ConnectionTools, ARopeToEmptySpaceHoldsACrateAndAnIronBlockAndSnapsUnderTheCounterweight) {
  struct Case {
    std::vector<ObjectID> load;  // hung one under the other, the first on the rope under test
    bool holds;
  };
  const Case cases[] = {{{ObjectID::BrickCube}, true},
                        {{ObjectID::IronBlock}, true},
                        {{ObjectID::BrickCube, ObjectID::IronBlock}, true},
                        {{ObjectID::Iron1ton}, false}};
  // The loads of earlier cases stay in the scene, so each case moves 5 to the right: x = -7, -2, 3
  // and 8, all above the ground, which reaches from -30 to 30.
  float x = -12;
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enumName(c.load.front()) + (c.load.size() > 1 ? " and more" : ""));
    x += 5;
    const Vec2 hook{x, 6};
    engine::Node& top = spawn(c.load.front(), {x, 4.5f});
    // The anchor is at y = 4.6 and the hook at 6, which makes a rope of 1.4.
    const Vec2 topAnchor = top.position() + Vec2{0, 0.1f};
    engine::Node* rope = tie(ObjectID::Rope, top, topAnchor, nullptr, hook);
    ASSERT_TRUE(rope);
    // No step has run yet, so the upper load is still at 4.5 and the lower rope goes from 3.7 up
    // to its centre.
    for (size_t i = 1; i < c.load.size(); ++i) {
      engine::Node& below = spawn(c.load[i], {x, 3.6f});
      ASSERT_TRUE(tie(ObjectID::Rope, below, below.position() + Vec2{0, 0.1f}, &top, top.position()));
    }
    const float length = rope->require<BaseRopeController>().defLengthRope;
    EXPECT_NEAR(length, distance(topAnchor, hook), 1e-4f);
    simulate(2);
    if (c.holds) {
      EXPECT_TRUE(registered(*rope));
      EXPECT_TRUE(rope->activeSelf());
      // Hanging from the hook at no more than the rope's length.
      EXPECT_LT(distance(rope->require<BaseRopeController>().FirstAnchorWorld(), hook), length + 0.02f);
      EXPECT_GT(top.position().y, 3);
    } else {
      // A snapped rope is unregistered and switched off but not destroyed, so its node can still
      // be asked here.
      EXPECT_FALSE(registered(*rope));
      EXPECT_FALSE(rope->activeSelf());  // back in its pool
      EXPECT_LT(top.position().y, 1);    // fell to the ground
    }
  }
}

TEST_F(ConnectionTools, ASlackRopeSagsAndATautOneRunsStraightAndHolds) {
  engine::Node& left = spawn(ObjectID::BrickCube, {-1, 0.2f});
  engine::Node& right = spawn(ObjectID::BrickCube, {1, 0.2f});
  simulate(0.5f);
  engine::Node* rope = tie(ObjectID::Rope, left, left.position(), &right, right.position());
  ASSERT_TRUE(rope);
  auto& visual = rope->require<BaseRopeController>();
  EXPECT_NEAR(visual.defLengthRope, 2, 0.01f);
  // How far the middle point of the line hangs below the middle of the straight line between its
  // ends. A line of fewer than three points gives -1, which fails the taut checks as well as the
  // sagging one.
  auto midDrop = [&] {
    const auto& points = visual.ropeLine->points;
    if (points.size() < 3) return -1.0f;
    Vec2 chordMid = (points.front() + points.back()) * 0.5f;
    return chordMid.y - points[points.size() / 2].y;
  };
  simulate(0.1f);
  EXPECT_NEAR(midDrop(), 0, 0.01f);  // taut as made

  // The ends come from 2 apart to about 1.2 with the length unchanged, and the spare rope has to
  // show as sag.
  right.require<engine::Rigidbody>().setPosition({0.2f, 0.2f});  // pushed together
  simulate(0.1f);
  EXPECT_GT(midDrop(), 0.3f);

  // Pulled apart beyond its length (steadily: a rope yanked taut snaps): the rope runs straight and
  // drags the other crate along.
  right.require<engine::Rigidbody>().setPosition({1, 0.2f});
  // The force is added again before each step: 100 steps of 0.02 s make a steady pull of two
  // seconds.
  for (int i = 0; i < 100; ++i) {
    right.require<engine::Rigidbody>().addForce({150, 0});
    simulate(kStep);
  }
  EXPECT_NEAR(midDrop(), 0, 0.01f);
  EXPECT_LT(distance(visual.FirstAnchorWorld(), visual.SecondAnchorWorld()), 2.05f);
  // This crate began at x = -1 and has no force of its own, so only the rope can have brought it
  // past 0.
  EXPECT_GT(left.position().x, 0);
  EXPECT_TRUE(registered(*rope));
}

TEST_F(ConnectionTools, AnElasticPullsOnlyWhenStretchedWhileASpringPushesToo) {
  struct Case {
    ObjectID tool;
    float squeezedTo;  // the distance the ends are brought to
    float after;       // and about where they are half a second later, at most
    bool grows;
  };
  for (const Case& c :
       {Case{ObjectID::Elastic, 0.6f, 0.6f, false}, Case{ObjectID::Spring, 0.6f, 0.8f, true}}) {
    SCOPED_TRACE(engine::enumName(c.tool));
    // Gravity is off and the crates are well above the ground, so their movement comes from the
    // link alone.
    engine::Node& a = spawn(ObjectID::BrickCube, {0, 5}, false);
    engine::Node& b = spawn(ObjectID::BrickCube, {1.2f, 5}, false);
    engine::Node* link = tie(c.tool, a, a.position(), &b, b.position());
    ASSERT_TRUE(link);
    simulate(0.1f);
    b.require<engine::Rigidbody>().setPosition({c.squeezedTo, 5});
    // Speed left from before the move would carry the crates on and could pass for a push or pull
    // of the link.
    b.require<engine::Rigidbody>().setVelocity({});
    a.require<engine::Rigidbody>().setVelocity({});
    simulate(0.5f);
    float apart = distance(a.position(), b.position());
    // Both links start with 1.2 between the ends and are squeezed to 0.6. The spring must have
    // pushed them past 0.8, while the elastic must leave them where they were put; after is read
    // for the spring only.
    if (c.grows) {
      EXPECT_GT(apart, c.after);
    } else {
      EXPECT_NEAR(apart, c.squeezedTo, 0.01f);
    }
    // Stretched beyond its rest length, either pulls its ends back together.
    b.require<engine::Rigidbody>().setPosition({2, 5});
    b.require<engine::Rigidbody>().setVelocity({});
    a.require<engine::Rigidbody>().setVelocity({});
    simulate(0.3f);
    EXPECT_LT(distance(a.position(), b.position()), 1.9f);
    link->destroy();
    a.destroy();
    b.destroy();
    simulate(kStep);
  }
}

TEST_F(ConnectionTools, AWoodLathKeepsDistanceAndAngleUntilItsWeldBreaks) {
  engine::Node& a = spawn(ObjectID::BrickCube, {0, 5}, false);
  engine::Node& b = spawn(ObjectID::BrickCube, {1, 5}, false);
  engine::Node* lath = tie(ObjectID::WoodLath, a, a.position(), &b, b.position());
  ASSERT_TRUE(lath);
  auto& rod = lath->require<ToolFixedDistanceController>();
  ASSERT_TRUE(rod.fixedJointConnect);
  // The weld gives way at a torque 5 lower than the lath's own joint, so a twist can take the weld
  // and leave the lath.
  EXPECT_FLOAT_EQ(rod.fixedJointConnect->breakTorque, rod.jointConnect->breakTorque - 5);
  // The remainder folds the difference into -180 to 180, so angles of 359 and 1 count as 2 apart
  // and not 358.
  auto relativeAngle = [&] { return std::remainder(b.rotation() - a.rotation(), 360.0f); };

  // A gentle push off centre turns the pair as one.
  b.require<engine::Rigidbody>().addForceAtPosition({0, 40}, b.position() + Vec2{0.2f, 0},
                                                    engine::ForceMode::Impulse);
  simulate(0.5f);
  EXPECT_NEAR(relativeAngle(), 0, 1);
  EXPECT_NEAR(distance(a.position(), b.position()), 1, 0.01f);
  EXPECT_TRUE(rod.fixedJointConnect);

  // A hard twist breaks the weld but not the lath: the crates keep their distance and turn freely.
  for (int i = 0; i < 20; ++i) {
    b.require<engine::Rigidbody>().addTorque(3000);
    simulate(kStep);
  }
  // The weld's reference turns empty once it breaks, while the lath stays registered because its
  // distance joint still holds.
  EXPECT_FALSE(rod.fixedJointConnect);
  EXPECT_TRUE(registered(*lath));
  EXPECT_GT(std::abs(relativeAngle()), 10);
  EXPECT_NEAR(distance(a.position(), b.position()), 1, 0.02f);
}

TEST_F(ConnectionTools, DestroyingAnEndTakesEveryLinkOutWithinAStep) {
  for (ObjectID tool : allTools()) {
    // Both ends are tried because a rod keeps its joint on the first and its weld on the second;
    // whichever end goes, the other may still carry something to clear.
    for (bool destroyFirst : {true, false}) {
      SCOPED_TRACE(engine::enumName(tool) + (destroyFirst ? " first end" : " second end"));
      engine::Node& a = spawn(ObjectID::BrickCube, {0, 5}, false);
      engine::Node& b = spawn(ObjectID::BrickCube, {1, 5}, false);
      engine::Node* link = tie(tool, a, a.position(), &b, b.position());
      ASSERT_TRUE(link);
      simulate(0.1f);
      EXPECT_TRUE(registered(*link));
      engine::Node& kept = destroyFirst ? b : a;
      (destroyFirst ? a : b).destroy();
      frames(1);  // the end goes at the end of this frame
      // A little more than one step's time, so that at least one physics step runs after the end
      // has gone.
      simulate(kStep * 1.2f);
      EXPECT_FALSE(registered(*link));
      EXPECT_FALSE(link->activeSelf());
      frames(1);
      EXPECT_EQ(jointsOn(kept), 0u);  // neither the tool's joint nor a weld is left behind
      kept.destroy();
      frames(1);
    }
  }
}

TEST_F(ConnectionTools, RemovingARodAsUndoDoesFreesBothEnds) {
  engine::Node& a = spawn(ObjectID::BrickCube, {0, 5}, false);
  engine::Node& b = spawn(ObjectID::BrickCube, {1, 5}, false);
  engine::Node* bar = tie(ObjectID::SteelBar, a, a.position(), &b, b.position());
  ASSERT_TRUE(bar);
  // The bar's own joint sits on the first crate. Both must go with the visual, though neither
  // crate is destroyed.
  EXPECT_EQ(jointsOn(a), 1u);
  EXPECT_EQ(jointsOn(b), 1u);  // the weld
  gameplay->RemoveObjectToList(*bar);
  bar->destroy();
  frames(2);
  EXPECT_EQ(jointsOn(a), 0u);
  EXPECT_EQ(jointsOn(b), 0u);
}

TEST_F(ConnectionTools, DragsThatJoinNothingMakeNothing) {
  engine::Node& counterweight = spawn(ObjectID::Iron1ton, {0, 0.3f});
  engine::Node& crate = spawn(ObjectID::BrickCube, {2, 0.2f});
  // The ring case below takes the collider at index 1, and at() would throw if there were only
  // one.
  ASSERT_GE(counterweight.getAllInChildren<engine::Collider>().size(), 2u);
  const Vec2 body = counterweight.position(), ring = counterweight.position() + Vec2{0, 0.16f};
  struct Case {
    const char* what;
    ObjectID tool;
    // A default hit carries no collider and no body: as target it stands for empty space, as first
    // for an object that is gone.
    engine::RaycastHit first, target;
    Vec2 release;
  };
  const Case cases[] = {
      {"the same collider", ObjectID::Rope, hitOn(counterweight, body),
       hitOn(counterweight, body + Vec2{0.2f, 0}), body + Vec2{0.2f, 0}},
      {"another collider of the same body", ObjectID::Rope, hitOn(counterweight, body),
       hitOn(counterweight, ring, 1), ring},
      {"a release within 0.1",
       ObjectID::SteelBar,
       hitOn(crate, crate.position()),
       {},
       crate.position() + Vec2{0.1f, 0}},
      {"no tool chosen", ObjectID::BrickCube, hitOn(crate, crate.position()), hitOn(counterweight, body),
       body},
      {"a first object that is gone", ObjectID::Rope, {}, hitOn(crate, crate.position()), crate.position()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gameplay->itemSelected = c.tool;
    // Called directly and not through tie, which builds its first hit from a node and so can't
    // pass an empty one.
    gameplay->MakeConnection2Object(c.first, c.target, c.release);
    // This fixture's spawn doesn't register what it makes, so the list stays empty unless a link
    // was made.
    EXPECT_TRUE(gameplay->allObjects.empty());
    EXPECT_EQ(jointsOn(counterweight), 0u);
    EXPECT_EQ(jointsOn(crate), 0u);
  }
}

TEST_F(SavedLinks, ADeadLinkIsLeftOutOfTheSave) {
  engine::Node* rod = tie(ObjectID::InvisibleSteelLath, *a, a->position(), b, b->position());
  ASSERT_TRUE(rod);
  // An invisible lath is not drawn, yet it is a link like the others and obeys the same rule when
  // saving.
  EXPECT_FALSE(rod->require<ToolFixedDistanceController>().IsDrawn());
  // A destroyed node goes at the end of the frame and no frame runs here, so the rod must see that
  // its end is on its way out, not only that it is gone.
  b->destroy();  // in the frame of the save, before the rod's next look at its ends
  EXPECT_FALSE(rod->require<ISaveLoadObject>().GetParasObject());
  // Takes out the rod with its dead end and leaves the living crate registered.
  gameplay->RemoveDeadLinks();
  EXPECT_FALSE(registered(*rod));
  EXPECT_TRUE(registered(*a));
}

}  // namespace
