/*
 * Kills 28 humans, seven delays in each of four scenarios, and prints how many have their node
 * below 0.35 three seconds later. It has no expectations, so the printed lines are the result.
 */
#include <cstdio>
#include "humans/human_fixture.h"
using namespace humans_test;
class Probe : public HumanTest {};
TEST_F(Probe, Deaths) {
  makeGround();
  int n = 0, fallen = 0;
  for (int scenario = 0; scenario < 4; ++scenario) {
    for (float extra : {0.0f, 0.13f, 0.27f, 0.41f, 0.55f, 0.9f, 1.3f}) {
      HumanController& h = spawn(ObjectID::TomatoMan2, {0, kStandingHeadHeight + 0.5f});
      run(2);
      BaseBodyPartController& head = limb(h, "Head");
      if (scenario == 1) { head.RunAnimWalk(true); run(3); head.RunAnimWalk(false); }
      if (scenario == 2) { head.RunAnimSit(true); run(2); head.RunAnimSit(false); }
      // Scenario 3 dies still sitting, while scenario 2 was told to get up first.
      if (scenario == 3) { head.RunAnimSit(true); run(2); }
      run(extra);
      h.Dead();
      run(3);
      ++n;
      bool down = h.node().position().y < 0.35f;
      fallen += down;
      if (!down) std::printf("scenario %d extra %.2f: head %.2f\n", scenario, extra, h.node().position().y);
      h.node().destroy();
      run(0.1f);
    }
  }
  std::printf("fallen %d of %d\n", fallen, n);
}
