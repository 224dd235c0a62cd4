// Humans fighting with their fists on the real physics: neither a lone swinger nor a fighter pressed
// against the other is thrown over by its own swings, and a body facing left moves as its mirror image
// does.
#include <cmath>

#include "humans/sandbox_fixture.h"

namespace humans_test {
namespace {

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

// Auto attack swings the fists whether or not anyone is in reach; alone, a human striding and swinging
// for half a minute keeps its feet as one that only walks does (about 88 % of the time, on this measure).
TEST_F(Fighting, AHumanSwingingItsFistsAloneKeepsItsFeet) {
  constexpr int kSteps = 1500;  // 30 s
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0, 1);
  run(2);
  limb(h, "Head").AutoAttack(true);
  int onFeet = 0;
  for (int i = 0; i < kSteps; ++i) {
    run(kStep);
    onFeet += onItsFeet(h);
  }
  EXPECT_GE(onFeet, 0.8f * kSteps) << "its own swings threw it over";
  EXPECT_FALSE(h.isDied);
  EXPECT_EQ(h.Health(), h.maxHealth);
}

// A body facing left is the mirror image of one facing right, and strides and swings as far and keeps its
// feet as well. Each run is chaotic, so ten runs set off a moment apart are summed.
TEST_F(Fighting, AHumanFacingLeftWalksAndSwingsAsFarAsItsMirrorImage) {
  for (bool swinging : {false, true}) {
    SCOPED_TRACE(swinging ? "walking and swinging" : "walking");
    float walked[2] = {0, 0};
    int onFeet[2] = {0, 0};
    for (int k = 0; k < 10; ++k) {
      HumanController& right = spawn(ObjectID::TomatoMan2, {-5, kStandingHeadHeight + 0.1f}, 1);
      HumanController& left = spawn(ObjectID::TomatoMan2, {5, kStandingHeadHeight + 0.1f}, 2);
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

TEST_F(Fighting, TwoHumansFightingWithFistsForTenSecondsStayOnTheirFeet) {
  constexpr int kSteps = 500;  // 10 s
  int fights = 0, onFeet = 0;
  for (float gap : {0.55f, 0.75f, 1.1f}) {
    SCOPED_TRACE(gap);
    HumanController& left = standingHuman(ObjectID::TomatoMan2, -gap / 2, 1);
    HumanController& right = standingHuman(ObjectID::TomatoMan2, gap / 2, 2);
    run(2);
    right.FlipAllPart(false);
    run(0.5f);
    limb(left, "Head").AutoAttack(true);
    limb(right, "Head").AutoAttack(true);
    int steps[2] = {0, 0};
    for (int i = 0; i < kSteps; ++i) {
      run(kStep);
      steps[0] += onItsFeet(left);
      steps[1] += onItsFeet(right);
    }
    for (int n : steps) {
      EXPECT_GE(n, 0.75f * kSteps) << "a fighter was pressed over onto the other";
      onFeet += n;
      ++fights;
    }
    EXPECT_LT(std::abs(left.node().position().x - right.node().position().x), 1.5f) << "they stayed at it";
    EXPECT_FALSE(left.isDied || right.isDied);
    sandbox->living.clear();
    left.node().destroy();
    right.node().destroy();
    run(0.1f);
  }
  // Knocked down now and then by a blow that lands, as fighters are, and up again.
  EXPECT_GE(onFeet, 0.85f * kSteps * fights);
}

}  // namespace
}  // namespace humans_test
