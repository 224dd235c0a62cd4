/*
 * Runs an artillery match from lobby to result. The lobby's choices go to the launcher's slots and
 * to ragdollSelect, then ReloadGame builds the map, the fighters and the HUD in that order, and a
 * camera preview leads into the player's turn. From there the match is a loop: ThrowBullet hands
 * the bomb to the launcher, EndTurn starts a countdown that later contacts can lengthen, and
 * ChangerTurn flips the turn until GameOver stops the loop. The managers find one another through
 * static instance references set in OnCreate, so the lobby waits for OnStart to use them. The
 * pause popup stops and resumes the match through the time scale.
 */
#include "minigames/artillery/tavrik_game_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template.h"
#include "engine/templates/templates.h"
#include "engine/ui/widgets/button.h"
#include "framework/utils/extensions.h"
#include "framework/utils/kelto_fuction.h"
#include "framework/views/find_descendant.h"
#include "minigames/artillery/artillery_hub.h"
#include "minigames/artillery/tavrik_bombs.h"
#include "minigames/artillery/tavrik_camera.h"
#include "minigames/artillery/tavrik_create_sprite.h"
#include "minigames/artillery/tavrik_fighter.h"
#include "minigames/artillery/tavrik_ui_manager.h"

namespace TopLane::AAtrox {

using engine::Vec2;
using PyxenFramework::findDescendant;
using PyxenFramework::TransformExtension;
using ZezUder::Vozavevurire::KeltoFuction;

// ---- the match

void TavrikGameManager::OnCreate() {
  // A second manager removes itself and returns before touching the shared reference or the time
  // scale, so the first one stays in charge.
  if (instance && instance.get() != this) {
    node().destroy();
    return;
  }
  instance = this;
  scene().time().timeScale = timeScaleInTavrik;
}

// Called for the first match and for each later one, so it resets before it builds. The turn must
// be 1 before LoadRagdoll, which picks attackPos by it, and the fighters must exist before the HUD
// asks for their avatars and the camera for their nodes.
void TavrikGameManager::ReloadGame() {
  turn = 1;
  readyForAttack = true;
  gameOver = false;
  // Drops a countdown or preview left from the last match; a leftover countdown would flip the
  // turn in the middle of the new one.
  scene().routines().stopAll(this);
  if (TavrikCamera* camera = TavrikCamera::instance.get()) camera->StopMove();
  // Nothing of the last match stays: bombs, placed mines, robots and fires go, and slot 0 is in hand.
  if (TavrikFireBulletManager* launcher = TavrikFireBulletManager::instance.get()) launcher->ResetBombs();
  LoadMap();
  LoadRagdoll();
  engine::logInfo("artillery: a match on {}, {} against {}", mapHolder ? mapHolder->name() : "no map",
                  playerControl->node().name(), enemyControl->node().name());
  TavrikUIManager* hud = TavrikUIManager::instance.get();
  if (hud) {
    hud->SetUIImage(playerAvatar, enemyAvatar);
    hud->SetStartUI();
    // Clears the marks of the last match and lights the first, to agree with slot 0, which the
    // start step puts in the player's hand.
    for (auto& mark : hud->itemActive) mark->setActive(false);
    if (!hud->itemActive.empty()) hud->itemActive.front()->setActive(true);
  }
  if (TavrikFireBulletManager* launcher = TavrikFireBulletManager::instance.get())
    launcher->PickEnemyBullet();
  TavrikCamera* camera = TavrikCamera::instance.get();
  // May run long after ReloadGame has returned, once the preview is through, so it looks the HUD
  // and the launcher up again and doesn't hold on to the local pointers.
  auto start = [this] {
    if (TavrikUIManager* hud = TavrikUIManager::instance.get()) hud->ShowUIInGame();
    if (TavrikFireBulletManager* launcher = TavrikFireBulletManager::instance.get())
      launcher->SetBulletPlayer(0);
  };
  // With no camera there is no preview to wait for, and the match begins at once.
  if (!camera) {
    start();
    return;
  }
  std::vector<engine::Ref<engine::Node>> preview{&enemyControl->node(), &playerControl->node()};
  scene().routines().start(this, camera->PreviewInStartAuto(std::move(preview), start));
}

// Replaces the live map and measures its ground. With no maps listed, or with no built ground in
// the new map, mapBounds_ keeps its former value, at first the 40 by 40 square about the origin.
void TavrikGameManager::LoadMap() {
  if (mapHolder) mapHolder->destroy();
  mapHolder.reset();
  if (map.empty()) return;
  int index = 0;
  if (map.size() > 1) {
    // Draws again until the map differs from the last one. With a single map this would never end,
    // hence the size check above; lastMapIndex starts at -1, so the first draw always passes.
    do {
      index = scene().random().rangeInt(0, static_cast<int>(map.size()));
    } while (index == lastMapIndex);
  }
  lastMapIndex = index;
  engine::Node& live = scene().require<engine::Templates>().instantiate(map[static_cast<size_t>(index)]);
  mapHolder = &live;
  bool any = false;
  for (TavrikCreateSprite* ground : live.getAllInChildren<TavrikCreateSprite>()) {
    if (!ground->Built()) continue;
    const engine::Rect b = ground->WorldBounds();
    if (!any) {
      mapBounds_ = b;
      any = true;
    } else {
      // Grows the rectangle to cover both pieces: ground from x -8 to 2 joined with ground from x
      // 0 to 9 gives -8 to 9. The first built piece sets the start, so the default square never
      // gets mixed in.
      mapBounds_ = engine::Rect::fromMinMax(
          {std::min(mapBounds_.x, b.x), std::min(mapBounds_.y, b.y)},
          {std::max(mapBounds_.max().x, b.max().x), std::max(mapBounds_.max().y, b.max().y)});
    }
  }
}

// The margin applies on all four sides. With ground ending at x = 20, a bomb at 21.5 still counts
// as inside and one at 21.6 is out.
bool TavrikGameManager::IsOutsideMap(Vec2 p) const {
  return p.x < mapBounds_.x - kMapMargin || p.x > mapBounds_.max().x + kMapMargin ||
         p.y < mapBounds_.y - kMapMargin || p.y > mapBounds_.max().y + kMapMargin;
}

// Needs at least one entry in allRagdoll, as the at() calls throw on an empty list. The enemy is
// drawn from the whole list, so it can be the same fighter as the player's. The holder nodes
// belong to the new fighters and must be taken again here, since the old ones went with their
// owners.
void TavrikGameManager::LoadRagdoll() {
  if (playerControl) playerControl->node().destroy();
  if (enemyControl) enemyControl->node().destroy();
  auto& templates = scene().require<engine::Templates>();
  const std::string& playerTemplate = ragdollSelect.empty() ? allRagdoll.at(0) : ragdollSelect;
  engine::Node& player = templates.instantiate(playerTemplate, nullptr, kPlayerStart, 0);
  playerControl = &player.require<RagdollControlerTavrik>();
  playerControl->teamIndex = 1;
  playerAvatar = playerControl->Avatar();
  const size_t pick = static_cast<size_t>(scene().random().rangeInt(0, static_cast<int>(allRagdoll.size())));
  engine::Node& enemy = templates.instantiate(allRagdoll.at(pick), nullptr, kEnemyStart, 0);
  enemyControl = &enemy.require<RagdollControlerTavrik>();
  enemyControl->teamIndex = 2;
  enemyAvatar = enemyControl->Avatar();
  // After its body parts were made: the hinges are mirrored with it.
  enemyControl->FaceLeft();
  playerHolderWeapon = playerControl->pointHoldWeapon;
  enemyHolderWeapon = enemyControl->pointHoldWeapon;
  attackPos = turn == 1 ? playerHolderWeapon : enemyHolderWeapon;
}

// Sets the countdown to 0.7 * 2 = 1.4 and starts it; the turn passes when it runs out.
void TavrikGameManager::EndTurn() {
  remainTimeChangerTurn = timeScaleInTavrik * 2;
  scene().routines().start(this, CountDownChangeTurn());
}

// Reads the remaining time afresh each frame instead of sleeping for a fixed span, which is what
// lets OnSubsequentContactsWeapon prolong a wait already under way.
engine::Routine TavrikGameManager::CountDownChangeTurn() {
  for (;;) {
    remainTimeChangerTurn -= scene().time().deltaTime;
    if (remainTimeChangerTurn <= 0) break;
    co_await engine::NextFrame();
  }
  ChangerTurn();
}

// A bomb that keeps touching things holds the turn back. Each contact adds 0.7 * 1.5 = 1.05, and a
// sum above 2 falls back to 1.4: with 0.5 left the wait becomes 1.55, with 1.2 left the sum of
// 2.25 becomes 1.4. The wait therefore never grows past 2 through contacts.
void TavrikGameManager::OnSubsequentContactsWeapon() {
  remainTimeChangerTurn += timeScaleInTavrik * 1.5f;
  if (remainTimeChangerTurn > 2) remainTimeChangerTurn = timeScaleInTavrik * 2;
}

// Flips the turn and moves attackPos with it; the two must change together, because ThrowBullet
// launches from attackPos while the target is worked out from turn. A finished match ignores the
// call.
void TavrikGameManager::ChangerTurn() {
  if (gameOver) return;
  readyForAttack = true;
  TavrikCamera* camera = TavrikCamera::instance.get();
  TavrikUIManager* hud = TavrikUIManager::instance.get();
  if (turn == 2) {
    attackPos = playerHolderWeapon;
    turn = 1;
    if (camera && playerControl) {
      camera->FollowToThis(&playerControl->node());
      // The player's controls and zoom come back in the callback handed to the camera, not at
      // once. It looks the instances up again because it runs later.
      camera->ClampToThis(&playerControl->node(), [] {
        if (TavrikUIManager* hud = TavrikUIManager::instance.get()) hud->ActiveAttackUI(true);
        if (TavrikCamera* camera = TavrikCamera::instance.get()) camera->zoomable = true;
      });
    }
    if (hud) {
      hud->ActivePlayerItem(true);
      hud->ActiveEnemyItem(false);
    }
    if (playerControl) playerControl->ShowWeapon(nullptr, 0);
  } else {
    attackPos = enemyHolderWeapon;
    turn = 2;
    if (camera && enemyControl) {
      // The computer's move starts from the camera's callback. Its routine is registered to the
      // enemy fighter, not to the match manager, so stopAll(this) on the manager doesn't address
      // it.
      camera->ClampToThis(&enemyControl->node(), [] {
        TavrikGameManager* match = TavrikGameManager::instance.get();
        if (match && match->enemyControl)
          match->scene().routines().start(match->enemyControl.get(), match->enemyControl->EnemyAttackAuto());
      });
    }
    if (hud) {
      hud->ActivePlayerItem(false);
      hud->ActiveEnemyItem(true);
    }
    if (enemyControl) enemyControl->ShowWeapon(nullptr, 0);
    if (camera) camera->zoomable = false;
  }
}

// Throws for whichever side has the turn, but the throwing animation and the emptied hand are
// handled here for the player alone. Nothing happens while readyForAttack is false or when there
// is no launcher or holder.
void TavrikGameManager::ThrowBullet(Vec2 _direction) {
  if (!readyForAttack) return;
  TavrikFireBulletManager* launcher = TavrikFireBulletManager::instance.get();
  if (!launcher || !attackPos) return;
  launcher->ThrowBomb(attackPos->position(), _direction, false);
  if (turn == 1 && playerControl) {
    playerControl->ThrowAnimation();
    playerControl->HideWeapon();
  }
}

// Raises the flag before stopping the routines: the pending countdown ends here, and a ChangerTurn
// call that still arrives returns early. The flag is static and stays up until the next
// ReloadGame.
void TavrikGameManager::GameOver(int _teamWin) {
  gameOver = true;
  engine::logInfo("artillery: the {} wins", _teamWin == 1 ? "player" : "computer");
  scene().routines().stopAll(this);
  if (TavrikCamera* camera = TavrikCamera::instance.get()) camera->StopMove();
  if (TavrikUIManager* hud = TavrikUIManager::instance.get()) hud->ShowGameOver(_teamWin);
}

void TavrikGameManager::Restart() {
  if (ChoiceItemManager* lobby = ChoiceItemManager::instance.get()) lobby->node().setActive(true);
  if (TavrikUIManager* hud = TavrikUIManager::instance.get()) hud->gameOverPanel->setActive(false);
  ArtilleryHub::RequestInterstitial(scene());
}

// ---- the lobby

void ChoiceItemManager::OnCreate() {
  if (instance && instance.get() != this) {
    node().destroy();
    return;
  }
  instance = this;
}

// Fills both lists, sets the default choices and wires the buttons. The match and launcher
// instances are dereferenced unchecked, so both must have been set before this runs.
void ChoiceItemManager::OnStart() {
  TavrikGameManager& match = *TavrikGameManager::instance;
  TavrikFireBulletManager& launcher = *TavrikFireBulletManager::instance;
  auto& templates = scene().require<engine::Templates>();
  // Builds one button per entry. The scene must place exactly one button in the list and count
  // must be at least 1: for three fighters, two more are made, then all three are named, unmarked
  // and bound. A surplus child would get an index beyond the data, and the at() calls in the
  // binders would throw.
  auto fill = [&](std::string_view listName, size_t count, auto&& bind) {
    engine::Node& list = findDescendant(node(), listName);
    const std::string button = list.child(0).name();
    for (size_t i = 1; i < count; ++i) templates.instantiate(buttonTemplate(listName), &list);
    std::vector<engine::Ref<engine::Node>> markers;
    for (size_t i = 0; i < list.childCount(); ++i) {
      engine::Node& item = list.child(i);
      item.setName(button + std::to_string(i));  // "fighter0", "bomb3": each its own name for scripts
      engine::Node& marker = findDescendant(item, "itemActive");
      marker.setActive(false);
      markers.emplace_back(&marker);
      bind(item, static_cast<int>(i), findDescendant(item, "Icon").require<engine::UiImage>());
    }
    return markers;
  };
  ragdollActive =
      fill("ragdollSelect", match.allRagdoll.size(), [&](engine::Node& item, int i, engine::UiImage& icon) {
        const std::string fighter = match.allRagdoll.at(static_cast<size_t>(i));
        item.require<engine::Button>().onClick.subscribe(
            this, [this, i, fighter] { OnButtonSelectRagdoll(i, fighter); });
        icon.setSprite(FighterIcon(scene(), fighter));
      });
  ragdollActive.front()->setActive(true);
  match.ragdollSelect = match.allRagdoll.front();
  weaponActive =
      fill("weaponSelect", launcher.bombIcon.size(), [&](engine::Node& item, int i, engine::UiImage& icon) {
        item.require<engine::Button>().onClick.subscribe(this, [this, i] { OnButtonSelectWeapon(i); });
        icon.setSprite(launcher.bombIcon.at(static_cast<size_t>(i)));
      });
  // The default loadout is bombs 0 to 3, so the launcher must offer at least four icons.
  weaponsSlected.clear();
  for (int i = 0; i < itemSllInGame; ++i) {
    weaponsSlected.push_back(i);
    weaponActive.at(static_cast<size_t>(i))->setActive(true);
  }
  findDescendant(node(), "playGameButton").require<engine::Button>().onClick.subscribe(this, [this] {
    OnButtonPlayGame();
  });
  findDescendant(node(), "homeButton").require<engine::Button>().onClick.subscribe(this, [this] {
    OnButtonHome();
  });
  // Stops with the node's path and the missing name, which is easier to trace than a null
  // reference used later.
  auto named = [this](std::string_view name) -> engine::Node& {
    engine::Node* n = KeltoFuction::FindFirstChildWithName(node(), name);
    if (!n) engine::fault("{} has no '{}'", node().path(), name);
    return *n;
  };
  ragdollPanel = &named("ragdollPanel");
  weaponPanel = &named("weaponPanel");
  ragdollActiveArea = &named("ragdollActiveArea");
  weaponActiveArea = &named("weaponActiveArea");
  named("selectRagdollBt").require<engine::Button>().onClick.subscribe(this, [this] { ShowTab(true); });
  named("selectWeaponBt").require<engine::Button>().onClick.subscribe(this, [this] { ShowTab(false); });
}

// Reads the sprite name straight from the template's data, so listing the fighters creates none of
// them. Null when the root has no sprite renderer or no text value in its sprite field.
engine::SpritePtr ChoiceItemManager::FighterIcon(engine::Scene& scene, const std::string& fighter) {
  const engine::Template& t = scene.require<engine::Templates>().load(fighter);
  for (const engine::TemplateComponent& c : t.root().components) {
    if (!c.type || c.type->name != engine::SpriteRenderer::kTypeName) continue;
    for (const engine::TemplateValue& v : c.values)
      if (v.field && v.field->name == "sprite" && v.value.is_string())
        return engine::Sprites::load(v.value.get<std::string>());
  }
  return nullptr;
}

void ChoiceItemManager::ShowTab(bool ragdolls) {
  ragdollPanel->setActive(ragdolls);
  ragdollActiveArea->setActive(ragdolls);
  weaponPanel->setActive(!ragdolls);
  weaponActiveArea->setActive(!ragdolls);
}

void ChoiceItemManager::OnButtonSelectRagdoll(int index, const std::string& ragdoll) {
  for (auto& mark : ragdollActive) mark->setActive(false);
  ragdollActive.at(static_cast<size_t>(index))->setActive(true);
  TavrikGameManager::instance->ragdollSelect = ragdoll;
}

// The choice works as a queue of fixed length: a new bomb pushes out the one chosen longest ago.
// From 0, 1, 2, 3, picking 5 gives 1, 2, 3, 5. Picking a bomb already chosen changes nothing, not
// even its place.
void ChoiceItemManager::OnButtonSelectWeapon(int index) {
  if (std::find(weaponsSlected.begin(), weaponsSlected.end(), index) != weaponsSlected.end()) return;
  weaponActive.at(static_cast<size_t>(weaponsSlected.front()))->setActive(false);
  weaponsSlected.erase(weaponsSlected.begin());
  weaponsSlected.push_back(index);
  weaponActive.at(static_cast<size_t>(index))->setActive(true);
}

// The slots go to the launcher before ReloadGame, which puts slot 0 in the player's hand.
void ChoiceItemManager::OnButtonPlayGame() {
  node().setActive(false);
  TavrikFireBulletManager::instance->playerSlot = weaponsSlected;
  TavrikGameManager::instance->ReloadGame();
}

void ChoiceItemManager::OnButtonHome() { ArtilleryHub::LeaveToMainScene(scene()); }

// ---- sound

void TavrikAudio::OnCreate() {
  instance = this;
  audioSource = &node().add<engine::AudioSource>();
}

void TavrikAudio::PlayerAudio(const std::string& _clip) {
  if (_clip.empty() || !audioSource) return;
  audioSource->clip = _clip;
  audioSource->play();
}

// Takes a pointer to one of the clip fields, so callers name the sound without needing the player;
// with no player in the scene the call does nothing.
void TavrikAudio::Play(std::string TavrikAudio::*clip) {
  if (TavrikAudio* audio = instance.get()) audio->PlayerAudio(audio->*clip);
}

// ---- pause

void PopupSetting::OnEnable() {
  BaseUI::OnEnable();
  ArtilleryHub::ChangeTimeScale(scene(), 0);
}

// Continuing brings back the match's own scale of 0.7, not 1. Quitting sets 1 before leaving, or
// the 0 from OnEnable would still be in force.
void PopupSetting::SetUIEvents() {
  BaseUI::SetUIEvents();
  findDescendant(node(), "bt_continue").require<engine::Button>().onClick.subscribe(this, [this] {
    ArtilleryHub::ChangeTimeScale(scene(), TavrikGameManager::timeScaleInTavrik);
    node().setActive(false);
  });
  findDescendant(node(), "bt_quit").require<engine::Button>().onClick.subscribe(this, [this] {
    ArtilleryHub::ChangeTimeScale(scene(), 1);
    ArtilleryHub::LeaveToMainScene(scene());
  });
}

}  // namespace TopLane::AAtrox
