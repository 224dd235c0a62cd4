/*
 * Tests particle emission, life, shapes, motion, collisions and control calls, mostly by comparing
 * exact counts and positions. Some tests step a system directly with simulate(); others use the
 * fixture's run(), which goes through scene frames and so through the effects system and the time
 * scale. Systems are usually built with addBuilt() or longLived(), so that their settings are in
 * place before they are enabled. Long lives and a high cap let a particle count stand for the
 * number emitted.
 */
#include "engine/effects/particle_system.h"

#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "engine/core/log.h"
#include "engine/effects/particle_shape.h"
#include "engine/physics/colliders.h"

using namespace engine;
using engine::testing::addBuilt;
using engine::testing::EffectsTest;
using engine::testing::kFrame;

namespace {

/// A system whose particles outlive the test, so that counts are what was emitted.
template <class Configure>
ParticleSystem& longLived(Node& n, Configure configure) {
  return addBuilt<ParticleSystem>(n, [&](ParticleSystem& p) {
    p.startLifetime = 100;
    p.maxParticles = 1000;
    // Runs after the defaults above, so a test can override them.
    configure(p);
  });
}
ParticleSystem& longLived(Node& n) {
  return longLived(n, [](ParticleSystem&) {});
}

}  // namespace

using ParticleTest = EffectsTest;

TEST_F(ParticleTest, RateEmitsItsCountWhateverTheFrameLength) {
  // The frame of 0.3 s is the hard case: it is worth 7.5 particles, so fractions must carry over.
  // Six frames reach 1.8 s and 45 particles, and the seventh crosses the end at 2 s and may add
  // only 5, not 7 or 8.
  for (float step : {1.0f / 60, 1.0f / 90, 0.05f, 0.3f}) {
    Scene s(3);
    auto& p = s.createNode("fx").add<ParticleSystem>();
    p.startLifetime = 100;
    p.maxParticles = 1000;
    p.looping = false;
    p.duration = 2;
    p.emission.rateOverTime = 25;
    // The settings were changed after the component was added, so the cycle is started again with
    // them in place.
    p.play();
    for (float t = 0; t < 3; t += step) p.simulate(step);
    EXPECT_EQ(p.particleCount(), 50u) << "frames of " << step << " s";
    EXPECT_FALSE(p.isEmitting());
    EXPECT_TRUE(p.isPlaying());  // until its particles are gone
  }
}

TEST_F(ParticleTest, BurstsFireAtTheirTimesAndCyclesEachLoop) {
  auto& p = longLived(scene.createNode("fx"), [](ParticleSystem& p) {
    p.emission.rateOverTime = 0;
    // Each burst is time, count, cycles and interval, where 0 cycles repeats it until the loop
    // ends. One loop gives 5 + 3 * 2 + 1 * 3 = 14, and three loops give the 42 at the end of the
    // table. The third burst would next fall at 1 s, but that moment belongs to the new loop: the
    // count at 1.02 s is 14 + 5 = 19, not 20.
    p.emission.bursts = {{0, 5, 1, 0}, {0.5f, 3, 2, 0.2f}, {0.25f, 1, 0, 0.25f}};
    p.duration = 1;
  });
  struct Case {
    float until;
    size_t count;
  };
  // 5 at 0; 3 at 0.5 and at 0.7; 1 at 0.25, 0.5 and 0.75 (as often as the cycle allows); then again
  // from 1, when the loop starts over.
  constexpr float kStep = 0.02f;
  int steps = 0;
  for (Case c : {Case{0.02f, 5},
                 {0.24f, 5},
                 {0.26f, 6},
                 {0.48f, 6},
                 {0.52f, 10},
                 {0.72f, 13},
                 {0.76f, 14},
                 {0.98f, 14},
                 {1.02f, 19},
                 {2.98f, 42}}) {
    // The step counter lives outside the cases, so each case continues from the one before.
    // Rounding keeps a quotient such as 0.24 / 0.02 at 12 steps even if the float division lands
    // just below it.
    for (; steps < std::lround(c.until / kStep); ++steps) p.simulate(kStep);
    EXPECT_EQ(p.particleCount(), c.count) << "at " << c.until << " s";
  }
}

TEST_F(ParticleTest, NonLoopingBurstAtTheEndOfItsCycleStillFires) {
  auto& p = longLived(scene.createNode("fx"), [](ParticleSystem& p) {
    // The burst time equals the duration. With no next loop to take it over, the last moment of
    // the cycle has to count as part of it.
    p.emission = {0, {{1, 4, 1, 0}}};
    p.duration = 1;
    p.looping = false;
  });
  run(1.5f);
  EXPECT_EQ(p.particleCount(), 4u);
}

