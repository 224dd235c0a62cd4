// Humans fighting with their fists on the real physics: the blows hurt, and no swing throws its own
// fighter over.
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

// Two humans of opposing teams on auto attack wound each other within half a minute, whether they set off
// together (their swings meet fist to fist) or a moment apart; knocked down now and then by a blow that
// lands, each is up again for most of the next seconds while it lives.
TEST_F(Fighting, AFistFightBetweenTwoTeamsDrawsBloodWithinHalfAMinute) {
  constexpr int kSteps = 1500, kAfter = 250;  // 30 s, then 5 s more
  int onFeet = 0, alive = 0;
  for (float gap : {0.4f, 0.6f, 1.0f})
    for (float lag : {0.0f, 0.25f, 0.7f}) {
      SCOPED_TRACE(testing::Message() << "gap " << gap << ", second fighter " << lag << " s later");
      HumanController& left = standingHuman(ObjectID::TomatoMan2, -gap / 2, 1);
      HumanController& right = standingHuman(ObjectID::TomatoMan2, gap / 2, 2);
      left.ChangeTeam(Bramwick::TeamLivingType::Red);
      right.ChangeTeam(Bramwick::TeamLivingType::Green);
      run(2);
      right.FlipAllPart(false);
      run(0.5f);
      limb(left, "Head").AutoAttack(true);
      run(lag);
      limb(right, "Head").AutoAttack(true);
      const float full = left.maxHealth;
      auto unhurt = [&] { return left.Health() == full && right.Health() == full; };
      for (int i = 0; i < kSteps && unhurt(); ++i) run(kStep);
      EXPECT_FALSE(unhurt()) << "no blow hurt";
      for (int i = 0; i < kAfter; ++i) {
        run(kStep);
        for (HumanController* h : {&left, &right})
          if (!h->isDied) ++alive, onFeet += onItsFeet(*h);
      }
      sandbox->living.clear();
      left.node().destroy();
      right.node().destroy();
      run(0.1f);
    }
  EXPECT_GE(onFeet, 0.6f * alive);
}

}  // namespace
}  // namespace humans_test
