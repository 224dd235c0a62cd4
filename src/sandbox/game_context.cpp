/*
 * Gives sandbox objects one place to reach the managers, the gameplay queries and the screens.
 * Wire stores the managers, while the gameplay object and the HUD are registered through their own
 * setters and may change later. Getters that must return a part go through need() and fault when
 * it is absent, so Wire and SetGameplay have to come before their use. Menu calls are optional
 * instead and do nothing while no HUD or bar is registered.
 */
#include "sandbox/game_context.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/ads/ads_mgr.h"
#include "framework/hub/general_variables.h"
#include "framework/managers/audio_mgr.h"
#include "framework/managers/prefabs_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/views/popup_mgr.h"
#include "sandbox/gameplay/gameplay_hud.h"

namespace Bramwick {

using PyxenFramework::CategoryItemType;

GameContext::GameContext(engine::Scene& scene) : scene_(scene) {}

// The context is found through the scene, so the scene must already hold one.
GameContext& GameContext::of(engine::Scene& scene) { return scene.require<GameContext>(); }

GameContext& GameContext::of(const engine::Node& node) { return of(node.scene()); }

template <class T>
T& GameContext::need(T* part, const char* what) {
  // Turns a null part into a fault that names it, so callers can use the returned reference
  // without a check.
  if (!part) engine::fault("the game is not started: there is no {}", what);
  return *part;
}

// ---- wiring

void GameContext::Wire(const Managers& managers) {
  managers_ = managers;
  // A toast handler set before this call is kept; the popup version is only the default, and
  // without a popup manager none is installed.
  if (!showToast && managers.popups)
    showToast = [popups = managers.popups](std::string_view text) {
      popups->ShowPopupText(std::string(text), PyxenFramework::CanvasType::CanvasPopupGeneral);
    };
}

void GameContext::SetGameplay(IGameplayQueries* gameplay) { gameplay_ = gameplay; }

void GameContext::UnsetGameplay(const IGameplayQueries* gameplay) {
  // Clears only if the caller is still the registered one. When a new manager registers before the
  // old one signs off, the new one stays.
  if (gameplay_.get() == gameplay) gameplay_ = nullptr;
}

void GameContext::SetMiniActionBar(IMiniActionBar* bar) { miniActionBar_ = bar; }

void GameContext::SetHud(IGameplayHud* hud) {
  hud_ = hud;
  // The HUD doubles as the mini action bar and replaces one set earlier. A separate bar must
  // therefore be set after the HUD, and a null HUD clears both.
  miniActionBar_ = hud;
}

// ---- the catalogue and templates

const PyxenFramework::GameDataMgr& GameContext::catalogue() const {
  return need(managers_.catalogue, "catalogue");
}

const engine::Template* GameContext::GetPrefab(PyxenFramework::EnumKey key) {
  return need(managers_.prefabs, "template registry").GetPrefab(key);
}

// Loads by path from the scene's own template store, so unlike the lookup by key it does not
// depend on Wire.
const engine::Template& GameContext::GetPrefab(std::string_view path) { return templates().load(path); }

engine::Templates& GameContext::templates() const { return scene_.require<engine::Templates>(); }

// ---- sounds and effects

void GameContext::PlaySound(PyxenFramework::SoundID sound, bool ignoreDuplicate) {
  need(managers_.sounds, "sound table").PlaySound(sound, ignoreDuplicate);
}

void GameContext::PlaySound(engine::Node& node, const char* clipPath) {
  // Without an audio source found from the node through its parents, the sound is silently
  // skipped.
  if (auto* source = node.getInParent<engine::AudioSource>()) source->playOneShot(clipPath);
}

engine::Node* GameContext::SpawnEffect(PyxenFramework::PrefabName name, engine::Vec2 at, float rotation) {
  const engine::Template* effect = GetPrefab(name);
  // An effect with no registered template yields null, so callers must check the result; the
  // overload taking a template returns a reference.
  if (!effect) return nullptr;
  return &SpawnEffect(*effect, at, rotation);
}

engine::Node& GameContext::SpawnEffect(const engine::Template& effect, engine::Vec2 at, float rotation) {
  // Effects are spawned through the shared pool rather than built directly from the template.
  return PyxenFramework::SimplePool::Spawn(effect, at, rotation);
}

// ---- the run's state

bool GameContext::IsPauseGame() const { return need(managers_.flags, "run's flags").isPauseGame; }

bool GameContext::IsSlowMotion() const { return need(managers_.flags, "run's flags").isSlowMotion; }

// ---- the sandbox manager

IGameplayQueries& GameContext::gameplay() const { return need(gameplay_.get(), "sandbox manager"); }

// ---- the screens

void GameContext::ShowMenuMiniAction(CategoryItemType category, IBaseActionObject& actions,
                                     IGeneralObject& object) {
  // With no bar registered nothing is shown and nothing faults, so an item can be held without a
  // HUD.
  if (IMiniActionBar* bar = miniActionBar_.get()) bar->ShowMenuMiniAction(category, actions, object);
}

void GameContext::HideMenuMiniAction() {
  if (IMiniActionBar* bar = miniActionBar_.get()) bar->HideMenuMiniAction();
}

void GameContext::HideMenuAction() {
  // Goes to the HUD alone; a bar set through SetMiniActionBar is not told.
  if (IGameplayHud* hud = hud_.get()) hud->HideMenuAction();
}

void GameContext::HideAllMenuControll() {
  if (IGameplayHud* hud = hud_.get()) hud->HideAllMenuControll();
}

void GameContext::ShowInterstitial() const {
  need(managers_.ads, "ad manager")
      .ShowAds(PyxenFramework::AdsNetwork::Applovin, PyxenFramework::AdsType::Interstitial,
               PyxenFramework::AdditionAdsType::General);
}

void GameContext::ShowToast(std::string_view text) const {
  // Faults when neither Wire nor the owner has supplied a handler, and puts the text that was lost
  // into the message.
  if (!showToast) engine::fault("the game is not started: there is nowhere to show \"{}\"", text);
  showToast(text);
}

PyxenFramework::PopupMgr& GameContext::popups() const { return need(managers_.popups, "popup manager"); }

PyxenFramework::SceneMgr& GameContext::views() const { return need(managers_.views, "view manager"); }

// ---- the rest of the hub

PyxenFramework::GameEvents& GameContext::events() const { return need(managers_.events, "event hub"); }

PyxenFramework::SpriteMgr& GameContext::sprites() const { return need(managers_.sprites, "sprite table"); }

}  // namespace Bramwick