TEST_F(ParticleTest, ColourAndSizeFollowTheLife) {
  auto& p =
      addBuilt<ParticleSystem>(scene.createNode("fx"), [](ParticleSystem& p) { p.playOnEnable = false; });
  p.startLifetime = 2;
  p.startSize = 0.5f;
  p.startColor = Color{1, 0.5f, 1, 1};
  p.colorOverLifetime = Gradient{{{0, Color::white()}, {0.5f, Color{1, 1, 0, 1}}, {1, Color{1, 1, 0, 0}}}};
  // Keys are in fractions of the life, not seconds. At age 1 of 2 the fraction is 0.5, a third of
  // the way from 2 down to 0, so the curve gives 4/3 and the size is 0.5 * 4/3 = 2/3.
  p.sizeOverLifetime = Curve{{{0, 1}, {0.25f, 2}, {1, 0}}};
  p.emit(1);
  ASSERT_EQ(p.particleCount(), 1u);
  struct Sample {
    float age, size, blue, alpha;
  };
  float age = 0;
  for (Sample s :
       {Sample{0, 0.5f, 1, 1}, {0.5f, 1.0f, 0.5f, 1}, {1, 2.0f / 3, 0, 1}, {1.5f, 1.0f / 3, 0, 0.5f}}) {
    // Advances by the difference only, since the sample ages are absolute; the first step is 0 and
    // must leave the new particle unchanged.
    p.simulate(s.age - age);
    age = s.age;
    ASSERT_EQ(p.particleCount(), 1u);
    const Particle& q = p.particles()[0];
    EXPECT_NEAR(p.sizeOf(q), s.size, 1e-4) << "at " << s.age;
    Color c = p.colorOf(q);
    EXPECT_NEAR(c.g, 0.5f, 1e-5);  // start colour times the gradient
    EXPECT_NEAR(c.b, s.blue, 1e-4) << "at " << s.age;
    EXPECT_NEAR(c.a, s.alpha, 1e-4) << "at " << s.age;
  }
  p.simulate(0.5f);
  EXPECT_EQ(p.particleCount(), 0u);  // its life is over
}

TEST(Curves, HoldBeyondTheEndsAndMeanOneWhenEmpty) {
  Curve c{{{0.2f, 4}, {0.6f, 0}}};
  EXPECT_FLOAT_EQ(c.evaluate(0), 4);
  // Halfway between the keys at 0.2 and 0.6, so halfway between 4 and 0.
  EXPECT_FLOAT_EQ(c.evaluate(0.4f), 2);
  EXPECT_FLOAT_EQ(c.evaluate(1), 0);
  EXPECT_FLOAT_EQ(Curve{}.evaluate(0.3f), 1);
  EXPECT_EQ(Gradient{}.evaluate(0.3f), Color::white());
  Curve jump{{{0, 1}, {0.5f, 1}, {0.5f, 3}, {1, 3}}};  // two keys at one time make a step
  EXPECT_FLOAT_EQ(jump.evaluate(0.49f), 1);
  EXPECT_FLOAT_EQ(jump.evaluate(0.51f), 3);
}

