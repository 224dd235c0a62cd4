#pragma once
// The artillery game's HUD: the aiming stick and fire button, the player's bomb slots, both health bars
// with the fighters' avatars, markers for fighters out of view, the pause button and the result.
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/visuals/ui_text.h"
#include "ui/controls/virtual_joystick.h"

namespace TopLane::AAtrox {

class TavrikUIManager : public engine::Component {
  TB_COMPONENT(TavrikUIManager, engine::Component)
 public:
  static inline engine::Ref<TavrikUIManager> instance;
  /// A fighter nearer the camera than this (units) needs no marker.
  static constexpr float kMarkerDistance = 7;

  engine::Ref<Bramwick::VirtualJoystick> attackJoystick;
  engine::Vec2 joystickDirection;
  engine::Ref<engine::Node> attackUI;
  engine::Ref<engine::UiImage> playerDistanceImage, enemyDistanceImage;
  engine::Ref<engine::UiText> playerDistanceText, enemyDistanceText;
  engine::Ref<engine::UiImage> playerHeathBar, enemyHeathBar;
  engine::Ref<engine::Node> playerItem;
  std::vector<engine::Ref<engine::Node>> itemActive;
  engine::Ref<engine::Node> enemyItem, uiInGame, gameOverPanel, gameOverBoard;
  engine::Ref<engine::UiImage> winAvatar;
  engine::Ref<engine::UiText> winTMP;
  engine::Ref<engine::Node> settingPanel;
  int dir = 0;
  bool joystickStartChanger = false;

  void OnCreate() override;
  void OnUpdate() override;

  void SetUIImage(const engine::SpritePtr& _playerAvatar, const engine::SpritePtr& _enemyAvatar);
  void SetStartUI();
  void StartUpdateRagdollDistance();
  void SetPlayerItem();
  void OnButtonSelectItem(int _index);
  void ActivePlayerItem(bool _state);
  void ActiveEnemyItem(bool _state);
  void ShowUIInGame();
  void OnButtonPauseGame();
  void UpdatePlayerHeath(float _value);
  void UpdateEnemyHeath(float _value);
  void ShowGameOver(int _winIndex);
  void OnFireButton();
  /// Shows or hides the aiming stick and the fire button.
  void ActiveAttackUI(bool _state);

 private:
  engine::Routine UpdateRagdollDistance(int team);
  engine::Routine ShowGameOverBoard();
  void SetAvatar(std::string_view name, const engine::SpritePtr& sprite);
  engine::SpritePtr playerAvatar_, enemyAvatar_;
  engine::RoutineId distanceRoutines_[2] = {};
};

}  // namespace TopLane::AAtrox
