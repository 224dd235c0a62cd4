#pragma once
// A human test with a small stand-in for the sandbox's queries (the nearest living thing, objects by
// name) over what a test spawned.
#include <string>
#include <vector>

#include "humans/human_fixture.h"
#include "sandbox/object_interfaces.h"

namespace humans_test {

/// The sandbox's queries over the objects a test registered.
class SandboxStandIn : public engine::Component, public Bramwick::IGameplayQueries {
  TB_COMPONENT(SandboxStandIn, engine::Component)
 public:
  std::vector<engine::Ref<engine::Node>> living;
  int forcedDrops = 0;

  engine::Node* FindNearestLiveObject(const engine::Node& centre, float radius, const engine::Node* excluded,
                                      bool isLiving, bool) override {
    engine::Node* best = nullptr;
    float bestDistance = radius;
    for (const auto& n : living) {
      if (!n || n.get() == excluded || n->destroying()) continue;
      auto* life = n->get<Bramwick::ILiveObject>();
      if (isLiving && life && life->IsDied()) continue;
      const float d = (n->position() - centre.position()).length();
      if (d < bestDistance) bestDistance = d, best = n.get();
    }
    return best;
  }
  /// The team form: of another team than `originTeam`, of any when it is None.
  engine::Node* FindNearestLiveObject(const engine::Node& centre, float radius, const engine::Node* excluded,
                                      Bramwick::TeamLivingType originTeam, bool isLiving) override {
    engine::Node* best = nullptr;
    float bestDistance = radius;
    for (const auto& n : living) {
      if (!n || n.get() == excluded || n->destroying()) continue;
      auto* life = n->get<Bramwick::ILiveObject>();
      if (!life || (isLiving && life->IsDied())) continue;
      if (originTeam != Bramwick::TeamLivingType::None && life->GetTeamType() == originTeam) continue;
      const float d = (n->position() - centre.position()).length();
      if (d < bestDistance) bestDistance = d, best = n.get();
    }
    return best;
  }
  /// Humans only: the nearest living one, else the nearest corpse.
  engine::Node* FindNearestHuman(const engine::Node& centre, float radius) override {
    engine::Node* best = nullptr;
    float bestDistance = radius;
    bool bestLives = false;
    for (const auto& n : living) {
      if (!n || n->destroying() || !n->get<Bramwick::HumanController>()) continue;
      const bool lives = !n->require<Bramwick::HumanController>().isDied;
      const float d = (n->position() - centre.position()).length();
      if ((lives && !bestLives) || (lives == bestLives && d <= bestDistance))
        if (d <= radius) best = n.get(), bestDistance = d, bestLives = lives;
    }
    return best;
  }
  void DisableCamFollow() override {}
  engine::Node* GetObjectInMap(const std::string& name) override {
    for (const auto& n : living)
      if (n && n->name() == name) return n.get();
    return nullptr;
  }
  void ForceDropObject() override { ++forcedDrops; }
};

class BodySandboxTest : public HumanTest {
 protected:
  BodySandboxTest() {
    registry.add<SandboxStandIn>();
    sandbox = &scene.createNode("sandbox").add<SandboxStandIn>();
    start.context.SetGameplay(sandbox);
    makeGround();
  }

  /// A human standing at x, known to the sandbox.
  HumanController& standingHuman(ObjectID id, float x, int layer = 0) {
    HumanController& h = spawn(id, {x, kStandingHeadHeight + 0.1f}, layer);
    sandbox->living.push_back(&h.node());
    return h;
  }
  engine::Node& item(ObjectID id, Vec2 at) {
    return templates->instantiate(data->GetDataItem(id).prefabPath, nullptr, at, 0);
  }
  /// Pixels of a limb's texture that differ from its drawing.
  static int changedPixels(const BaseBodyPartController& part) {
    int n = 0;
    const engine::Image clean = part.spriteOrigin->pixels();
    for (int x = 0; x < part.texWidth; ++x)
      for (int y = 0; y < part.texHeight; ++y)
        if (!(part.textureSprite->getPixel(x, y) == clean.pixel(x, y))) ++n;
    return n;
  }

  SandboxStandIn* sandbox = nullptr;
};

}  // namespace humans_test