TEST(ParticleShapes, PlaceAndAimParticlesWithinTheirShape) {
  Random rng(11);
  struct Case {
    const char* name;
    ParticleShape shape;
    std::function<bool(ShapePoint)> ok;
  };
  auto near = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
  // The shapes are filled by position, so the order of the fields in ParticleShape matters here.
  // As the checks show, the third value of a circle is 0 for its rim and 1 for the full disc, an
  // arc of 90 allows 45 degrees to each side, a cone's 30 is the limit on each side, and a box of
  // {2, 1} reaches 1 and 0.5 from its centre.
  Case cases[] = {
      {"point arc",
       {ParticleShapeType::Point, 0, 1, 90},
       [&](ShapePoint p) { return p.position == Vec2{} && std::abs(angleOf(p.direction)) <= 45.001f; }},
      {"circle rim",
       {ParticleShapeType::Circle, 0.5f, 0, 360},
       [&](ShapePoint p) {
         return near(p.position.length(), 0.5f) && near(dot(p.position.normalized(), p.direction), 1);
       }},
      {"circle disc",
       {ParticleShapeType::Circle, 0.5f, 1, 180},
       [&](ShapePoint p) { return p.position.length() <= 0.5001f && p.direction.x >= -1e-4f; }},
      {"edge",
       {ParticleShapeType::Edge, 0.3f},
       [&](ShapePoint p) {
         return p.position.x == 0 && std::abs(p.position.y) <= 0.3f && p.direction == Vec2{1, 0};
       }},
      {"cone",
       {ParticleShapeType::Cone, 0.1f, 1, 360, 30},
       [&](ShapePoint p) {
         return std::abs(p.position.y) <= 0.1f && std::abs(angleOf(p.direction)) <= 30.001f;
       }},
      {"box",
       {ParticleShapeType::Box, 0, 1, 360, 25, {2, 1}},
       [&](ShapePoint p) { return std::abs(p.position.x) <= 1 && std::abs(p.position.y) <= 0.5f; }},
      {"turned up, moved",
       {ParticleShapeType::Edge, 0.3f, 1, 360, 25, {1, 1}, {0, 2}, 90},
       [&](ShapePoint p) {
         return near(p.direction.y, 1) && near(p.position.y, 2) && std::abs(p.position.x) <= 0.3f;
       }},
  };
  for (auto& c : cases) {
    float spread = 0;
    Vec2 first = sampleShape(c.shape, rng).direction;
    for (int i = 0; i < 200; ++i) {
      ShapePoint p = sampleShape(c.shape, rng);
      ASSERT_TRUE(c.ok(p)) << c.name << " at " << p.position.x << ", " << p.position.y;
      // Adds up differences in direction and in position because some shapes vary in just one of
      // them: a point has a fixed position, an edge a fixed direction. The largest sum over the
      // samples must be above zero by a clear margin.
      spread = std::max(
          spread, distance(p.direction, first) + distance(p.position, sampleShape(c.shape, rng).position));
    }
    EXPECT_GT(spread, 0.01f) << c.name << " always gives the same point";
  }
}

TEST_F(ParticleTest, LocalParticlesFollowTheNodeAndWorldOnesStay) {
  Node& emitter = scene.createNode("emitter");
  emitter.setLocalPosition({1, 0});
  Node& localNode = scene.createNode("local", &emitter);
  Node& worldNode = scene.createNode("world", &emitter);
  for (Node* n : {&localNode, &worldNode}) {
    auto& p = addBuilt<ParticleSystem>(*n, [](ParticleSystem& p) { p.playOnEnable = false; });
    p.startSpeed = 0;
    p.shape.type = ParticleShapeType::Point;
    p.gravityModifier = 1;
    p.simulationSpace = n == &worldNode ? ParticleSpace::World : ParticleSpace::Local;
    // Emitted while the emitter is still at {1, 0}. The move comes afterwards, so the world
    // particle must keep x = 1 while the local one ends at x = 5.
    p.emit(1);
  }
  emitter.setLocalTransform({5, 3}, 90, {1, 1});
  run(1.0f);
  auto& local = localNode.require<ParticleSystem>();
  auto& world = worldNode.require<ParticleSystem>();
  // One second of fall is 9.81 / 2 units; the local particle falls down the world although its node
  // is turned, and it moved with the node.
  Vec2 l = localNode.transformPoint(local.particles()[0].position);
  Vec2 w = world.particles()[0].position;
  EXPECT_NEAR(l.x, 5, 0.01);
  // The wider tolerance in y leaves room for adding up the fall in 60 steps: one frame's worth of
  // drift is about 9.81 / 120 = 0.08.
  EXPECT_NEAR(l.y, 3 - 9.81 / 2, 0.1);
  EXPECT_NEAR(w.x, 1, 0.01);
  EXPECT_NEAR(w.y, -9.81 / 2, 0.1);
}

TEST_F(ParticleTest, MovingWorldEmitterLeavesAnEvenStream) {
  Node& rocket = scene.createNode("rocket");
  auto& smoke = longLived(rocket, [](ParticleSystem& p) {
    p.simulationSpace = ParticleSpace::World;
    p.startSpeed = 0;
    p.shape.type = ParticleShapeType::Point;
    p.emission.rateOverTime = 600;  // ten a frame
  });
  // Gives the system a last position at the origin, from which the next step can spread its
  // particles along the way travelled.
  smoke.simulate(0.1f);
  rocket.setLocalPosition({0.5f, 0});
  // Drops the particles of the first step, so that the 60 counted below all come from the step
  // that covers the move.
  smoke.clear(false);
  smoke.simulate(0.1f);
  // Both start beyond the opposite end of the expected range, so the first particle replaces them.
  float lo = 1, hi = -1;
  for (auto& p : smoke.particles()) lo = std::min(lo, p.position.x), hi = std::max(hi, p.position.x);
  EXPECT_EQ(smoke.particleCount(), 60u);
  // 60 particles over 0.5 units lie about 0.008 apart, so an even stream has one within 0.01 of
  // each end.
  EXPECT_NEAR(lo, 0, 0.01f);
  EXPECT_NEAR(hi, 0.5f, 0.01f);

  rocket.setLocalPosition({40, 0});  // taken from the pool and played far away: no streak across the map
  // Playing again has to forget the old position; otherwise this step would spread its particles
  // between 0.5 and 40.
  smoke.play();
  smoke.clear(false);
  smoke.simulate(0.1f);
  for (auto& p : smoke.particles()) EXPECT_EQ(p.position.x, 40);
}

