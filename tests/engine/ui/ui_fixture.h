#pragma once
// A scene with the UI system and one canvas, and helpers that build widgets and play touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/visuals/ui_image.h"

namespace engine::test {

struct UiFixture {
  explicit UiFixture(Vec2 screen = {1100, 600}) {
    ui.setScreenSize(screen);
    scene.addSystem(&ui);
    canvasNode = &scene.createNode("Canvas");
    canvas = &canvasNode->add<Canvas>();
    ui.layout();
  }
  ~UiFixture() { scene.removeSystem(&ui); }

  /// A widget under `parent` (the canvas when null) with a RectTransform set as given.
  Node& widget(std::string name, Vec2 anchoredPosition, Vec2 size, Node* parent = nullptr,
               Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
    Node& n = scene.createNode(std::move(name), parent ? parent : canvasNode);
    auto& rt = n.add<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = pivot;
    rt.anchoredPosition = anchoredPosition;
    rt.sizeDelta = size;
    rt.write();
    return n;
  }
  /// A widget that takes touches: a plain-colour image.
  Node& target(std::string name, Vec2 anchoredPosition, Vec2 size, Node* parent = nullptr) {
    Node& n = widget(std::move(name), anchoredPosition, size, parent);
    n.add<UiImage>();
    return n;
  }

  /// One frame of `seconds` with these touches handed to the UI first.
  void frame(std::vector<Touch> touches = {}, float seconds = 1.0f / 60) {
    ui.layout();
    ui.processTouches(touches);
    scene.frame(seconds);
  }
  /// A press at `from`, moved in `steps` frames to `to`, held or released there.
  void drag(Vec2 from, Vec2 to, int steps, bool release = true, int finger = 0) {
    frame({{finger, from, {}, TouchPhase::Began}});
    Vec2 last = from;
    for (int i = 1; i <= steps; ++i) {
      Vec2 p = lerp(from, to, static_cast<float>(i) / steps);
      frame({{finger, p, p - last, TouchPhase::Moved}});
      last = p;
    }
    if (release) frame({{finger, to, {}, TouchPhase::Ended}});
  }
  void tap(Vec2 at, int finger = 0) { drag(at, at, 0, true, finger); }

  Scene scene;
  UiSystem ui{scene};
  Node* canvasNode = nullptr;
  Canvas* canvas = nullptr;
};

inline void expectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace engine::test
