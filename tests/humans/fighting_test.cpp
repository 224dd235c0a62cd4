// Humans swinging their fists on the real physics: no swing throws its own fighter over.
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

}  // namespace
}  // namespace humans_test