TEST_F(ParticleTest, PoolIsFixedAndCapsTheCount) {
  auto& p = addBuilt<ParticleSystem>(scene.createNode("fx"), [](ParticleSystem& p) {
    p.maxParticles = 30;
    p.startLifetime = FloatRange(0.2f, 0.5f);
    p.emission.rateOverTime = 500;
  });
  scene.frame(kFrame);
  // Taken after a first frame has run, then compared after every later one; a pool that grew or
  // was replaced would show as another address.
  const Particle* pool = p.particles().data();
  size_t most = 0;
  for (int i = 0; i < 200; ++i) {
    scene.frame(kFrame);
    most = std::max(most, p.particleCount());
    ASSERT_EQ(p.particles().data(), pool);  // no new storage
  }
  // About 8 particles are due each frame and none lives less than 0.2 s, so the cap is reached
  // within a few frames. Equality proves both that the pool fills up and that it is never
  // exceeded.
  EXPECT_EQ(most, 30u);
}

TEST_F(ParticleTest, RunsOnGameTimeAndStopsWhilePaused) {
  auto& p = longLived(scene.createNode("fx"), [](ParticleSystem& p) { p.emission.rateOverTime = 60; });
  run(0.5f);
  const size_t count = p.particleCount();
  // With lives of 100 s nothing dies here, so index 0 can be compared across the runs as the same
  // particle.
  const float age = p.particles()[0].age;
  scene.time().timeScale = 0;
  run(1.0f);
  EXPECT_EQ(p.particleCount(), count);
  EXPECT_EQ(p.particles()[0].age, age);
  scene.time().timeScale = 0.5f;
  run(1.0f);
  // One real second at half speed adds 0.5 s of age.
  EXPECT_NEAR(p.particles()[0].age, age + 0.5f, 1e-3);
}

TEST_F(ParticleTest, PlayStopClearAndEnable) {
  Node& n = scene.createNode("fx");
  auto& p = longLived(n);
  auto& child = longLived(scene.createNode("smoke", &n));
  EXPECT_TRUE(p.isPlaying());  // played when enabled
  run(0.5f);
  // Stops the child as well, unlike clear(false) below, which leaves the child's particles alone.
  p.stop();
  EXPECT_FALSE(p.isPlaying());
  EXPECT_FALSE(child.isPlaying());
  const size_t count = p.particleCount();
  run(0.5f);
  EXPECT_EQ(p.particleCount(), count);  // stopped emitting, the particles live on
  EXPECT_TRUE(p.isAlive());
  p.clear(false);
  EXPECT_EQ(p.particleCount(), 0u);
  EXPECT_GT(child.particleCount(), 0u);
  n.setActive(false);  // back into a pool: nothing may show when it comes out again
  EXPECT_EQ(child.particleCount(), 0u);
  child.playOnEnable = false;
  n.setActive(true);
  EXPECT_TRUE(p.isPlaying());
  EXPECT_FALSE(child.isPlaying());
  // No frame has run since the node was switched on again, so exactly these 3 show that the old
  // particles are gone and that play has emitted nothing yet.
  p.emit(3);
  EXPECT_EQ(p.particleCount(), 3u);
}

// Random speed, size and place on the circle all draw on the scene's seed, so the floats must
// match exactly for one seed and differ for another.
TEST(ParticleDeterminism, OneSeedGivesOneEffect) {
  auto positions = [](uint64_t seed) {
    Scene s(seed);
    auto& p = s.createNode("fx").add<ParticleSystem>();
    p.startSpeed = FloatRange(1, 3);
    p.startSize = FloatRange(0.1f, 0.2f);
    p.shape = {ParticleShapeType::Circle, 0.5f};
    for (int i = 0; i < 30; ++i) p.simulate(kFrame);
    std::vector<float> out;
    for (auto& q : p.particles()) out.insert(out.end(), {q.position.x, q.position.y, q.startSize});
    return out;
  };
  EXPECT_EQ(positions(5), positions(5));
  EXPECT_NE(positions(5), positions(6));
}

