#pragma once
// The lock badge beside a placed item that is still locked: it follows the item, counts down the time
// until the item unlocks by itself, and unlocks it at once after a rewarded video when tapped. Every badge
// of an item leaves when that item unlocks, however it was unlocked.
#include <optional>

#include "engine/graphics/text_mesh.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "framework/config/game_config.h"
#include "sandbox/gameplay/gameplay_hud.h"

namespace Bramwick {

using PyxenFramework::ObjectID;

class LockItemController : public engine::Component, public ILockMarker {
  TB_COMPONENT(LockItemController, engine::Component)
 public:
  static constexpr const char* kCountdownText = "txt_countdown";
  static constexpr const char* kNoVideo = PyxenFramework::GameConfig::TextNoVideo;
  static constexpr int kTextOrder = 102;  // in the Effect layer
  /// A tap is a press and a release within this many seconds of game time.
  static constexpr float kMaxTapSeconds = 0.45f;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;

  void SetTarget(ObjectID id, engine::Node& target) override;
  void OnUnlockItem(ObjectID id);

  ObjectID idTarget = ObjectID::None;
  engine::Ref<engine::Node> trTarget;
  float timeMouseDown = -1000;
  engine::Ref<engine::TextMesh> txt_countdown;
  std::optional<engine::RoutineId> corouCountDown;

 private:
  void stopCountdown();
  void despawn();
  void requestVideo();
};

}  // namespace Bramwick
