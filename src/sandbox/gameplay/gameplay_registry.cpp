// The sandbox manager's set-up and its registry: entering, resetting and clearing a map, the registered
// objects (undo, delete), the human layers handed out, counting, the camera's follow and the weather.
// Choosing and spawning items is in gameplay_spawn.cpp.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/config/layermask_config.h"
#include "framework/config/resource_config.h"
#include "framework/events/game_events.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/general_variables.h"
#include "framework/managers/prefabs_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "framework/utils/ultils_funtion.h"
#include "framework/views/scene_mgr.h"
#include "sandbox/game_context.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/gameplay/rect_multil_select_controller.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

using PyxenFramework::GameConfig;
using PyxenFramework::GameMgr;
using PyxenFramework::LayermaskConfig;
using PyxenFramework::SimplePool;

namespace {

constexpr const char* kTargetName = "target";
constexpr const char* kCameraStart = "cameraStart";
constexpr const char* kContainWeather = "containWheather";

bool contains(const std::vector<int>& layers, int layer) {
  return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

// The smallest rectangle holding both. Uniting {0, 0, 0, 0} with {2, 3, 4, 5} gives {0, 0, 6, 8}.
engine::Rect unite(engine::Rect a, engine::Rect b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void GameplayMgr::SetHud(IGameplayHud* gameplayHud) { hud = gameplayHud; }

GameMgr* GameplayMgr::hubOrNull() { return GameMgr::instance.get(); }

// ---- set-up

void GameplayMgr::OnCreate() {
  // The node is inactive, but its size is still set here and in startPan, because
  // staticScreenToWorld converts points through it.
  if (camStatic) camStatic->node().setActive(false);
  configLayerHuman.clear();
  for (const std::string& name : LayermaskConfig::HumanLayerNames())
    configLayerHuman.push_back(scene().layers().require(name));
  // The hub may be absent; each use is guarded, and the camera then comes from the scene.
  GameMgr* hub = hubOrNull();
  if (hub) hub->gameplayMgr = this;
  if (hub && hub->sceneMgr) hub->sceneMgr->sandbox = this;
  GameContext::of(scene()).SetGameplay(this);
  // Without a screen, or with one of zero height, the ratio stays 1. A 1600 by 800 screen gives 2,
  // so clampCameraToMap takes the view's half width as twice the camera size.
  if (const auto* screen = scene().service<engine::Screen>(); screen && screen->height() > 0)
    screenRatio = screen->size().x / screen->size().y;

  engine::Node& target = scene().createNode(kTargetName, &node());
  auto& targetBody = target.add<engine::Rigidbody>();
  // A kinematic body is not moved by forces, so nothing joined to it can pull it away from where
  // code puts it.
  targetBody.bodyType = engine::RigidbodyType::Kinematic;
  rigiTarget = targetBody;

  mainCam = hub && hub->mainCamera ? hub->mainCamera.get() : engine::Camera::main(scene());
  if (camStatic && mainCam) camStatic->orthographicSize = mainCam->orthographicSize;

  createRectangle();
  // The callbacks capture this, so OnDestroy has to unsubscribe them; the subscriber key is the
  // component itself.
  if (hub && hub->gameEvents) {
    hub->gameEvents->onPauseGame.subscribe(this, [this] { PauseGame(); });
    hub->gameEvents->onResumeGame.subscribe(this, [this] { ResumeGame(); });
  }
  // Comes after mainCam is set, since the search falls back to the nodes under that camera.
  findWeatherHolder();
}

void GameplayMgr::OnDestroy() {
  if (GameMgr* hub = hubOrNull(); hub && hub->gameEvents) {
    hub->gameEvents->onPauseGame.unsubscribeAll(this);
    hub->gameEvents->onResumeGame.unsubscribeAll(this);
  }
  GameContext::of(scene()).UnsetGameplay(this);
  // createRectangle marks the node to be kept across loads and does not make it a child of this
  // one, so it has to be destroyed explicitly.
  if (rectangeMultilSelect) rectangeMultilSelect->node().destroy();
}

void GameplayMgr::createRectangle() {
  const engine::Template* rectangle = prefab(PrefabName::RectangeMultilSelect);
  if (!rectangle) {
    engine::logWarning("the selection rectangle's template is missing: no multiple selection");
    return;
  }
  engine::Node& rect = scene().require<engine::Templates>().instantiate(*rectangle, {});
  rect.setKeepOnLoad(true);
  rectangeMultilSelect = rect.get<engine::SpriteRenderer>();
  // Starts disarmed and inactive; startRectangle reverses both.
  if (auto* controller = rect.get<RectMultilSelectController>()) controller->isIgnoreTrigger = true;
  rect.setActive(false);
}

void GameplayMgr::findWeatherHolder() {
  // The weather hangs under the hub, or under the main camera so that it follows every pan.
  GameMgr* hub = hubOrNull();
  engine::Node* holder =
      hub ? PyxenFramework::TransformExtension::FindTransformRecursive(hub->node(), kContainWeather)
          : nullptr;
  if (!holder && mainCam)
    holder = PyxenFramework::TransformExtension::FindTransformRecursive(mainCam->node(), kContainWeather);
  trContainWheather = holder;
}

// Null means no hub, no prefab manager or no such template. Callers decide how serious that is:
// createRectangle logs a warning, EnterGame raises a fault.
const engine::Template* GameplayMgr::prefab(PyxenFramework::EnumKey key) const {
  GameMgr* hub = hubOrNull();
  if (!hub || !hub->prefabMgr) return nullptr;
  return hub->prefabMgr->GetPrefab(key);
}

// ---- entering and leaving

void GameplayMgr::EnterGame(int indexMap) {
  // The reset runs first: it returns the old map to the pool and stops this component's routines.
  // The input routine is therefore started last, once the new map, its bounds and the camera are
  // in place.
  ResetGame();
  const engine::Template* map = prefab(static_cast<PyxenFramework::MapName>(indexMap));
  if (!map) engine::fault("no template for map {}", indexMap);
  goMap = SimplePool::Spawn(*map, {0, 0}, 0);
  measureMapBounds();
  if (mainCam) {
    // A map without this marker leaves the camera where it was.
    if (engine::Node* start = goMap->find(kCameraStart)) mainCam->node().setPosition(start->position());
  }
  StartCheckInputAction();
}

// Grows a box over the map's enabled colliders to give the limits that clampCameraToMap uses.
// Because it begins at the origin, colliders spanning x 5 to 20 give bounds of 0 to 20.
void GameplayMgr::measureMapBounds() {
  engine::Rect box{0, 0, 0, 0};  // the origin is always inside
  for (engine::Collider* c : goMap->getAllInChildren<engine::Collider>())
    if (c->enabled()) box = unite(box, c->bounds());
  minBoundMap = {box.x, box.y};
  maxBoundMap = {box.x + box.width, box.y + box.height};
}

void GameplayMgr::ResetGame() {
  if (GameMgr* hub = hubOrNull(); hub && hub->generalVariables) {
    hub->generalVariables->isPauseGame = false;
    hub->generalVariables->isSlowMotion = false;
  }
  // Time returns to normal speed here, alongside the cleared pause and slow-motion flags, so a
  // game left while paused does not pass its state on.
  PyxenFramework::UltilsFuntion::ChangeTimeScale(scene(), 1);
  ClearEverything();
  // The weather is the game's: left on, a shower would go on falling over the home screen.
  OffWheather();
  // Nothing is chosen in a new game: a power left chosen would act, with no item, at the first touch.
  categorySelected = CategoryItemType::Material;
  itemSelected = ObjectID::None;
  livingObjects.clear();
  allObjects.clear();
  objectSelected = nullptr;
  // The list is emptied without removing highlights, as the registered objects have just been
  // destroyed.
  multilObjectSelected.clear();
  DisableCamFollow();
  // Also stops the input routine, so its stored id is zeroed along with it.
  scene().routines().stopAll(this);
  corouInputAction = 0;
  if (lineConnectPreview) lineConnectPreview->destroy();
  lineConnectPreview = nullptr;
  resultPointerDown = HandPointerDownResult::None;
  // The map was spawned from the pool and goes back there instead of being destroyed.
  if (goMap) SimplePool::Despawn(goMap.get());
  goMap = nullptr;
}

// Destroys the registered objects and makes every human layer free again in one step, which is why
// the record of handed-out layers can be dropped without returning them one by one.
void GameplayMgr::ClearEverything() {
  for (const auto& entry : allObjects.existing()) entry.object->destroy();
  layerHumanAvailables = configLayerHuman;
  humanLayerGiven_.clear();
  livingObjects.clear();
  // Raised before the registry is emptied, so listeners run while its entries are still there,
  // though their objects have already been told to destroy themselves.
  if (GameMgr* hub = hubOrNull(); hub && hub->gameEvents) hub->gameEvents->onResetGame.raise();
  allObjects.clear();
}

// ---- the registry

void GameplayMgr::Undo() {
  // The selection may include the object about to go, so it is cleared and its highlights removed
  // first.
  ClearMultilSelected();
  // Entries whose object has already gone are discarded, so that one undo removes something that
  // still exists. With A, B and C registered and C gone, C's entry is dropped, B is undone and A
  // stays.
  for (auto last = allObjects.last(); last && !last->object; last = allObjects.last())
    allObjects.remove(last->object);
  auto last = allObjects.last();
  if (!last) return;
  // The layer record and the living list are keyed by the node, so both are updated before it is
  // destroyed.
  returnHumanLayer(*last->object);
  std::erase(livingObjects, last->object);
  last->object->destroy();
  allObjects.remove(last->object);
}

void GameplayMgr::DestroyObjectSelected() {
  for (const engine::Ref<engine::Node>& selected : multilObjectSelected) {
    if (!selected) continue;
    // A limb stands for its human, a clothes piece for its whole garment: the registered object above it.
    engine::Node& owner = registeredOwner(*selected);
    // The key is taken while the owner still exists. An owner that was never registered matches
    // nothing in the lists, yet is still destroyed.
    engine::Ref<engine::Node> key(owner);
    returnHumanLayer(owner);
    std::erase(livingObjects, key);
    allObjects.remove(key);
    owner.destroy();
  }
  multilObjectSelected.clear();
}

engine::Node& GameplayMgr::registeredOwner(engine::Node& object) const {
  // A limb answers for its human even when it has been torn off.
  engine::Node* start = &object;
  // Asks the limb for its human instead of climbing the node tree, because a torn-off limb need
  // not hang under the human any more.
  if (auto* limb = object.get<IBodyPart>()) start = &limb->GetParentObject();
  // Climbs from the start and stops at the nearest registered node. If there is none, a limb
  // yields its human and other objects yield themselves.
  for (engine::Node* n = start; n; n = n->parent())
    if (allObjects.contains(engine::Ref<engine::Node>(*n))) return *n;
  return *start;
}

void GameplayMgr::ClearMultilSelected() {
  for (const engine::Ref<engine::Node>& selected : multilObjectSelected)
    if (selected)
      if (auto* object = selected->get<IGeneralObject>()) object->HideHighLight();
  multilObjectSelected.clear();
}

void GameplayMgr::AddObjectToList(engine::Node& _gameObject, RegistryId _id) {
  // The id is read before the next line moves it away. Entries registered under another kind of id
  // get no layer record.
  if (const auto* id = std::get_if<ObjectID>(&_id)) noteHumanLayer(_gameObject, *id);
  allObjects.add(_gameObject, std::move(_id));
}

void GameplayMgr::RemoveObjectToList(engine::Node& _goKey) {
  // Only takes the object out of the registry and frees its human layer; the node and its entry in
  // livingObjects are left to the caller.
  returnHumanLayer(_goKey);
  allObjects.remove(engine::Ref<engine::Node>(_goKey));
}

void GameplayMgr::noteHumanLayer(engine::Node& object, ObjectID id) {
  // A human keeps the layer it was handed for the rest of its life here, even after joining a team (whose
  // shared layer it then wears): removing it gives back that layer, once.
  if (!GameConfig::IsHuman(id)) return;
  engine::Ref<engine::Node> key(object);
  // Registering the same human again keeps the first record, which may differ from the layer it
  // wears now.
  if (humanLayerGiven_.count(key)) return;
  const int layer = object.layer();
  // Recorded only if it is one of the human layers and has already been taken off the free list. A
  // layer still listed as free was not handed out, so there is nothing to give back later.
  if (contains(configLayerHuman, layer) && !contains(layerHumanAvailables, layer))
    humanLayerGiven_.emplace(key, layer);
}

// The layer goes to the end of the free list while new humans take from the front, so a returned
// layer is reused last. Erasing the record makes a second call for the same human do nothing.
void GameplayMgr::returnHumanLayer(engine::Node& object) {
  auto it = humanLayerGiven_.find(engine::Ref<engine::Node>(object));
  if (it == humanLayerGiven_.end()) return;
  if (!contains(layerHumanAvailables, it->second)) layerHumanAvailables.push_back(it->second);
  humanLayerGiven_.erase(it);
}

// Only looks; whoever uses the layer must remove it from layerHumanAvailables.
std::optional<int> GameplayMgr::firstFreeHumanLayer() const {
  if (layerHumanAvailables.empty()) return std::nullopt;
  return layerHumanAvailables.front();
}

// ---- counting

int GameplayMgr::CountObjectInMap(ObjectID id) {
  // Scans the registry on each call and counts by the id the object reports, not the one it was
  // registered under. Objects without IGeneralObject are not counted.
  int n = 0;
  for (const auto& entry : allObjects.existing())
    if (auto* object = entry.object->get<IGeneralObject>(); object && object->GetObjectId() == id) ++n;
  return n;
}

int GameplayMgr::CountObjectInmapOfCategory(CategoryItemType category) {
  int n = 0;
  for (const auto& entry : allObjects.existing())
    if (auto* object = entry.object->get<IGeneralObject>(); object && object->GetCategoryItem() == category)
      ++n;
  return n;
}

// ---- camera follow

void GameplayMgr::MakeCameraFollow(const std::vector<engine::Ref<engine::Node>>& targets) {
  // Stops a follow already running, so that two routines do not move the camera at once.
  DisableCamFollow();
  isCamFollowingObject = true;
  // The selection is followed as it changes; any other list is followed as it was passed.
  const std::vector<engine::Ref<engine::Node>>* followed = &multilObjectSelected;
  // Compares addresses, not contents. Any other list is copied into a member because the routine
  // reads it over many frames, when the caller's list may be gone.
  if (&targets != &multilObjectSelected) {
    camFollowTargets_ = targets;
    followed = &camFollowTargets_;
  }
  corouCamFollow = scene().routines().start(this, ieCamFollow(followed));
}

void GameplayMgr::DisableCamFollow() {
  // An id of 0 means that no follow is running.
  if (corouCamFollow) scene().routines().stop(corouCamFollow);
  corouCamFollow = 0;
  isCamFollowingObject = false;
}

// Each frame moves the camera nine tenths of the way to the mean position of the targets still
// alive. Targets at (0, 0) and (4, 2) give the goal (2, 1); a camera at x 12 goes to 3, then to
// 2.1. The map's bounds are not applied.
engine::Routine GameplayMgr::ieCamFollow(const std::vector<engine::Ref<engine::Node>>* targets) {
  for (;;) {
    engine::Vec2 sum{0, 0};
    int alive = 0;
    for (const auto& target : *targets)
      if (target) sum = sum + target->position(), ++alive;
    // Ends by itself when no target is left, which also avoids dividing by zero below.
    if (alive == 0 || !mainCam) break;
    const engine::Vec2 goal = sum * (1.0f / static_cast<float>(alive));
    engine::Node& cam = mainCam->node();
    cam.setPosition(cam.position() + (goal - cam.position()) * kCameraFollowFraction);
    co_await engine::NextFrame();
  }
  // The routine clears its own state on ending; with the flag left set, panCamera would go on
  // refusing to move the camera.
  corouCamFollow = 0;
  isCamFollowingObject = false;
}

// ---- weather

void GameplayMgr::ChangeWheather(WheatherType type) {
  // Whatever is showing is switched off first, so only one weather is active, and None simply
  // stops here.
  OffWheather();
  if (type == WheatherType::None) return;
  // A reference into the map, so a newly made node is stored for the next time this weather is
  // chosen. It is made on first use, and again if the stored one has been destroyed.
  engine::Ref<engine::Node>& weather = dictWheatherObject[type];
  if (!weather) weather = createWeather(type);
  if (!weather) return;
  weather->setActive(true);
  if (auto* particles = weather->get<engine::ParticleSystem>()) particles->play();
}

engine::Node* GameplayMgr::createWeather(WheatherType type) {
  GameMgr* hub = hubOrNull();
  // Without the hub's data the answer is null and ChangeWheather shows nothing; a missing row or
  // an empty path is a fault instead.
  if (!hub || !hub->gameDataMgr) return nullptr;
  auto row = hub->gameDataMgr->dictDataWheathers.find(type);
  if (row == hub->gameDataMgr->dictDataWheathers.end() || row->second.prefabPath.empty())
    engine::fault("no weather row for {}", engine::enumName(type));
  engine::Node& weather =
      scene().require<engine::Templates>().instantiate(row->second.prefabPath, trContainWheather.get());
  // Places it at the holder's own origin, unrotated and at normal scale.
  weather.setLocalTransform({0, 0}, 0, {1, 1});
  return &weather;
}

void GameplayMgr::OffWheather() {
  // The nodes are only deactivated, so ChangeWheather can show them again without building them
  // anew.
  for (auto& [type, weather] : dictWheatherObject)
    if (weather) weather->setActive(false);
}

}  // namespace Bramwick
