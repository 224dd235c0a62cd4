// Humans fighting with their fists on the real physics: neither a lone swinger nor a fighter pressed
// against the other is thrown over by its own swings, and a body facing left moves as its mirror image
// does.
#include <cmath>
#include <utility>
#include <vector>

#include "framework/utils/ultils_funtion.h"
#include "humans/body_part_tomato.h"
#include "humans/sandbox_fixture.h"

namespace humans_test {
namespace {

/// The blows a limb takes from another human's limbs, read as a flesh limb reads them: the solver's
/// impulse over the points of the contact as it begins.
class BlowWatch : public engine::Component {
  TB_COMPONENT(BlowWatch, engine::Component)
 public:
  float hardest = 0;
  bool hurting = false;

 private:
  void OnCollisionEnter(const engine::Collision& collision) override {
    auto* own = node().get<BaseBodyPartController>();
    auto* other = collision.node().get<BaseBodyPartController>();
    if (!own || !other || other->GetHumanControll() == own->GetHumanControll()) return;
    const float blow = PyxenFramework::UltilsFuntion::ComputeTotalImpulse(collision).length();
    hardest = std::max(hardest, blow);
    hurting = hurting || blow > Bramwick::BodyPartTomato::kImpactHurts;
  }
};

class Fighting : public BodySandboxTest {
 protected:
  /// On its feet: the head well up over the lower foot (a fighter crouches as it strides and swings)
  /// and the chest within 30 degrees of vertical.
  bool onItsFeet(HumanController& h) {
    const float feet =
        std::min(limb(h, "FootFront").node().position().y, limb(h, "FootBack").node().position().y);
    const float tilt = std::abs(std::remainder(limb(h, "UpperBody").node().rotation(), 360.0f));
    return h.node().position().y - feet > 0.55f && tilt < 30;
  }
};

// Auto attack swings the fists whether or not anyone is in reach. Alone, a human striding and swinging
// its bare fists for half a minute keeps its feet as often as with the animation's own, lighter swing
// (about 87 % of the time, on this measure): the harder swing does not throw its swinger over.
TEST_F(Fighting, AHumanSwingingItsFistsAloneKeepsItsFeet) {
  constexpr int kSteps = 1500;  // 30 s
  int onFeet[2] = {0, 0};       // the animation's swing, bare fists
  for (bool bare : {false, true}) {
    HumanController& h = standingHuman(ObjectID::TomatoMan2, 0, 1);
    if (!bare) h.scaleForceHandAnim /= HumanController::kBareFistSwing;
    run(2);
    limb(h, "Head").AutoAttack(true);
    for (int i = 0; i < kSteps; ++i) {
      run(kStep);
      onFeet[bare] += onItsFeet(h);
    }
    EXPECT_FALSE(h.isDied);
    EXPECT_EQ(h.Health(), h.maxHealth);
    sandbox->living.clear();
    h.node().destroy();
    run(0.1f);
  }
  EXPECT_GE(onFeet[1], 0.8f * kSteps) << "its own swings threw it over";
  EXPECT_GE(onFeet[1], 0.9f * onFeet[0])
      << "on its feet " << onFeet[1] << " steps, " << onFeet[0] << " swinging the animation's own swing";
}

// A body facing left is the mirror image of one facing right, and strides and swings as far and keeps its
// feet as well. Each run is chaotic, so ten runs set off a moment apart are summed. The two set off back
// to back and walk apart (about 20 units each in 28 s, the ground's ends 38 away), so that neither pushes
// against the other.
TEST_F(Fighting, AHumanFacingLeftWalksAndSwingsAsFarAsItsMirrorImage) {
  for (bool swinging : {false, true}) {
    SCOPED_TRACE(swinging ? "walking and swinging" : "walking");
    float walked[2] = {0, 0};
    int onFeet[2] = {0, 0};
    for (int k = 0; k < 10; ++k) {
      HumanController& right = spawn(ObjectID::TomatoMan2, {2, kStandingHeadHeight + 0.1f}, 1);
      HumanController& left = spawn(ObjectID::TomatoMan2, {-2, kStandingHeadHeight + 0.1f}, 2);
      left.FlipAllPart(false);
      run(2 + 0.06f * static_cast<float>(k));
      const float from[2] = {right.node().position().x, left.node().position().x};
      for (HumanController* h : {&right, &left})
        if (swinging)
          limb(*h, "Head").AutoAttack(true);
        else
          h->RunAnimWalk();
      for (int i = 0; i < 1400; ++i) {  // 28 s
        run(kStep);
        onFeet[0] += onItsFeet(right);
        onFeet[1] += onItsFeet(left);
      }
      walked[0] += right.node().position().x - from[0];
      walked[1] += from[1] - left.node().position().x;
      right.node().destroy();
      left.node().destroy();
      run(0.1f);
    }
    EXPECT_GT(std::min(walked[0], walked[1]), 0.8f * std::max(walked[0], walked[1]))
        << "facing right " << walked[0] << " units, facing left " << walked[1];
    EXPECT_GT(std::min(onFeet[0], onFeet[1]), 0.95f * std::max(onFeet[0], onFeet[1]))
        << "facing right " << onFeet[0] << " steps on its feet, facing left " << onFeet[1];
  }
}

// A crawl goes the way the body faces, as far either way, its head down by the ground.
TEST_F(Fighting, AHumanFacingLeftCrawlsAsFarAsItsMirrorImage) {
  float crawled[2] = {0, 0};
  for (bool facingRight : {true, false}) {
    SCOPED_TRACE(facingRight ? "facing right" : "facing left");
    HumanController& h = standingHuman(ObjectID::TomatoMan2, 0, 1);
    run(2);
    if (!facingRight) h.FlipAllPart(false);
    run(0.5f);
    const float from = h.node().position().x;
    limb(h, "Head").RunAnimCrawl(true);
    run(10);
    crawled[facingRight] = (h.node().position().x - from) * (facingRight ? 1 : -1);
    EXPECT_LT(h.node().position().y, 0.3f) << "it crawls on the ground";
    sandbox->living.clear();
    h.node().destroy();
    run(0.1f);
  }
  EXPECT_GT(std::min(crawled[0], crawled[1]), 1.0f)
      << "forward, facing left " << crawled[0] << ", right " << crawled[1];
  EXPECT_GT(std::min(crawled[0], crawled[1]), 0.8f * std::max(crawled[0], crawled[1]));
}

// Two fighters on auto attack, 0.4, 0.6 and 1 unit apart, the second setting off 0, 0.25 or 0.7 s after
// the first: within half a minute both are hurt, in most fights by a fist that lands hard enough to hurt
// flesh (in the other one by a fall, its hardest blow just short of it), and they stay at it rather than
// flying apart.
TEST_F(Fighting, TwoHumansFightingWithFistsDrawBloodWithinHalfAMinute) {
  registry.add<BlowWatch>();
  struct Fight {
    float gap, delay;
    bool byBlow;
  };
  const Fight fights[] = {{0.4f, 0, true},  {0.4f, 0.25f, true}, {0.4f, 0.7f, true},
                          {0.6f, 0, true},  {0.6f, 0.25f, true}, {0.6f, 0.7f, true},
                          {1.0f, 0, false}, {1.0f, 0.25f, true}, {1.0f, 0.7f, true}};
  constexpr int kSteps = 1500;  // 30 s
  for (const Fight& fight : fights) {
    SCOPED_TRACE(testing::Message() << fight.gap << " apart, the second " << fight.delay << " s later");
    HumanController& left = standingHuman(ObjectID::TomatoMan2, -fight.gap / 2, 1);
    HumanController& right = standingHuman(ObjectID::TomatoMan2, fight.gap / 2, 2);
    run(2);
    right.FlipAllPart(false);
    run(0.5f);
    std::vector<BlowWatch*> watches;
    for (HumanController* h : {&left, &right}) {
      watches.push_back(&h->node().add<BlowWatch>());
      for (const auto& child : h->node().children())
        if (child->get<BaseBodyPartController>()) watches.push_back(&child->add<BlowWatch>());
    }
    limb(left, "Head").AutoAttack(true);
    run(fight.delay);
    limb(right, "Head").AutoAttack(true);
    int blows = 0;
    float farthest = 0;
    for (int i = 0; i < kSteps; ++i) {
      const float health[2] = {left.Health(), right.Health()};
      run(kStep);
      bool blow = false;
      for (BlowWatch* w : watches) blow = std::exchange(w->hurting, false) || blow;
      if (blow) {
        ++blows;
        EXPECT_TRUE(left.Health() < health[0] || right.Health() < health[1]) << "a blow that hurts flesh";
      }
      if (!left.isDied && !right.isDied)
        farthest = std::max(farthest, std::abs(left.node().position().x - right.node().position().x));
    }
    EXPECT_LT(std::min(left.Health(), right.Health()), left.maxHealth) << "nobody was hurt";
    if (fight.byBlow) {
      EXPECT_GT(blows, 0) << "no fist landed hard enough to hurt";
    }
    // Knocked down, a fighter lies within a body's length or two of the other; flown apart, they would
    // be far beyond it.
    EXPECT_LT(farthest, 4) << "they flew apart";
    sandbox->living.clear();
    left.node().destroy();
    right.node().destroy();
    run(0.1f);
  }
}

}  // namespace
}  // namespace humans_test
