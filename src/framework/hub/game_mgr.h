#pragma once
// The hub: one component on a persistent node of the main scene. It makes itself the single instance,
// creates every manager, starts the loading and the outside services, and offers the helpers that run a
// callback later on the main thread. All other code reaches the managers through GameMgr::instance.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "engine/motion/routine.h"
#include "engine/scene/node.h"

namespace Bramwick {
class GameplayMgr;
}

namespace PyxenFramework {

class GeneralVariables;
class PopupMgr;
class SceneMgr;
class GameEvents;
class GameDataMgr;
class UIMgr;
class AudioMgr;
class PrefabsMgr;
class AdsMgr;
class RemoteConfigMgr;
class SpriteMgr;
class SaveLoadMapMgr;
class GDPRMgr;

class GameMgr : public engine::Component {
  TB_COMPONENT(GameMgr, engine::Component)
 public:
  /// The single hub; empty before the main scene is built.
  static inline engine::Ref<GameMgr> instance;
  /// The hub, or a fault when there is none.
  static GameMgr& Instance();

  // ---- set by the scene
  engine::Ref<engine::Node> gameplayObject;
  engine::Ref<engine::Camera> mainCamera;
  TB_FIELDS(gameplayObject, mainCamera)
  /// The sandbox manager; it registers itself when it is created.
  engine::Ref<Bramwick::GameplayMgr> gameplayMgr;

  // ---- the managers, in the order they are created. Held by shared pointers so that this header needs
  // only their names.
  std::shared_ptr<GeneralVariables> generalVariables;
  std::shared_ptr<AudioMgr> audioMgr;
  std::shared_ptr<PopupMgr> popupMgr;
  std::shared_ptr<PrefabsMgr> prefabMgr;
  std::shared_ptr<SceneMgr> sceneMgr;
  std::shared_ptr<GameEvents> gameEvents;
  std::shared_ptr<AdsMgr> adsMgr;
  std::shared_ptr<GameDataMgr> gameDataMgr;
  std::shared_ptr<UIMgr> uiMgr;
  std::shared_ptr<RemoteConfigMgr> remoteConfigMgr;
  std::shared_ptr<SpriteMgr> spriteMgr;
  std::shared_ptr<SaveLoadMapMgr> saveLoadMapMgr;
  std::shared_ptr<GDPRMgr> gdprMgr;

  void OnCreate() override;
  /// For the end of the program: lets go of the managers that listen to the outside services (ads, consent,
  /// remote values), while those services still stand.
  void ReleaseServices();

  // ---- scheduling, all on the main thread
  using Callback = std::function<void()>;
  /// After `seconds` of real time, whatever the time scale; cannot be cancelled.
  void DelayAction(float seconds, Callback callback);
  /// After `seconds` of game time, which stands still while paused.
  engine::RoutineId DelayActionUseCoroutine(float seconds, Callback callback);
  /// At the end of the current frame.
  void WaitEndOfFrame(Callback callback);
  void DelayActionFixedUpdate(Callback callback);
  /// Counts `interval` down by `step` in game time: `onStep` gets the time left after each step (the last
  /// may be below 0), then `onDone` runs. An interval of 0 or less calls `onDone` at once.
  engine::RoutineId StartCountDownt(float interval, float step, std::function<void(float)> onStep,
                                    Callback onDone);
  void GameStopCoroutine(engine::RoutineId routine);
  /// Stops every routine of the hub; the argument is not used.
  void GameStopAllCoroutine(engine::RoutineId ignored = 0);

  /// Loads still pending; setting 0 ends the loading: the sandbox object is activated, the view's size
  /// noted and the home view opened.
  int ReportLoadAsyncDone() const { return _totalLoadAsync; }
  void ReportLoadAsyncDone(int value);

  /// Frame rate 90 and a render size at most 1080 pixels wide (the desktop records the request only).
  void Setresolution(float fraction);
  /// The render size for a screen: `fraction` of it, capped at 1080 wide, halves rounded to even.
  static std::pair<int, int> RenderSizeFor(int screenWidth, int screenHeight, float fraction);

  static constexpr int kTargetFrameRate = 90;
  static constexpr float kMaxRenderWidth = 1080;
  static constexpr size_t kReservedTweens = 900 + 500;  // tweens and sequences

 private:
  void CreateManagers();
  /// The unlock countdowns run on the hub and read the catalogue.
  void WireTimers();
  engine::Routine ieCheckInitADS_REMOTE();
  engine::Routine ieEnterGame(float delayEnter);
  void OnApplicationResumed();
  void OnApplicationQuit();

  int _totalLoadAsync = 0;
};

}  // namespace PyxenFramework
