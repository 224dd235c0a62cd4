#pragma once
// The game as every component of the sandbox, the humans, the weapons, the world and the characters
// reaches it: the catalogue, templates, sounds and effects by id, the pause and slow-motion state, the
// sandbox manager's registry and queries, the HUD's mini action bar, toasts, the event hub, sprites, and
// the popups and views. One context per scene, a scene service that the game's start makes and fills
// from the hub's managers (app/game_start.h; tests start the game the same way). Components reach it
// with `game()` (items, humans and limbs) or `GameContext::of(node)` and never ask whether it is there:
// a scene without one is not a game, and asking it is a fault.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/config/enums.h"
#include "framework/config/resource_config.h"
#include "sandbox/gameplay/registry.h"

namespace engine {
class Node;
class Rigidbody;
class Scene;
class Template;
class Templates;
}  // namespace engine

namespace PyxenFramework {
class AdsMgr;
class AudioMgr;
class GameDataMgr;
class GameEvents;
class GeneralVariables;
class PopupMgr;
class PrefabsMgr;
class SceneMgr;
class SpriteMgr;
}  // namespace PyxenFramework

namespace Bramwick {

class IBaseActionObject;
class IGameplayHud;
class IGeneralObject;

/// The sandbox manager as spawned objects use it (the sandbox manager implements it).
class IGameplayQueries {
 public:
  virtual ~IGameplayQueries() = default;
  /// The nearest registered living object within `radius` of `centre`, skipping `excluded`, the dead ones
  /// when `isLiving` and, when `isFront`, those behind the way `centre` faces; null when none.
  virtual engine::Node* FindNearestLiveObject(const engine::Node& centre, float radius,
                                              const engine::Node* excluded, bool isLiving, bool isFront) = 0;
  /// The nearest registered human within `radius` of `centre` that lives, or when none lives the nearest
  /// corpse; null when there is neither. Creatures and other living things are not humans.
  virtual engine::Node* FindNearestHuman(const engine::Node& /*centre*/, float /*radius*/) { return nullptr; }
  virtual void DisableCamFollow() = 0;
  /// The nearest living object within `radius` of `centre` of another team than `originTeam` (of any
  /// team when it is None), skipping `excluded` and, when `isLiving`, the dead ones; null when none.
  virtual engine::Node* FindNearestLiveObject(const engine::Node& /*centre*/, float /*radius*/,
                                              const engine::Node* /*excluded*/,
                                              PyxenFramework::TeamLivingType /*originTeam*/,
                                              bool /*isLiving*/) {
    return nullptr;
  }
  /// A registered object, or a direct child of one, by the name a map file saved it under.
  virtual engine::Node* GetObjectInMap(const std::string& /*objName*/) { return nullptr; }
  /// The player's finger lets go of whatever it holds.
  virtual void ForceDropObject() {}
  /// The body the player's finger holds, or null.
  virtual engine::Rigidbody* HeldBody() { return nullptr; }
  /// Takes an object out of the registry (what is saved, undone and cleared with the map).
  virtual void RemoveObjectToList(engine::Node& /*object*/) {}
  /// Puts an object that is no catalogue item in the registry (the pieces a broken object leaves).
  virtual void AddObjectToList(engine::Node& /*object*/) {}
  /// Puts an object in the registry under an id that a map file makes it again from: an item, or a
  /// template by name (the casing parts a cluster bomb leaves).
  virtual void AddObjectToList(engine::Node& /*object*/, RegistryId /*id*/) {}
  /// Whether the registry holds the object: it belongs to the map.
  virtual bool HasObject(engine::Node& /*object*/) { return false; }
  /// The object the player has selected, or null.
  virtual engine::Node* GetObjectSelected() { return nullptr; }
};

/// The HUD's bar of quick actions for the object a finger holds (the gameplay screen implements it).
class IMiniActionBar {
 public:
  virtual ~IMiniActionBar() = default;
  virtual void ShowMenuMiniAction(PyxenFramework::CategoryItemType category, IBaseActionObject& actions,
                                  IGeneralObject& object) = 0;
  virtual void HideMenuMiniAction() = 0;
};

class GameContext {
 public:
  /// The hub's managers the context stands on; the game's start hands them over once the hub made them.
  struct Managers {
    const PyxenFramework::GameDataMgr* catalogue = nullptr;
    PyxenFramework::PrefabsMgr* prefabs = nullptr;
    PyxenFramework::AudioMgr* sounds = nullptr;
    PyxenFramework::SpriteMgr* sprites = nullptr;
    PyxenFramework::GameEvents* events = nullptr;
    const PyxenFramework::GeneralVariables* flags = nullptr;
    PyxenFramework::PopupMgr* popups = nullptr;
    PyxenFramework::SceneMgr* views = nullptr;
    PyxenFramework::AdsMgr* ads = nullptr;
  };

