/*
 * Keeps a badge on a locked item and offers two ways to unlock it, by waiting and by watching a
 * video, both ending in UnlockItem. The badge itself leaves when onUnlockItem brings its id, or
 * when its target is gone. It listens only while enabled, and disabling also stops its countdown,
 * so SetTarget must be called for each new use.
 */
#include "ui/badges/lock_item_controller.h"

#include "engine/graphics/sorting_layers.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/ads/ads_mgr.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/layermask_config.h"
#include "framework/events/game_events.h"
#include "framework/hub/game_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/prefs/time_mgr.h"
#include "framework/utils/extensions.h"

namespace Bramwick {

using namespace PyxenFramework;

namespace {
constexpr AdsNetwork kNetwork = AdsNetwork::Applovin;
constexpr AdditionAdsType kPlacement = AdditionAdsType::General;
}  // namespace

void LockItemController::OnCreate() {
  if (engine::Node* text = TransformExtension::FindTransformRecursive(node(), kCountdownText)) {
    txt_countdown = text->get<engine::TextMesh>();
    if (txt_countdown) {
      txt_countdown->sortingLayer =
          engine::SortingLayer::named(PyxenFramework::SortingLayerConfig::Layer_Effect);
      txt_countdown->sortingOrder = kTextOrder;
    }
  }
}

void LockItemController::OnEnable() {
  GameMgr::Instance().gameEvents->onUnlockItem.subscribe(this, [this](ObjectID id) { OnUnlockItem(id); });
}

void LockItemController::OnDisable() {
  if (!GameMgr::instance) return;  // the program ends: the hub went first, and its events with it
  GameMgr::Instance().gameEvents->onUnlockItem.unsubscribeAll(this);
  stopCountdown();
}

void LockItemController::stopCountdown() {
  if (corouCountDown) GameMgr::Instance().GameStopCoroutine(*corouCountDown);
  // Clearing the id makes a repeated stop harmless: SetTarget and OnDisable both call this,
  // whether or not a countdown runs.
  corouCountDown.reset();
}

void LockItemController::despawn() { SimplePool::Despawn(&node()); }

void LockItemController::SetTarget(ObjectID id, engine::Node& target) {
  stopCountdown();  // a badge from the pool may still count for its last item
  idTarget = id;
  trTarget = &target;
  if (!txt_countdown) return;
  GameMgr& hub = GameMgr::Instance();
  // Zero or less means that there is no time to wait for: the label is hidden and no countdown
  // starts, while a tap for the video still works.
  if (hub.gameDataMgr->GetDataItem(id).timeUnlock <= 0) {
    txt_countdown->node().setActive(false);
    return;
  }
  txt_countdown->node().setActive(true);
  // The callbacks capture this reference and the id instead of the badge, so a tick never reaches
  // through a badge pointer. The reference is tested on each tick because the label may be gone by
  // then.
  engine::Ref<engine::TextMesh> text = txt_countdown;
  corouCountDown = TimeMgr::CheckCountDownItem(
      id, 1,
      [text](float remaining) {
        if (text) text->text = TimeMgr::CountdownText(remaining);
      },
      [id] { GameMgr::Instance().gameDataMgr->UnlockItem(id); });
}

void LockItemController::OnUpdate() {
  if (node().lossyScale().x < 0) node().setLocalScale({-1, 1});
  node().setLocalRotation(0);
  // Nothing is left to follow, so the badge goes without waiting for an unlock.
  if (!trTarget) {
    despawn();
    return;
  }
  node().setPosition(trTarget->position());
}

void LockItemController::OnUnlockItem(ObjectID id) {
  // The event is sent for other items too, so the id has to match.
  if (id == idTarget) despawn();
}

void LockItemController::OnPointerDown(const engine::PointerEvent&) {
  timeMouseDown = static_cast<float>(scene().time().time);
}

void LockItemController::OnPointerUp(const engine::PointerEvent&) {
  // A press at 10.0 released at 10.3 is a tap; released at 10.5 it is not. The starting value of
  // -1000 keeps a release without any earlier press from counting.
  if (static_cast<float>(scene().time().time) - timeMouseDown < kMaxTapSeconds) requestVideo();
}

void LockItemController::requestVideo() {
  GameMgr& hub = GameMgr::Instance();
  if (!hub.adsMgr->RewardVideoReadyOrToast(kNetwork, kPlacement)) return;
  // Copied now, because the badge may already serve another item when the video ends.
  const ObjectID id = idTarget;
  hub.adsMgr->ShowAds(kNetwork, AdsType::RewardVideo, kPlacement,
                      [id] { GameMgr::Instance().gameDataMgr->UnlockItem(id); });
}

}  // namespace Bramwick
