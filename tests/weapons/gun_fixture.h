#pragma once
// The game entered into a map with its own guns and humans: a gun dropped where a test wants it, held
// still in the air, fired by its own action, and the humans it is fired at.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/templates/templates.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/resource_config.h"
#include "framework/events/game_events.h"
#include "framework/hub/general_variables.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/sandbox_fixture.h"
#include "weapons/bullets/base_bullet_controller.h"
#include "weapons/bullets/special_bullets.h"
#include "weapons/guns/base_gun_controller.h"
#include "weapons/guns/special_guns.h"

namespace gun_testing {

using Bramwick::BaseGunController;
using Bramwick::HumanController;
using engine::Node;
using engine::Vec2;
using PyxenFramework::CategoryItemType;
using PyxenFramework::ObjectID;
using PyxenFramework::PrefabName;

/// What a gun's round does to a human it hits.
enum class Does { Hurt, Shrink, Grow, Dissolve, Carry };

struct GunCase {
  ObjectID id;
  Does does;
};

class GunTest : public sandbox_testing::SandboxTest {
 protected:
  void SetUp() override {
    enter(1);
    hub().gameDataMgr->lockItems.clear();  // every gun unlocked, as after its video
    frames(2);
  }

  /// Every gun of the item bar: each FireArm row whose template carries a gun, in the catalogue's order,
  /// with what its round does, told by the round's own template.
  const std::vector<GunCase>& AllGuns() {
    static const std::vector<GunCase> guns = [this] {
      std::vector<GunCase> out;
      const std::function<PrefabName(BaseGunController&)> round = [](BaseGunController& g) {
        return g.bulletPrefab;
      };
      for (auto [id, bullet] : itemsWith(CategoryItemType::FireArm, round))
        out.push_back({id, roundDoes(bullet)});
      return out;
    }();
    return guns;
  }
  Does roundDoes(PrefabName round) {
    const std::function<Does(Node*)> does = [](Node* r) {
      if (auto* resize = r->get<Bramwick::BulletResizeObject>())
        return resize->isScaleDown ? Does::Shrink : Does::Grow;
      if (r->get<Bramwick::BulletGravity>()) return Does::Carry;
      return r->get<Bramwick::BulletAcidController>() ? Does::Dissolve : Does::Hurt;
    };
    return fromTemplate(PyxenFramework::PrefabConfig::PrefabPath(round), does);
  }

  /// A gun of the catalogue dropped at `at`, facing right or (flipped) left, held still in the air.
  BaseGunController& gun(ObjectID id, Vec2 at, bool facingRight = true) {
    Node* n = tap(id, at);
    if (!n) throw std::runtime_error("no gun was dropped");
    auto& g = n->require<BaseGunController>();
    if (!facingRight) g.Flip();
    hold(*n);
    return g;
  }
  static void hold(Node& n) {
    auto& body = n.require<engine::Rigidbody>();
    body.gravityScale = 0;
    body.setVelocity({0, 0});
    body.setAngularVelocity(0);
  }
  /// A human dropped standing at x, left to settle.
  HumanController& human(float x, float settle = 1) {
    Node* n = tap(ObjectID::TomatoMan2, {x, 1.5f});
    if (!n) throw std::runtime_error("no human was dropped");
    run(settle);
    return n->require<HumanController>();
  }
  static Vec2 chest(HumanController& h) { return h.node().require("MiddleBody").position(); }
  /// The size of the human's largest and smallest limb against its own.
  static float largestLimb(HumanController& h) {
    float s = 0;
    for (const auto& limb : h.node().children())
      if (limb->get<Bramwick::BaseBodyPartController>()) s = std::max(s, std::abs(limb->localScale().x));
    return s;
  }
  static float smallestLimb(HumanController& h) {
    float s = 1000;
    for (const auto& limb : h.node().children())
      if (limb->get<Bramwick::BaseBodyPartController>()) s = std::min(s, std::abs(limb->localScale().x));
    return s;
  }
  /// How high the head stands above the lower foot, against the human's size: about 0.84 standing still,
  /// no lower than 0.65 mid-stride, under 0.4 once it has fallen.
  static float headHeight(HumanController& h) {
    auto y = [&](const char* limb) { return h.node().require(limb).position().y; };
    return (h.node().position().y - std::min(y("FootFront"), y("FootBack"))) /
           std::abs(h.node().localScale().y);
  }
  /// Degrees the chest leans off the vertical: up to about 45 in a stride.
  static float lean(HumanController& h) {
    return std::abs(std::remainder(h.node().require("UpperBody").rotation(), 360.0f));
  }
  /// A tap of the gun's Active, as the action menu gives it.
  void pull(BaseGunController& g) { g.Active(); }
  /// Frames of `dt` seconds of real time each, for `seconds`.
  void runAt(float dt, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) {
      input.beginFrame();
      scene.frame(dt);
    }
  }
  void setPaused(bool paused) {
    if (paused) {
      hub().gameEvents->onPauseGame.raise();
    } else {
      hub().gameEvents->onResumeGame.raise();
    }
  }
  /// Shots the gun fires over `seconds` of 90 frames a second (each shot stamps its time).
  int shotsOver(BaseGunController& g, float seconds) {
    int shots = 0;
    double last = g.lastTimeAttack;
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
      frames(1);
      if (g.lastTimeAttack != last) ++shots, last = g.lastTimeAttack;
    }
    return shots;
  }
  /// Bullets of one template now in the scene and not back in their pool, each with its heading.
  std::vector<Node*> rounds(PrefabName round) {
    std::vector<Node*> out;
    const std::string& path = PyxenFramework::PrefabConfig::PrefabPath(round);
    const std::string prefix = path.substr(path.rfind('/') + 1) + " (";
    for (const auto& root : scene.roots())
      if (root->activeSelf() && root->name().rfind(prefix, 0) == 0) out.push_back(root.get());
    return out;
  }
  /// The rounds of one template in flight now.
  int inFlight(PrefabName round) {
    int n = 0;
    const std::string& path = PyxenFramework::PrefabConfig::PrefabPath(round);
    const std::string prefix = path.substr(path.rfind('/') + 1);
    for (const auto& root : scene.roots())
      if (root->activeSelf() && root->name().rfind(prefix + " (", 0) == 0) ++n;
    return n;
  }
};

}  // namespace gun_testing
