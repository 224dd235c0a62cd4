// `sweep CATEGORY|ID`: every item of a tab of the item bar (or one item) put through what a player does to
// it, through the game's own buttons: dropped and left to settle, every button of its action menu, pause
// and resume, saved, cleared, loaded and deleted. Nothing may fault, fly off the map, turn non-finite or
// stay behind once the map is cleared.
#include "sweep.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "engine/core/enum.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_system.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/hub/game_mgr.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox_commands.h"

namespace tumblebox::drive {

namespace {

using engine::Vec2;
using PyxenFramework::ActionObjectType;
using PyxenFramework::CategoryItemType;
using PyxenFramework::DataItem;
using PyxenFramework::GameMgr;
using PyxenFramework::ObjectID;

/// World points on the flat meadow: where an item is dropped, and the two blocks a tool ties together.
constexpr Vec2 kDropPoint{0, 1.5f};
constexpr Vec2 kToolEnds[2] = {{-1.5f, 0.3f}, {1.5f, 0.3f}};
constexpr ObjectID kToolBlock = ObjectID::IronBlock;
/// Game seconds: to settle after a drop, after each button, and the longest that effects, casings and
/// loose pieces may take to go back to their pools once the map is cleared.
constexpr float kSettleSeconds = 2;
constexpr float kButtonSeconds = 0.4f;
constexpr float kPauseSeconds = 0.5f;
constexpr float kLongestLinger = 12;
/// Units beyond the map's bounds that a body may reach (a blast may throw it against a wall).
constexpr float kBoundsSlack = 1;
/// The slot the sweep saves into.
constexpr int kSweepSlot = 9001;

/// Runs one line of the script language, as a script would.
void run(Driver& d, const std::string& line) {
  ScriptLine parsed;
  parsed.text = line;
  std::istringstream words(line);
  for (std::string w; words >> w;) parsed.words.push_back(w);
  const Command* c = findCommand(parsed.words.front());
  if (!c) throw ScriptError(fmt::format("no command '{}'", parsed.words.front()));
  c->run(d, Args(parsed));
}

Bramwick::GameplayMgr& playing() {
  if (!GameMgr::instance || !GameMgr::instance->gameplayMgr || !GameMgr::instance->gameplayMgr->goMap)
    throw ScriptError("not in the sandbox; use sandbox first");
  return *GameMgr::instance->gameplayMgr;
}

size_t registered() { return playing().allObjects.existing().size(); }

bool isLiquidLevel(ObjectID id) {
  return id == ObjectID::LevelWater || id == ObjectID::LevelAcid || id == ObjectID::LevelLava;
}

/// Buttons that open a panel of their own (teams, the pad, quick hold) are played by other scripts.
bool isPlainButton(ActionObjectType a) {
  return a != ActionObjectType::SetTeam && a != ActionObjectType::QuickHoldWeapon &&
         a != ActionObjectType::Controll;
}

/// The bodies taking part in the simulation.
std::vector<engine::Rigidbody*> activeBodies(Driver& d) {
  std::vector<engine::Rigidbody*> out;
  for (auto& root : d.scene().roots())
    for (engine::Rigidbody* body : root->getAllInChildren<engine::Rigidbody>())
      if (body->isActiveAndEnabled()) out.push_back(body);
  return out;
}

/// Every body is finite and within the map.
void checkBodies(Driver& d, std::string_view item, std::string_view when) {
  const Bramwick::GameplayMgr& mgr = playing();
  const Vec2 lo = mgr.minBoundMap - Vec2{kBoundsSlack, kBoundsSlack};
  const Vec2 hi = mgr.maxBoundMap + Vec2{kBoundsSlack, kBoundsSlack};
  for (engine::Rigidbody* body : activeBodies(d)) {
    const Vec2 p = body->node().position();
    const Vec2 v = body->velocity();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(v.x) || !std::isfinite(v.y))
      throw ScriptError(fmt::format("{} {}: {} is not finite", item, when, body->node().path()));
    if (p.x < lo.x || p.y < lo.y || p.x > hi.x || p.y > hi.y)
      throw ScriptError(
          fmt::format("{} {}: {} left the map at {:.2f} {:.2f}", item, when, body->node().path(), p.x, p.y));
  }
}

/// Waits until the world is back to `bodies` bodies, as before the item came.
void checkNothingLeft(Driver& d, std::string_view item, size_t bodies) {
  if (registered() != 0) throw ScriptError(fmt::format("{}: {} objects stay registered", item, registered()));
  for (float waited = 0; d.scene().physics().bodyCount() > bodies; waited += 0.5f) {
    if (waited > kLongestLinger) {
      std::string left;
      for (engine::Rigidbody* body : activeBodies(d)) left += " " + body->node().path();
      throw ScriptError(fmt::format("{}: {} bodies stay after clearing, {} before:{}", item,
                                    d.scene().physics().bodyCount(), bodies, left));
    }
    d.waitSeconds(0.5f);
  }
}

/// Puts the item in the map as a player does; false for what is not placed (a power acts and goes).
bool place(Driver& d, const DataItem& row) {
  const std::string id(engine::enumName(row.id));
  if (isLiquidLevel(row.id)) {
    // A liquid is chosen in the power menu and raised with the level slider; it spawns nothing.
    run(d, "click bt_power");
    run(d, fmt::format("click {}", id));
    run(d, "click SliderLevelWater");
    d.waitSeconds(kSettleSeconds);
    run(d, "click bt_power");
    return false;
  }
  switch (row.groupType) {
    case CategoryItemType::Power:
      run(d, fmt::format("spawn {} {} {}", id, kDropPoint.x, kDropPoint.y));
      d.waitSeconds(kSettleSeconds);
      return false;
    case CategoryItemType::Tool:
      for (Vec2 end : kToolEnds) spawnItem(d, kToolBlock, end);
      d.waitSeconds(kSettleSeconds);
      playing().ClickItem(CategoryItemType::Tool, row.id);
      run(d, fmt::format("down {} {}", kToolEnds[0].x, kToolEnds[0].y + 0.1f));
      run(d, fmt::format("move {} {} 0.4", kToolEnds[1].x, kToolEnds[1].y + 0.1f));
      run(d, "up");
      break;
    default:
      spawnItem(d, row.id, kDropPoint);
      break;
  }
  d.waitSeconds(kSettleSeconds);
  return true;
}

/// Presses each button of the item's menu that shows for it, in turn, while the item is still there (a
/// bomb's Active sets it off, and it leaves). The menu is opened afresh for each: some buttons close it.
void pressEveryButton(Driver& d, const DataItem& row, std::string_view item) {
  const size_t index = registered() - 1;
  for (ActionObjectType a : PyxenFramework::GameConfig::actionsOf(row.groupType)) {
    if (!isPlainButton(a)) continue;
    if (registered() <= index) return;
    run(d, fmt::format("select {}", index));
    engine::Node& button = menuButton(d, row.groupType, engine::enumName(a));
    if (!engine::UiQuery(d.scene().require<engine::UiSystem>()).isShowing(button)) continue;
    d.clickWidget(button);
    d.waitSeconds(kButtonSeconds);
    checkBodies(d, item, fmt::format("after {}", engine::enumName(a)));
  }
}

void pauseAndResume(Driver& d) {
  run(d, "click bt_PauseResume");
  d.waitSeconds(kPauseSeconds);
  run(d, "click bt_PauseResume");
  d.waitSeconds(kPauseSeconds);
}

void sweepItem(Driver& d, const DataItem& row) {
  const std::string item(engine::enumName(row.id));
  run(d, "clear");
  d.waitSeconds(kButtonSeconds);
  const size_t bodies = d.scene().physics().bodyCount();

  // Every button, on a fresh copy.
  if (!place(d, row)) {
    checkBodies(d, item, "after its use");
    checkNothingLeft(d, item, bodies);
    return;
  }
  if (registered() == 0) throw ScriptError(fmt::format("{} was not registered", item));
  checkBodies(d, item, "once settled");
  pressEveryButton(d, row, item);
  run(d, "clear");
  checkNothingLeft(d, item, bodies);

  // Pause, save, clear, load and delete, on another.
  place(d, row);
  const size_t count = registered();
  pauseAndResume(d);
  checkBodies(d, item, "after a pause");
  run(d, fmt::format("save {}", kSweepSlot));
  run(d, "clear");
  checkNothingLeft(d, item, bodies);
  run(d, fmt::format("load {}", kSweepSlot));
  d.waitSeconds(kSettleSeconds);
  if (registered() != count)
    throw ScriptError(
        fmt::format("{}: {} objects came back from the map, {} were saved", item, registered(), count));
  checkBodies(d, item, "after loading");
  while (registered() > 0) {
    const size_t before = registered();
    run(d, fmt::format("select {}", before - 1));
    run(d, "click bt_clearLiving");
    d.waitSeconds(kButtonSeconds);
    if (registered() >= before) throw ScriptError(fmt::format("{}: deleting left it registered", item));
  }
  checkNothingLeft(d, item, bodies);
}

std::vector<const DataItem*> rowsFor(const std::string& word) {
  std::vector<const DataItem*> rows;
  const auto& data = *GameMgr::instance->gameDataMgr;
  for (const auto& m : engine::EnumTraits<ObjectID>::table().members()) {
    if (m.name != word) continue;
    const auto id = static_cast<ObjectID>(m.value);
    if (!data.HasDataItem(id)) throw ScriptError(fmt::format("{} has no catalogue row", word));
    rows.push_back(&data.GetDataItem(id));
    return rows;
  }
  bool isCategory = false;
  for (const auto& m : engine::EnumTraits<CategoryItemType>::table().members()) {
    if (m.name != word) continue;
    isCategory = true;
    for (const DataItem& row : data.dataWeapons)
      if (static_cast<int>(row.groupType) == m.value && !row.isHideItem) rows.push_back(&row);
  }
  if (!isCategory) throw ScriptError(fmt::format("'{}' is neither a tab nor an item", word));
  return rows;
}

}  // namespace

void sweep(Driver& d, const Args& a) {
  playing();
  for (const DataItem* row : rowsFor(a.word(0))) sweepItem(d, *row);
  run(d, "clear");
}

}  // namespace tumblebox::drive
