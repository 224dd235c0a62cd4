#pragma once
// The game's one event hub. Raisers raise; listeners subscribe with themselves as owner when they are
// created or enabled and unsubscribe when they are destroyed or disabled. The hub's own handlers of pause,
// resume and restart are subscribed first, so every other listener already sees the new pause flag and
// time scale.
#include <memory>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "framework/config/enums.h"

namespace Bramwick {
struct DataMobFile;
}

namespace PyxenFramework {

class GameMgr;

using OnEventNoPara = engine::Event<>;
using OnClickItem = engine::Event<ObjectID>;
using OnJoystickHold = engine::Event<engine::Vec2, float>;  // direction, distance
using OnEventFloatPara = engine::Event<float>;
using OnEventMobFile = engine::Event<const std::shared_ptr<Bramwick::DataMobFile>&>;
using OnEventUpdateMobFile = engine::Event<const std::shared_ptr<Bramwick::DataMobFile>&, int>;  // index
using OnUnlockItem = engine::Event<ObjectID>;

class GameEvents {
 public:
  /// Subscribes the default handlers: pause, then resume, then restart.
  explicit GameEvents(GameMgr& gameMgr);
  GameEvents(const GameEvents&) = delete;
  GameEvents& operator=(const GameEvents&) = delete;

  engine::Ref<GameMgr> gameMgr;

  OnEventNoPara onRestart{"GameEvents.onRestart"};
  OnEventNoPara onPauseGame{"GameEvents.onPauseGame"};
  OnEventNoPara onResumeGame{"GameEvents.onResumeGame"};
  OnEventNoPara onResetGame{"GameEvents.onResetGame"};
  OnEventNoPara onHideRangeAttack{"GameEvents.onHideRangeAttack"};
  OnClickItem onClickNewItem{"GameEvents.onClickNewItem"};
  OnJoystickHold onJoystickHold{"GameEvents.onJoystickHold"};
  OnEventFloatPara onChangeLevelLiquid{"GameEvents.onChangeLevelLiquid"};
  OnClickItem onClickItem{"GameEvents.onClickItem"};
  OnEventMobFile onAddMobFile{"GameEvents.onAddMobFile"};
  OnEventUpdateMobFile onChangeMobFile{"GameEvents.onChangeMobFile"};
  OnEventMobFile onDeleteMobFile{"GameEvents.onDeleteMobFile"};
  OnUnlockItem onUnlockItem{"GameEvents.onUnlockItem"};

 private:
  void AddDefaulEvent();
  void PauseGame();
  void ResumeGame();
  void Restart();
};

}  // namespace PyxenFramework
