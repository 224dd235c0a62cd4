#pragma once
// The spine of the artillery match: the lobby where the player picks a fighter and four bombs, the match
// manager that loads a map and the two fighters and hands the turn back and forth, the sound player and
// the pause popup. The player's fighter stands on the left, the computer's on the right; the player
// always throws first.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "framework/views/base_ui.h"

namespace TopLane::AAtrox {

class RagdollControlerTavrik;

class TavrikGameManager : public engine::Component {
  TB_COMPONENT(TavrikGameManager, engine::Component)
 public:
  static inline engine::Ref<TavrikGameManager> instance;
  /// The whole match runs at this time scale, and its timers count in units of it.
  static inline float timeScaleInTavrik = 0.7f;
  static inline bool gameOver = false;
  static constexpr engine::Vec2 kPlayerStart{-5, -3};
  static constexpr engine::Vec2 kEnemyStart{5, -3};
  /// How far beyond the map's ground a bomb may go before it counts as gone.
  static constexpr float kMapMargin = 1.5f;

  int turn = 1;
  std::vector<std::string> allRagdoll;
  std::string ragdollSelect;
  engine::Ref<engine::Node> playerHolderWeapon, enemyHolderWeapon, attackPos;
  engine::Ref<RagdollControlerTavrik> playerControl, enemyControl;
  engine::SpritePtr playerAvatar, enemyAvatar;
  int lastMapIndex = -1;
  std::vector<std::string> map;
  engine::Ref<engine::Node> mapHolder;
  bool readyForAttack = true;
  float remainTimeChangerTurn = 0;
  TB_FIELDS(allRagdoll, map)

  void OnCreate() override;

  void ReloadGame();
  void LoadMap();
  void LoadRagdoll();
  void EndTurn();
  void ChangerTurn();
  void ThrowBullet(engine::Vec2 _direction);
  void GameOver(int _teamWin);
  void OnSubsequentContactsWeapon();
  int GetTurn() const { return turn; }
  int GetCurrenTarget() const { return turn == 1 ? 2 : 1; }
  /// The game-over panel's restart: the lobby again, with its choices.
  void Restart();
  /// The live map's ground, in world units.
  engine::Rect MapBounds() const { return mapBounds_; }
  /// Beyond the map's ground by more than the margin: nothing there will ever touch anything.
  bool IsOutsideMap(engine::Vec2 p) const;

 private:
  engine::Routine CountDownChangeTurn();
  engine::Rect mapBounds_{-20, -20, 40, 40};
};

class ChoiceItemManager : public engine::Component {
  TB_COMPONENT(ChoiceItemManager, engine::Component)
 public:
  static inline engine::Ref<ChoiceItemManager> instance;
  static constexpr int itemSllInGame = 4;

  std::vector<engine::Ref<engine::Node>> ragdollActive;
  std::vector<engine::Ref<engine::Node>> weaponActive;
  std::vector<int> weaponsSlected;
  engine::Ref<engine::Node> ragdollPanel, weaponPanel, ragdollActiveArea, weaponActiveArea;
  /// The templates of a fighter's and a bomb's button; the scene places the first of each.
  std::string ragdollButton, weaponButton;
  TB_FIELDS(ragdollButton, weaponButton)

  void OnCreate() override;
  void OnStart() override;

  void OnButtonSelectRagdoll(int index, const std::string& ragdoll);
  void OnButtonSelectWeapon(int index);
  void OnButtonPlayGame();
  void OnButtonHome();
  void ShowTab(bool ragdolls);
  /// The sprite on a fighter template's root: its avatar and its lobby icon.
  static engine::SpritePtr FighterIcon(engine::Scene& scene, const std::string& fighter);

 private:
  const std::string& buttonTemplate(std::string_view list) const {
    return list == "ragdollSelect" ? ragdollButton : weaponButton;
  }
};

class TavrikAudio : public engine::Component {
  TB_COMPONENT(TavrikAudio, engine::Component)
 public:
  static inline engine::Ref<TavrikAudio> instance;
  std::string Grenade, Landmine, Timebomb, Ebomb, Cluster, MiniCluster, RobotBomb, PetrolGas;
  engine::Ref<engine::AudioSource> audioSource;
  TB_FIELDS(Grenade, Landmine, Timebomb, Ebomb, Cluster, MiniCluster, RobotBomb, PetrolGas)

  void OnCreate() override;
  /// Puts the clip on the one source and plays it, cutting the sound that plays.
  void PlayerAudio(const std::string& _clip);
  /// Plays one of the clips on the scene's player, when there is one.
  static void Play(std::string TavrikAudio::*clip);
};

/// The pause popup: stops the match while it shows; go on, or leave for the home view.
class PopupSetting : public PyxenFramework::BaseUI {
  TB_COMPONENT(PopupSetting, PyxenFramework::BaseUI)
 public:
  void OnEnable() override;

 protected:
  void SetUIEvents() override;
};

}  // namespace TopLane::AAtrox