namespace {

struct CollisionCase {
  const char* name;
  float lifetimeLoss;
  bool trigger;
  const char* layer;  // of the box; the particles collide with Default only
  bool reported, survives;
};

}  // namespace

class ParticleCollisionTest : public EffectsTest, public ::testing::WithParamInterface<CollisionCase> {};

TEST_P(ParticleCollisionTest, ParticleMeetsAStaticBox) {
  const CollisionCase& c = GetParam();
  // The name must exist before find() is dereferenced for the case that puts the box on this
  // layer.
  scene.layers().setName(5, "Effects");
  Node& ground = scene.createNode("ground");
  ground.setLocalPosition({0, -1});
  ground.setLayer(*scene.layers().find(c.layer));
  auto& box = ground.add<BoxCollider>();
  box.size = {4, 0.5f};
  box.isTrigger = c.trigger;

  ParticleSystem& p = addBuilt<ParticleSystem>(scene.createNode("sparks"), [&](ParticleSystem& p) {
    p.playOnEnable = false;
    p.startLifetime = 5;
    p.startSpeed = 5;
    p.shape = {ParticleShapeType::Point, 0, 1, 0, 25, {1, 1}, {}, -90};  // straight down
    // Collides with the Default layer, with a bounce of 0.5 and the life loss of the case.
    p.collision = {true, {"Default"}, 0.5f, c.lifetimeLoss};
  });
  std::vector<ParticleHit> hits;
  Node& listener = scene.createNode("fire");
  p.onCollision.subscribe(&listener.add<ParticleSystem>(), [&](const ParticleHit& h) { hits.push_back(h); });
  p.emit(1);
  // At 5 units a second the particle meets the box top at 0.15 s. The rest of the run takes it to
  // about -1.5 if nothing stops it, and is too short for a bounced one to come back for a second
  // hit.
  run(0.3f);
  ASSERT_EQ(hits.size(), c.reported ? 1u : 0u) << c.name;
  EXPECT_EQ(p.particleCount(), c.survives ? 1u : 0u) << c.name;
  if (c.reported) {
    EXPECT_EQ(hits[0].node, &ground);
    EXPECT_EQ(hits[0].collider, &box);
    // The box is centred at -1 and 0.5 high, so its top is at -0.75.
    EXPECT_NEAR(hits[0].point.y, -0.75f, 1e-3) << c.name;
    EXPECT_NEAR(hits[0].normal.y, 1, 1e-4) << c.name;
    // The hit carries the speed from before the bounce, still nearly 5 downward.
    EXPECT_LT(hits[0].velocity.y, -4.9f) << c.name;
  }
  if (c.reported && c.survives) {
    const Particle& q = p.particles()[0];
    EXPECT_GT(q.velocity.y, 0) << "bounced";
    EXPECT_GT(q.position.y, -0.75f);
  } else if (!c.reported) {
    // A particle is sure to exist here, as the cases without a report all survive.
    EXPECT_LT(p.particles()[0].position.y, -1.2f) << "fell through";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleCollisionTest,
                         ::testing::Values(CollisionCase{"bounces", 0, false, "Default", true, true},
                                           CollisionCase{"burns out on it", 1, false, "Default", true, false},
                                           CollisionCase{"through a trigger", 0, true, "Default", false,
                                                         true},
                                           CollisionCase{"another layer", 0, false, "Effects", false, true}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // Test names may hold only letters, digits and underscores, so "burns
                           // out on it" becomes "burns_out_on_it".
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

TEST_F(ParticleTest, SettingsThatCannotRunAreFaults) {
  std::function<void(ParticleSystem&)> broken[] = {
      [](ParticleSystem& p) { p.maxParticles = -1; },
      [](ParticleSystem& p) { p.duration = 0; },
      [](ParticleSystem& p) { p.collision.layers = {"NoSuchLayer"}; },
  };
  Log::Sink old = Log::setSink([](LogLevel, std::string_view) {});
  // Each broken setting must raise one fault that is counted and does not escape as an exception,
  // or the loop would end early.
  for (auto& b : broken) addBuilt<ParticleSystem>(scene.createNode("fx"), b);
  Log::setSink(old);
  // Checked against the fault count in the fixture's TearDown(), so both a missing and an extra
  // fault fail the test.
  expectedFaults = 3;
}