  explicit GameContext(engine::Scene& scene);
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  /// The context of the scene the node or component is in; a fault when the game was never started there.
  static GameContext& of(engine::Scene& scene);
  static GameContext& of(const engine::Node& node);

  // ---- the game's start fills these; the sandbox manager and the HUD put themselves in when made
  void Wire(const Managers& managers);
  void SetGameplay(IGameplayQueries* gameplay);
  /// Takes the sandbox manager out again, unless another has put itself in since.
  void UnsetGameplay(const IGameplayQueries* gameplay);
  void SetMiniActionBar(IMiniActionBar* bar);
  /// The HUD: its mini action bar and its menus.
  void SetHud(IGameplayHud* hud);
  /// Where toasts go: the general popup canvas, unless a test listens for them itself.
  std::function<void(std::string_view)> showToast;

  // ---- the catalogue and templates
  const PyxenFramework::GameDataMgr& catalogue() const;
  /// A template by PrefabName, MapName or ObjectID, loaded on first use; null when its file is missing.
  const engine::Template* GetPrefab(PyxenFramework::EnumKey key);
  /// A template by resource path, loaded on first use.
  const engine::Template& GetPrefab(std::string_view path);
  engine::Templates& templates() const;

  // ---- sounds and effects, the one way to play or spawn one by id
  /// A sound of the game's table: with `ignoreDuplicate` its own object plays it again from the start,
  /// otherwise one more voice joins those playing.
  void PlaySound(PyxenFramework::SoundID sound, bool ignoreDuplicate = false);
  /// A clip by path through the nearest sound source at or above the node; silent when the node's
  /// template carries none.
  void PlaySound(engine::Node& node, const char* clipPath);
  /// A non-catalogue template from the pool at a world pose; null when its file is missing.
  engine::Node* SpawnEffect(PyxenFramework::PrefabName name, engine::Vec2 at, float rotation = 0);
  /// A template from the pool at a world pose.
  engine::Node& SpawnEffect(const engine::Template& effect, engine::Vec2 at, float rotation = 0);

  // ---- the run's state
  bool IsPauseGame() const;
  bool IsSlowMotion() const;

  // ---- the sandbox manager: its registry and queries. It is made with the main scene and registers
  // itself when it is created, so in a started game it is always there.
  IGameplayQueries& gameplay() const;

  // ---- the screens
  /// The HUD's bar for the held object; nothing shows before the HUD has been made.
  void ShowMenuMiniAction(PyxenFramework::CategoryItemType category, IBaseActionObject& actions,
                          IGeneralObject& object);
  void HideMenuMiniAction();
  /// The HUD's action menu, and every menu and control of it, close; nothing before the HUD is made.
  void HideMenuAction();
  void HideAllMenuControll();
  /// A short message on the general popup canvas.
  void ShowToast(std::string_view text) const;
  /// An interstitial advert for the general placement, when the ads allow one now.
  void ShowInterstitial() const;
  PyxenFramework::PopupMgr& popups() const;
  PyxenFramework::SceneMgr& views() const;

  // ---- the rest of the hub
  PyxenFramework::GameEvents& events() const;
  PyxenFramework::SpriteMgr& sprites() const;
  engine::Scene& scene() const { return scene_; }

 private:
  template <class T>
  static T& need(T* part, const char* what);

  engine::Scene& scene_;
  Managers managers_;
  engine::Ref<IGameplayQueries> gameplay_;
  engine::Ref<IMiniActionBar> miniActionBar_;
  engine::Ref<IGameplayHud> hud_;
};

}  // namespace Bramwick
