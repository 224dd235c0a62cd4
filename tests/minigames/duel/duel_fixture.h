#pragma once
// The duel hosted as a scene of its own, on the real engine, physics and shipped assets: the ring with the
// duel's data holder and registry, and two fighters on its floor, each with a stick that the test pushes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/game_components.h"
#include "engine/core/resources.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "engine/ui/widgets/joystick.h"
#include "framework/config/layermask_config.h"
#include "minigames/duel/duelist_pool.h"
#include "minigames/duel/duelist_weapon_data.h"
#include "minigames/duel/ragdoll_control.h"
#include "minigames/duel/weapon_base.h"

namespace duel_test {

using engine::Vec2;
using namespace Jungle::Rumble;

class DuelTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;  // the game's physics step; frames of that length by default

  DuelTest() {
    engine::Resources::setRoot(TUMBLEBOX_SOURCE_ASSETS);
    engine::registerEngineComponents(registry);
    tumblebox::registerGameComponents(registry);
    using Sorting = PyxenFramework::SortingLayerConfig;
    engine::SortingLayers::define(
        {Sorting::Layer_Default, Sorting::Layer_Object, Sorting::Layer_Human, Sorting::Layer_Effect});
    templates.loadLayers();
    scene.setService<engine::Templates>(&templates);
    arena = &templates.instantiate("Duelist/DuelArena");
    faultsBefore = engine::Faults::count();
  }
  ~DuelTest() override {
    EXPECT_EQ(engine::Faults::count(), faultsBefore) << "faults the test did not expect";
    engine::Resources::setRoot(savedRoot);
  }

  /// A fighter of the team's template standing on the ring's floor at x, with a stick of its own.
  RagdollControl& fighter(const char* team, float x) {
    engine::Node& root = templates.instantiate(std::string("Duelist/Duelist") + team, nullptr, {x, 0}, 0);
    auto& control = root.require<RagdollControl>();
    control.joystick = &scene.createNode(std::string("stick") + team).add<engine::Joystick>();
    return control;
  }

  /// Arms a fighter from the data holder's weapon templates, as a host does.
  WeaponBase& arm(RagdollControl& f, DLWeaponID id) {
    const engine::Template* prefab = DuelistWeaponData::instance->dictPrefabsWeapon.at(id);
    auto& weapon = DuelistPool::Spawn(*prefab, {}, 0).require<WeaponBase>();
    f.ChangerWeaponHolding(weapon);
    return weapon;
  }

  static void push(RagdollControl& f, Vec2 stick) { f.joystick->setDirection(stick); }

  /// Runs `seconds` of game time in frames of `frame` seconds.
  void run(float seconds, float frame = kStep) {
    const int frames = static_cast<int>(seconds / frame + 0.5f);
    for (int i = 0; i < frames; ++i) scene.frame(frame);
  }
  double now() const { return scene.time().time; }

  std::filesystem::path savedRoot = engine::Resources::root();
  engine::Scene scene;
  engine::ComponentRegistry registry;
  engine::Templates templates{scene, registry};
  engine::Node* arena = nullptr;
  int64_t faultsBefore = 0;
};

}  // namespace duel_test
