#pragma once
// The sandbox as the player touches it: the game launched to its home view, the sandbox entered on the
// flat meadow of map index 1 (ground top at y = 0), the UI system taking touches first, and fingers fed
// to the input as the window feeds them. Positions are world points, through the main camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui_system.h"
#include "framework/config/game_config.h"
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

  SandboxInputTest() { scene.addSystem(&ui); }
  ~SandboxInputTest() override { scene.removeSystem(&ui); }

  void SetUp() override {
    launchToHome();
    start.context.showToast = [this](std::string_view text) { toasts.emplace_back(text); };
    // What the view switch does for the sandbox; the gameplay screen it also opens is left out, and the
    // home view's canvases go off, so that they take no touches.
    hub().popupMgr->DeactiveCanvasHome();
    hub().gameplayObject->setActive(true);
    mgr = hub().gameplayMgr.get();
    ASSERT_TRUE(mgr);
    mgr->EnterGame(1);
    camera().node().setPosition({0, 3});
    camera().orthographicSize = 5;
    frames(2);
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
  std::vector<std::string> toasts;
  Bramwick::GameplayMgr* mgr = nullptr;

 private:
  std::map<int, engine::Vec2> at_;  // the last screen point of each finger
};

}  // namespace testing_support
