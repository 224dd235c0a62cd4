#pragma once
// A scissor lift: switched on, its platform rises at a steady pace to its full height; switched off, it
// sinks back to a third of it. The scissor arms and the column follow the platform.
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

class HydraulicLadderController : public BaseObjectController {
  TB_COMPONENT(HydraulicLadderController, BaseObjectController)
 public:
  static constexpr float kSpeed = 0.4f;  // units per second
  static constexpr float kLowShare = 0.3f;
  static constexpr float kArmAngle = 45;  // degrees of a fully folded arm
  /// Units of travel below which a move makes no sound.
  static constexpr float kQuietDistance = 0.05f;

  engine::Ref<engine::Node> trTop;
  float maxHeight = 0, minHeight = 0;
  engine::Ref<engine::Node> trContainPart;
  std::vector<float> defLocalPosYPart;
  float sizeLadderPart = 0.165f;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteChilds;
  engine::Ref<engine::Node> trMiddleCollider;

  void OnCreate() override;
  void OnEnable() override;
  void Active() override;
  void Deactive() override;
  void Pin(bool isPin) override;
  void ShowHighLight(engine::Color colorOverlay) override;
  void HideHighLight() override;

  /// The platform's local height now.
  float Height() const;

 private:
  void MoveTo(float height);
  void UpdateLadder();
  void paint(engine::Color c);

  engine::Tween move_;
};

}  // namespace Bramwick
