/*
 * Runs the HUD of an artillery match. OnCreate finds the widgets by name below this node and wires
 * the buttons, and SetStartUI then puts them in their state for a new match. While the stick is
 * held, OnUpdate turns its pull into aiming dots, an angle and a force, and keeps the pull for
 * OnFireButton to throw with. Two routines, one a fighter, place the distance markers until
 * ShowGameOver stops them. The match, launcher and camera are looked up through their instance at
 * each use and skipped when absent.
 */
#include "minigames/artillery/tavrik_ui_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "framework/views/find_descendant.h"
#include "minigames/artillery/tavrik_bombs.h"
#include "minigames/artillery/tavrik_camera.h"
#include "minigames/artillery/tavrik_fighter.h"
#include "minigames/artillery/tavrik_game_manager.h"

namespace TopLane::AAtrox {

using engine::Vec2;
using PyxenFramework::findDescendant;

namespace {

engine::Button& ButtonOf(engine::Node& root, std::string_view name) {
  return findDescendant(root, name).require<engine::Button>();
}

}  // namespace

void TavrikUIManager::OnCreate() {
  // A second HUD destroys its own node and leaves before any wiring, so the first one stays the
  // instance and its buttons keep their handlers.
  if (instance && instance.get() != this) {
    node().destroy();
    return;
  }
  instance = this;
  engine::Node& root = node();
  attackJoystick = &findDescendant(root, "attackJoystick").require<Bramwick::VirtualJoystick>();
  ButtonOf(root, "fireButton").onClick.subscribe(this, [this] { OnFireButton(); });
  playerDistanceImage = &findDescendant(root, "playerDistanceImage").require<engine::UiImage>();
  enemyDistanceImage = &findDescendant(root, "enemyDistanceImage").require<engine::UiImage>();
  // The markers stay hidden until StartUpdateRagdollDistance starts the routines that place them.
  playerDistanceImage->node().setActive(false);
  enemyDistanceImage->node().setActive(false);
  playerDistanceText = &findDescendant(root, "playerDistanceText").require<engine::UiText>();
  enemyDistanceText = &findDescendant(root, "enemyDistanceText").require<engine::UiText>();
  playerHeathBar = &findDescendant(root, "playerHeathBar").require<engine::UiImage>();
  enemyHeathBar = &findDescendant(root, "enemyHeathBar").require<engine::UiImage>();
  playerItem = &findDescendant(root, "playerItem");
  // The child order is the slot number: the same index picks the icon in SetPlayerItem, the bullet
  // in SetBulletPlayer and the mark in itemActive, so the slots must not be reordered in one place
  // alone.
  for (size_t i = 0; i < playerItem->childCount(); ++i) {
    engine::Node& slot = playerItem->child(i);
    engine::Node& active = findDescendant(slot, "itemActive");
    active.setActive(false);
    itemActive.emplace_back(&active);
    // The handler captures a copy of the index, since the loop variable is gone by the time of a
    // click.
    const int index = static_cast<int>(i);
    slot.require<engine::Button>().onClick.subscribe(this, [this, index] { OnButtonSelectItem(index); });
  }
  enemyItem = &findDescendant(root, "enemyItem");
  attackUI = &findDescendant(root, "attackUI");
  gameOverPanel = &findDescendant(root, "gameOverPanel");
  gameOverBoard = &findDescendant(root, "gameOverBoard");
  winAvatar = &findDescendant(root, "winAvatar").require<engine::UiImage>();
  winTMP = &findDescendant(root, "winTMP").require<engine::UiText>();
  uiInGame = &findDescendant(root, "uiInGame");
  ButtonOf(root, "restartButton").onClick.subscribe(this, [] {
    if (TavrikGameManager* match = TavrikGameManager::instance.get()) match->Restart();
  });
  ButtonOf(root, "pauseButton").onClick.subscribe(this, [this] { OnButtonPauseGame(); });
  settingPanel = &findDescendant(root, "settingPanel");
}

void TavrikUIManager::OnUpdate() {
  // The stick is read only while it shows: a finger still on it when the fire button hides it aims no more.
  const Vec2 d =
      attackJoystick && attackJoystick->node().activeInHierarchy() ? attackJoystick->PointPosition : Vec2{};
  // The limit is on the squared length, so a pull shorter than 0.00001 counts as none.
  // joystickDirection is left as it was, which lets the fire button use the last aim after the
  // stick has gone back to zero.
  if (d.lengthSquared() < 1e-10f) {
    joystickStartChanger = false;
    return;
  }
  TavrikGameManager* match = TavrikGameManager::instance.get();
  if (!match || !match->playerControl) return;
  // The raw pull is stored; the shot flies the opposite way, hence the minus for the dots here and
  // in OnFireButton.
  joystickDirection = d;
  if (TavrikFireBulletManager* launcher = TavrikFireBulletManager::instance.get();
      launcher && match->attackPos)
    launcher->UpdateDots(match->attackPos->position(), -d);
  // Only a pull to the left and down aims, which is a shot to the right and up. The other
  // directions are clamped to zero on their axis.
  const Vec2 pull{std::clamp(d.x, -1.0f, 0.0f), std::clamp(d.y, -1.0f, 0.0f)};
  // A pull up and to the right clamps to zero length, which has no direction to normalize.
  if (pull.length() <= 0) {
    dir = 0;
  } else {
    const float cosine = std::clamp(engine::dot(pull.normalized(), Vec2{-1, 0}), -1.0f, 1.0f);
    // Degrees between the pull and straight left, from 0 to 90. A pull of (-0.5, -0.5) has cosine
    // 0.707 and gives 45. The 0.001 taken off first keeps a float result of 45.00001 from rounding
    // up to 46.
    dir = static_cast<int>(std::ceil(std::acos(cosine) * engine::kRadToDeg - 1e-3f));
  }
  // Rounded up in the same way: a pull of length 0.5 shows 50 %.
  const int force = static_cast<int>(std::ceil(d.length() * 100 - 1e-3f));
  match->playerControl->UpdateAttackInformation(std::to_string(force) + " %",
                                                std::to_string(dir) + " \u00b0");
  if (TavrikCamera* camera = TavrikCamera::instance.get()) camera->LerpCameraSize(d.lengthSquared());
  // Runs once a pull: the flag is set on its first frame and cleared when the stick reads zero.
  if (!joystickStartChanger) {
    joystickStartChanger = true;
    match->playerControl->ActiveAttackInformation(true);
    match->playerControl->LeanOver();
  }
}

void TavrikUIManager::SetAvatar(std::string_view name, const engine::SpritePtr& sprite) {
  findDescendant(node(), name).require<engine::UiImage>().setSprite(sprite);
}

void TavrikUIManager::SetUIImage(const engine::SpritePtr& _playerAvatar,
                                 const engine::SpritePtr& _enemyAvatar) {
  // Kept because ShowGameOver needs the winner's avatar later.
  playerAvatar_ = _playerAvatar;
  enemyAvatar_ = _enemyAvatar;
  SetAvatar("playerHeathBarAvatar", _playerAvatar);
  SetAvatar("playerDistanceAvatar", _playerAvatar);
  SetAvatar("enemyHeathBarAvatar", _enemyAvatar);
  SetAvatar("enemyDistanceAvatar", _enemyAvatar);
}

// The in-game part stays hidden here until ShowUIInGame. The launcher must exist by now, or
// SetPlayerItem leaves the old icons.
void TavrikUIManager::SetStartUI() {
  StartUpdateRagdollDistance();
  SetPlayerItem();
  playerHeathBar->setFillAmount(1);
  enemyHeathBar->setFillAmount(1);
  ActiveAttackUI(true);
  gameOverPanel->setActive(false);
  uiInGame->setActive(false);
  ActivePlayerItem(true);
  ActiveEnemyItem(false);
}

void TavrikUIManager::StartUpdateRagdollDistance() {
  // Stops every routine of this HUD, so no marker gets two, and a wait for the result board left
  // over from the last match ends too.
  scene().routines().stopAll(this);
  distanceRoutines_[0] = scene().routines().start(this, UpdateRagdollDistance(1));
  distanceRoutines_[1] = scene().routines().start(this, UpdateRagdollDistance(2));
}

engine::Routine TavrikUIManager::UpdateRagdollDistance(int team) {
  engine::UiImage& marker = team == 1 ? *playerDistanceImage : *enemyDistanceImage;
  engine::UiText& text = team == 1 ? *playerDistanceText : *enemyDistanceText;
  // Mirrors the marker's active state, so setActive is called only on a change. Both start as true
  // because the marker may have been hidden by OnCreate or ShowGameOver.
  bool shown = true;
  marker.node().setActive(true);
  for (;;) {
    // Fetched again each frame, since the fighters and the camera may change or go while the
    // routine waits. Without them the marker stays as it is.
    TavrikGameManager* match = TavrikGameManager::instance.get();
    TavrikCamera* camera = TavrikCamera::instance.get();
    RagdollControlerTavrik* fighter =
        match ? (team == 1 ? match->playerControl.get() : match->enemyControl.get()) : nullptr;
    if (fighter && camera && camera->mainCam) {
      const Vec2 cam = camera->mainCam->node().position();
      const Vec2 at = fighter->node().position();
      const float distance = (cam - at).length();
      if (distance < kMarkerDistance) {
        if (shown) marker.node().setActive(shown = false);
      } else {
        // A marker shows only while its fighter is on its own side of the camera, left for the
        // player and right for the enemy. With the camera at x 10 and the same height, a player at
        // x 2 shows "8 m", while one at x 18 is as far away but gets no marker.
        const bool ownSide = team == 1 ? at.x <= cam.x : at.x >= cam.x;
        if (!shown && ownSide) marker.node().setActive(shown = true);
        if (shown && !ownSide) marker.node().setActive(shown = false);
        text.setText(std::to_string(static_cast<int>(distance)) + " m");
      }
      // Only the height follows the fighter; x keeps its place in the layout. This runs for a
      // hidden marker too, so it reappears at the right height.
      const Vec2 screen = camera->mainCam->worldToScreenPoint(at);
      marker.node().setPosition({marker.node().position().x, screen.y});
    }
    co_await engine::NextFrame();
  }
}

void TavrikUIManager::SetPlayerItem() {
  TavrikFireBulletManager* launcher = TavrikFireBulletManager::instance.get();
  if (!launcher) return;
  for (size_t i = 0; i < playerItem->childCount(); ++i)
    findDescendant(playerItem->child(i), "Icon")
        .require<engine::UiImage>()
        .setSprite(launcher->GetPlayerBulletIcon(static_cast<int>(i)));
}

void TavrikUIManager::OnButtonSelectItem(int _index) {
  if (TavrikFireBulletManager* launcher = TavrikFireBulletManager::instance.get())
    launcher->SetBulletPlayer(_index);
  // All marks are cleared first, so one slot at most is lit. The index must be that of a slot, as
  // at() throws for any other.
  for (auto& mark : itemActive) mark->setActive(false);
  itemActive.at(static_cast<size_t>(_index))->setActive(true);
}

void TavrikUIManager::ActivePlayerItem(bool _state) { playerItem->setActive(_state); }
void TavrikUIManager::ActiveEnemyItem(bool _state) { enemyItem->setActive(_state); }
void TavrikUIManager::ShowUIInGame() { uiInGame->setActive(true); }
void TavrikUIManager::OnButtonPauseGame() { settingPanel->setActive(true); }
void TavrikUIManager::ActiveAttackUI(bool _state) { attackUI->setActive(_state); }
// A share of the bar, where 1 is full.
void TavrikUIManager::UpdatePlayerHeath(float _value) { playerHeathBar->setFillAmount(_value); }
void TavrikUIManager::UpdateEnemyHeath(float _value) { enemyHeathBar->setFillAmount(_value); }

// A _winIndex of 1 means the player won; any other value counts as the enemy's win.
void TavrikUIManager::ShowGameOver(int _winIndex) {
  // The result takes the screen: the match's controls under its cover could be seen but not pressed
  // (the pause among them), and the distance markers point at a match that is over. The next match's
  // SetStartUI and ShowUIInGame bring them back. A blast may kill a fighter through two of its parts,
  // so this can come twice; the board's wait of the first call goes on.
  for (engine::RoutineId id : distanceRoutines_) scene().routines().stop(id);
  uiInGame->setActive(false);
  // Hidden after the routines are stopped, as a running one could switch its marker on again in
  // the next frame.
  playerDistanceImage->node().setActive(false);
  enemyDistanceImage->node().setActive(false);
  gameOverPanel->setActive(true);
  winAvatar->setSprite(_winIndex == 1 ? playerAvatar_ : enemyAvatar_);
  // The avatar alone cannot tell two fighters of the same look apart.
  winTMP->setText(_winIndex == 1 ? "You win!" : "You lose!");
  scene().routines().start(this, ShowGameOverBoard());
}

// Holds the board back for 3 seconds. If a second call comes 1 second after the first, the board
// is hidden again, shown by the first wait at second 3, and the second wait changes nothing at
// second 4.
engine::Routine TavrikUIManager::ShowGameOverBoard() {
  gameOverBoard->setActive(false);
  co_await engine::Seconds(3);
  gameOverBoard->setActive(true);
}

void TavrikUIManager::OnFireButton() {
  // The last stored pull, reversed and limited to 0 to 1 on each axis: (-0.6, -0.8) throws along
  // (0.6, 0.8), and (0.5, -0.5) along (0, 0.5).
  const Vec2 direction{std::clamp(-joystickDirection.x, 0.0f, 1.0f),
                       std::clamp(-joystickDirection.y, 0.0f, 1.0f)};
  if (TavrikGameManager* match = TavrikGameManager::instance.get()) match->ThrowBullet(direction);
  if (TavrikCamera* camera = TavrikCamera::instance.get()) camera->ResetCameraSize();
  // With the stick hidden, OnUpdate stops drawing the dots, so HideDots is not undone in the next
  // frame.
  ActiveAttackUI(false);
  if (TavrikFireBulletManager* launcher = TavrikFireBulletManager::instance.get()) launcher->HideDots();
}

}  // namespace TopLane::AAtrox
