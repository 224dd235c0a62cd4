#pragma once
// The sandbox as the player touches it: the game launched to its home view, the sandbox entered on the
// flat meadow of map index 1, the UI system taking touches first, and fingers fed to the input as the
// window feeds them. Positions are world points, through the main camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui_system.h"
#include "framework/config/game_config.h"
#include "framework/config/layermask_config.h"
#include "framework/hub/general_variables.h"
#include "framework/hub_fixture.h"
#include "framework/managers/prefabs_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/gameplay/rect_multil_select_controller.h"
#include "sandbox/object_interfaces.h"

namespace testing_support {

class SandboxInputTest : public HubTest {
 protected:
  static constexpr int kFinger = 1;
  static constexpr int kSecondFinger = 2;

  SandboxInputTest() {
    engine::SortingLayers::define({"Default", "Object", "Human", "Effect"});
    templates->loadLayers();
    PyxenFramework::LayermaskConfig::init(scene.layers());
    scene.addSystem(&ui);
  }
  ~SandboxInputTest() override { scene.removeSystem(&ui); }

  void SetUp() override {
    launchToHome();
    objectServices.gameData = hub().gameDataMgr.get();
    objectServices.showToast = [this](std::string_view text) { toasts.emplace_back(text); };
    scene.setService<Bramwick::ObjectServices>(&objectServices);
    enterSandbox();
  }

  void enterSandbox() {
    hub().popupMgr->DeactiveCanvasHome();  // as entering the sandbox does: the home view takes no touches
    hub().gameplayObject->setActive(true);
    engine::Node& sandbox = *hub().gameplayObject;
    mgr = sandbox.get<Bramwick::GameplayMgr>();
    if (!mgr) mgr = &sandbox.add<Bramwick::GameplayMgr>();
    if (!hub().gameplayMgr) hub().gameplayMgr = mgr;
    if (!mgr->goMap) setUpLikeTheScene();
    mgr->StartCheckInputAction();
    frames(1);
  }

  /// What entering map 1 gives the sandbox manager: its anchor, cameras, rectangle, the meadow's ground.
  void setUpLikeTheScene() {
    mgr->mainCam = hub().mainCamera;
    mgr->mainCam->node().setPosition({0, 3});
    mgr->mainCam->orthographicSize = 5;
    engine::Node& target = scene.createNode("target");
    auto& body = target.add<engine::Rigidbody>();
    body.bodyType = engine::RigidbodyType::Kinematic;
    mgr->rigiTarget = &body;
    engine::Node& still = scene.createNode("camStatic");
    mgr->camStatic = &still.add<engine::Camera>();
    still.setActive(false);
    engine::Node& rect = instantiate(PyxenFramework::PrefabName::RectangeMultilSelect, {0, 0});
    mgr->rectangeMultilSelect = rect.get<engine::SpriteRenderer>();
    rect.setActive(false);
    engine::Node& map = scene.createNode("map");
    engine::Node& ground = scene.createNode("ground", &map);
    ground.setLayer(scene.layers().require("Ground"));
    ground.setPosition({0, -2.5f});
    ground.add<engine::BoxCollider>().size = {40, 5};
    mgr->goMap = &map;
    mgr->minBoundMap = {-20, -5};
    mgr->maxBoundMap = {20, 16};
    mgr->screenRatio = 1100.0f / 600.0f;
  }

  engine::Node& instantiate(PyxenFramework::PrefabName name, engine::Vec2 at) {
    const engine::Template* t = hub().prefabMgr->GetPrefab(name);
    return templates->instantiate(*t, {nullptr, at, 0.0f, {}});
  }
  /// An item as the sandbox spawns it: made, settled out of its drag, registered.
  engine::Node& spawn(PyxenFramework::ObjectID id, engine::Vec2 at) {
    const engine::Template* t = hub().prefabMgr->GetPrefab(id);
    engine::Node& item = templates->instantiate(*t, {nullptr, at, 0.0f, {}});
    if (auto* general = item.get<Bramwick::IGeneralObject>()) general->EndDrag();
    mgr->AddObjectToList(item, id);
    return item;
  }

  engine::Camera& camera() { return *mgr->mainCam; }
  engine::Vec2 screen(engine::Vec2 world) { return camera().worldToScreenPoint(world); }

  // ---- fingers, each change followed by one frame as the window would deliver it
  void down(engine::Vec2 world, int finger = kFinger) { downAtScreen(screen(world), finger); }
  void downAtScreen(engine::Vec2 pixels, int finger = kFinger) {
    at_[finger] = pixels;
    input.fingerDown(finger, pixels);
    frames(1);
  }
  /// Moves the finger in even steps over that many seconds (at least one frame).
  void move(engine::Vec2 world, float seconds, int finger = kFinger) {
    moveOnScreen(screen(world), seconds, finger);
  }
  /// The same to a screen point: what a test needs once the camera moves or zooms under the finger.
  void moveOnScreen(engine::Vec2 to, float seconds, int finger = kFinger) {
    const engine::Vec2 from = at_[finger];
    const int n = std::max(1, static_cast<int>(seconds / kFrame + 0.5f));
    for (int i = 1; i <= n; ++i) {
      at_[finger] = engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(n));
      input.fingerMove(finger, at_[finger]);
      frames(1);
    }
  }
  void up(int finger = kFinger) {
    input.fingerUp(finger, at_[finger]);
    frames(1);
  }
  void cancel(int finger = kFinger) {
    input.fingerCancel(finger);
    frames(1);
  }
  void tap(engine::Vec2 world, int finger = kFinger) {
    down(world, finger);
    up(finger);
  }

  engine::Vec2 fingerAt(int finger = kFinger) { return at_[finger]; }
  bool rectangleShows() {
    return mgr->rectangeMultilSelect && mgr->rectangeMultilSelect->node().activeInHierarchy();
  }
  bool holds() { return static_cast<bool>(mgr->relativeJointHoldObject); }
  std::vector<engine::Node*> selection() {
    std::vector<engine::Node*> out;
    for (auto& n : mgr->multilObjectSelected)
      if (n) out.push_back(n.get());
    return out;
  }

  engine::UiSystem ui{scene};
  Bramwick::ObjectServices objectServices;
  std::vector<std::string> toasts;
  Bramwick::GameplayMgr* mgr = nullptr;

 private:
  std::map<int, engine::Vec2> at_;  // the last screen point of each finger
};

}  // namespace testing_support
