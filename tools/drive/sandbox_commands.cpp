// The sandbox's commands. They reach the game as the player's screens do: through the hub, the sandbox
// manager and the interfaces of the objects, never past them.
#include "sandbox_commands.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <iostream>

#include "engine/core/enum.h"
#include "engine/platform/app.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/services/local_ads.h"
#include "engine/templates/templates.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_system.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/hub/game_mgr.h"
#include "framework/hub/general_variables.h"
#include "framework/prefs/prefs_mgr.h"
#include "framework/services/remote_config_mgr.h"
#include "framework/utils/extensions.h"
#include "framework/views/popup_mgr.h"
#include "framework/views/scene_mgr.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"

namespace tumblebox::drive {

namespace {

using Bramwick::GameplayMgr;
using PyxenFramework::ActionObjectType;
using PyxenFramework::CategoryItemType;
using PyxenFramework::GameMgr;
using PyxenFramework::ObjectID;

/// The member whose name is exactly the word; numbers and other spellings are no member here.
template <engine::ReflectedEnum E>
std::optional<E> exactMember(std::string_view word) {
  // The match is by exact spelling, with no fallback. `spawn` relies on the empty result to go on
  // and try the word as a template name.
  for (const auto& m : engine::EnumTraits<E>::table().members())
    if (m.name == word) return static_cast<E>(m.value);
  return std::nullopt;
}

GameMgr& hub() {
  // Throwing here lets callers use the result as a plain reference without a null test of their
  // own.
  if (!GameMgr::instance) throw ScriptError("the game has no hub yet");
  return *GameMgr::instance;
}

GameplayMgr& sandboxMgr() {
  GameMgr& h = hub();
  if (!h.gameplayMgr) throw ScriptError("the game has no sandbox manager");
  return *h.gameplayMgr;
}

/// The sandbox must be showing: a script enters it with `sandbox` first.
GameplayMgr& playingSandbox() {
  // A manager without `goMap` counts as not playing. Commands that change or check the map come
  // through here, while `state` asks `sandboxMgr` and so also answers before a map is open.
  GameplayMgr& mgr = sandboxMgr();
  if (!mgr.goMap) throw ScriptError("not in the sandbox; use sandbox first");
  return mgr;
}

/// Rounded to a thousandth: enough to tell where things are, short enough to read.
double rounded(float v) { return std::round(static_cast<double>(v) * 1000) / 1000; }

void closeMenus(GameplayMgr& mgr) {
  if (!mgr.hud) return;
  mgr.hud->HideAllMenuControll();
  mgr.hud->HideMenuAction();
}

// The object's own answer comes first. Without that interface the catalogue row is used, but only
// when the registry id holds an ObjectID; an id of another kind counts as Material.
CategoryItemType categoryOf(engine::Node& object, const Bramwick::RegistryId& id) {
  if (auto* general = object.get<Bramwick::IGeneralObject>()) return general->GetCategoryItem();
  if (const auto* item = std::get_if<ObjectID>(&id)) return hub().gameDataMgr->GetDataItem(*item).groupType;
  return CategoryItemType::Material;
}

}  // namespace

engine::Node& menuButton(Driver& d, CategoryItemType category, std::string_view action) {
  // Both menu styles name their root by prefix and category, so Material gives "circleMaterial"
  // when the remote value is above 0 and "barMaterial" otherwise. The choice is read on each call,
  // since it decides which root is searched.
  const bool circle =
      hub().remoteConfigMgr->GetValueRemoteConfig<double>(PyxenFramework::RemoteKey::ShowNewMenuAction) > 0;
  const std::string menu = fmt::format("{}{}", circle ? "circle" : "bar", engine::enumName(category));
  engine::Node* shown = engine::UiQuery(d.scene().require<engine::UiSystem>()).find(menu);
  if (!shown) throw ScriptError(fmt::format("no menu '{}'", menu));
  // The search starts at the menu's root rather than the scene's, so that a button with the same
  // name in another category's menu is not taken.
  engine::Node* button = PyxenFramework::TransformExtension::FindTransformRecursive(*shown, action);
  if (!button) throw ScriptError(fmt::format("the {} menu has no {} button", menu, action));
  return *button;
}

// Chooses the item as a click in the item bar would, then places it at a world position. It throws
// when nothing came of it, so a script cannot run on with an item it believes is there. Powers are
// judged by their temporary object, everything else by the registry.
void spawnItem(Driver& d, ObjectID id, engine::Vec2 at) {
  GameplayMgr& mgr = playingSandbox();
  const auto& row = hub().gameDataMgr->GetDataItem(id);
  closeMenus(mgr);
  mgr.ClickItem(row.groupType, id);
  if (row.groupType == PyxenFramework::CategoryItemType::Power) {
    // A power is no object of the map: a tap makes it act where it lands and lets go of it.
    mgr.SpawnPowerItemAtPos(at);
    // Read before the frame and the despawn, since either may put the power away. The failure is
    // thrown only after the despawn, so an unused power is not left in hand.
    const bool used = mgr.itemPowerTemp && mgr.itemPowerTemp->activeSelf();
    d.step();
    mgr.DespawnPowerItem();
    if (!used) throw ScriptError(fmt::format("no {} was used at {} {}", engine::enumName(id), at.x, at.y));
    return;
  }
  // The registry as it was before the spawn; both values are needed for the comparison after the
  // frame.
  const auto before = mgr.allObjects.last();
  const size_t count = mgr.allObjects.size();
  mgr.SpawnItemAtPos(at);
  d.step();
  const auto after = mgr.allObjects.last();
  // Growth alone would miss an item made in the same frame as another entry went: with 5 entries
  // before and 5 after, the size test fails, but the last entry is now a different object.
  const bool made = mgr.allObjects.size() > count || (after && (!before || after->object != before->object));
  if (!made) throw ScriptError(fmt::format("no {} was made at {} {}", engine::enumName(id), at.x, at.y));
}

void sandbox(Driver& d, const Args& a) {
  // Without MAP the sandbox opens map 1. The lower bound of 0 does not make a number a map, so
  // membership in the enum is tested as well.
  const int map = a.optionalInteger(0, "MAP", 0).value_or(1);
  if (!engine::isEnumMember<PyxenFramework::MapName>(map)) throw ScriptError(fmt::format("no map {}", map));
  GameMgr& h = hub();
  // The game may still be starting behind its loading overlay: the sandbox opens once it is done.
  constexpr float kLongestStart = 10;
  // Polls in tenths of a game second. With no overlay, or an inactive one, the loop ends before
  // its first wait; otherwise it gives up once the count has passed ten seconds.
  for (float waited = 0; h.popupMgr->ObjectLoading && h.popupMgr->ObjectLoading->activeSelf();
       waited += 0.1f) {
    if (waited > kLongestStart) throw ScriptError("the game is still loading");
    d.waitSeconds(0.1f);
  }
  for (auto page : engine::enumValues<PyxenFramework::TutorialType>())
    PyxenFramework::PrefsMgr::ShowTutDone(page);
  // The ids are gathered first and unlocked in a second pass, so that `lockItems` is not changed
  // by an unlock while it is being walked.
  std::vector<ObjectID> locked;
  for (const auto& [id, _] : h.gameDataMgr->lockItems)
    if (h.gameDataMgr->IsItemLocked(id)) locked.push_back(id);
  for (ObjectID id : locked) h.gameDataMgr->UnlockItem(id);
  // The chosen map is stored before the gameplay scene loads, and `EnterGame` gets the same
  // number. The manager is looked up only after `LoadGameplay`, so its absence is reported at that
  // point.
  h.generalVariables->mapSelected = map;
  h.sceneMgr->LoadGameplay();
  sandboxMgr().EnterGame(map);
  d.step();
}

void spawn(Driver& d, const Args& a) {
  // Both coordinates are parsed before the name is looked at, so a bad number fails before
  // anything is made.
  const engine::Vec2 at{a.number(1, "X"), a.number(2, "Y")};
  // An item id wins over a template of the same name. Only this path goes through `spawnItem` and
  // its test that something was made.
  if (auto id = exactMember<ObjectID>(a.word(0))) {
    spawnItem(d, *id, at);
    return;
  }
  auto* templates = d.scene().service<engine::Templates>();
  if (!templates) throw ScriptError("the game has no templates");
  templates->instantiate(a.word(0), nullptr, at, 0);
  d.step();
}

namespace {

/// Registered object N (the last when N is not given), selected as a double tap selects it: a human by
/// its body. The action menu for it shows. Gives the object's category, read before the frame that shows
/// the menu: the object may go in that frame (a bomb whose fuse an earlier button lit).
CategoryItemType selectRegistered(Driver& d, std::optional<int> index) {
  GameplayMgr& mgr = playingSandbox();
  // Positions in this list are the N that scripts use. They shift when an earlier object goes, so
  // an N should not be kept across commands that may remove objects.
  const auto entries = mgr.allObjects.existing();
  if (entries.empty()) throw ScriptError("nothing is registered");
  const int last = static_cast<int>(entries.size()) - 1;
  // With three entries the last is 2, which is also the default. Only the upper end is tested here
  // because both callers parse N with a minimum of 0.
  const int n = index.value_or(last);
  if (n > last) throw ScriptError(fmt::format("object {} is not registered; the last is {}", n, last));
  const auto& entry = entries[static_cast<size_t>(n)];
  engine::Node& object = *entry.object;
  engine::Node* selected = &object;
  if (auto* human = object.get<Bramwick::HumanController>(); human && human->rootPart())
    selected = &human->rootPart()->node();
  // The old selection is cleared first, then the single selection and the list are set to the same
  // node, so that the two agree when the menu opens.
  mgr.ClearMultilSelected();
  mgr.objectSelected = selected;
  mgr.multilObjectSelected.emplace_back(*selected);
  // Asked of the registered object, not of the selected body part, because the entry's id belongs
  // to the former.
  const CategoryItemType category = categoryOf(object, entry.id);
  mgr.ShowMenuActionSingleObject();
  d.step();
  return category;
}

}  // namespace

void select(Driver& d, const Args& a) { selectRegistered(d, a.optionalInteger(0, "N", 0)); }

void act(Driver& d, const Args& a) {
  // The action is checked before anything is selected, so a misspelt one leaves the selection and
  // the menus as they were.
  const auto action = exactMember<ActionObjectType>(a.word(0));
  if (!action) throw ScriptError(fmt::format("no action '{}'", a.word(0)));
  const CategoryItemType category = selectRegistered(d, a.optionalInteger(1, "N", 0));
  // The config's list for the category decides whether the action is offered. By now the object is
  // selected and its menu is open, and both stay so if this fails.
  const auto& buttons = PyxenFramework::GameConfig::actionsOf(category);
  if (std::find(buttons.begin(), buttons.end(), *action) == buttons.end())
    throw ScriptError(fmt::format("the {} menu has no {} button", engine::enumName(category), a.word(0)));
  // The menu's own button, pressed with the mouse.
  d.clickWidget(menuButton(d, category, a.word(0)));
}

void card(Driver& d, const Args& a) {
  // The cast gives null both when there is no ads service and when the service is of another kind,
  // so one test covers both.
  auto* ads = dynamic_cast<engine::LocalAds*>(d.scene().service<engine::Ads>());
  if (!ads) throw ScriptError("the game has no local ads");
  const std::string& what = a.word(0);
  const bool open = ads->isShowingFullScreen();
  if (what == "open" || what == "closed") {
    // Compares what is with what was asked: for "closed" while a card shows, true differs from
    // false and the message says that a card is showing.
    if (open != (what == "open")) throw ScriptError(open ? "a video card is showing" : "no video card shows");
    return;
  }
  if (what != "close") throw ScriptError("card takes open, closed or close");
  if (!open) throw ScriptError("no video card shows");
  // Press and release get a frame each, so that the game sees the button go down before it comes
  // up. Whether the card went away is not tested here; `card closed` does that.
  d.press(0, ads->card().layout().closeButton.center());
  d.step();
  d.release(0);
  d.step();
}

namespace {
/// Any whole number names a slot, negative ones too.
int slotNumber(const Args& a) { return a.integer(0, "N", std::numeric_limits<int>::min()); }
}  // namespace

void save(Driver& d, const Args& a) {
  const int slot = slotNumber(a);
  if (!playingSandbox().SavecurrentMap(slot))
    throw ScriptError(fmt::format("slot {} could not be saved", slot));
  d.step();
}

void load(Driver& d, const Args& a) {
  const int slot = slotNumber(a);
  // The word "any" lets a slot that cannot be read pass without failing the script. Another second
  // word is refused before the load, so a typing slip does not touch the map.
  const bool damagedIsFine = a.count() > 1 && a.word(1) == "any";
  if (a.count() > 1 && !damagedIsFine) throw ScriptError(fmt::format("'{}' is not 'any'", a.word(1)));
  // `LoadMap` stands first in the condition so that it runs with "any" too; that word only
  // silences the failure.
  if (!playingSandbox().LoadMap(slot) && !damagedIsFine)
    throw ScriptError(fmt::format("slot {} could not be read", slot));
  d.step();
}

void undo(Driver& d, const Args&) {
  playingSandbox().Undo();
  d.step();
}

void clear(Driver& d, const Args&) {
  playingSandbox().ClearEverything();
  d.step();
}

// Prints the registry as one JSON object. An object's place in the array is the N that `select`,
// `act` and `check` take, as they all read the same list.
void state(Driver&, const Args&) {
  GameplayMgr& mgr = sandboxMgr();
  // The ordered kind of JSON keeps keys in the order they are added, so the output is stable to
  // read and compare.
  nlohmann::ordered_json objects = nlohmann::ordered_json::array();
  for (const auto& entry : mgr.allObjects.existing()) {
    engine::Node& node = *entry.object;
    nlohmann::ordered_json o;
    o["id"] = Bramwick::registryIdText(entry.id);
    o["x"] = rounded(node.position().x);
    o["y"] = rounded(node.position().y);
    o["angle"] = rounded(node.rotation());
    // The key is left out for objects that have no such interface, so a missing "dead" does not
    // mean false.
    if (auto* live = node.get<Bramwick::ILiveObject>()) o["dead"] = live->IsDied();
    if (auto* human = node.get<Bramwick::HumanController>()) {
      o["health"] = rounded(human->healthRatio());
      // Empty hands and a held object without the general interface both end as null here and
      // print as an empty text; `check hand` writes "-" for the same cases.
      auto* held = human->holdingWeapon ? human->holdingWeapon->get<Bramwick::IGeneralObject>() : nullptr;
      o["holding"] = held ? engine::enumName(held->GetObjectId()) : std::string();
      o["team"] = engine::enumName(human->GetTeamType());
      o["range"] = rounded(human->currentRadiusAttack);
    }
    objects.push_back(std::move(o));
  }
  nlohmann::ordered_json line;
  line["objects"] = std::move(objects);
  // `std::endl` flushes, so a program reading the output through a pipe gets the state at once.
  std::cout << line.dump() << std::endl;
}

namespace {

void checkObject(GameplayMgr& mgr, const Args& a) {
  const auto entries = mgr.allObjects.existing();
  const int n = a.integer(1, "N", 0);
  // N is parsed with a minimum of 0, so this one test is enough before it is used as an index.
  if (n >= static_cast<int>(entries.size()))
    throw ScriptError(fmt::format("object {} is not registered; {} are", n, entries.size()));
  const auto& entry = entries[static_cast<size_t>(n)];
  const std::string id = Bramwick::registryIdText(entry.id);
  if (id != a.word(2)) throw ScriptError(fmt::format("object {} is {}", n, id));
  // The words are "object", N, ID, X, Y and TOLERANCE. Without both coordinates only the id is
  // compared.
  if (a.count() < 5) return;
  const engine::Vec2 want{a.number(3, "X"), a.number(4, "Y")};
  const float tolerance = a.count() > 5 ? a.number(5, "TOLERANCE") : 0.5f;
  const engine::Vec2 at = entry.object->position();
  // The tolerance is a radius, not a limit for each axis: off by 0.4 both ways is about 0.57 away
  // and fails the default of 0.5.
  if (engine::distance(at, want) > tolerance)
    throw ScriptError(fmt::format("object {} is at {:.3f} {:.3f}", n, at.x, at.y));
}

/// The human registered as object N.
Bramwick::HumanController& humanAt(GameplayMgr& mgr, const Args& a) {
  // N counts all registered objects, not just humans, so it is the same number that `state` shows.
  const auto entries = mgr.allObjects.existing();
  const int n = a.integer(1, "N", 0);
  if (n >= static_cast<int>(entries.size()))
    throw ScriptError(fmt::format("object {} is not registered; {} are", n, entries.size()));
  auto* human = entries[static_cast<size_t>(n)].object->get<Bramwick::HumanController>();
  if (!human) throw ScriptError(fmt::format("object {} is no human", n));
  return *human;
}

/// `check hand N ID`: human N holds that item (`-` for nothing); `check team N TEAM`: it is in that team.
void checkHuman(GameplayMgr& mgr, const Args& a) {
  Bramwick::HumanController& human = humanAt(mgr, a);
  std::string have;
  if (a.word(0) == "team") {
    have = engine::enumName(human.GetTeamType());
  } else {
    auto* held = human.holdingWeapon ? human.holdingWeapon->get<Bramwick::IGeneralObject>() : nullptr;
    have = held ? engine::enumName(held->GetObjectId()) : "-";
  }
  if (have != a.word(2))
    throw ScriptError(fmt::format("human {} has {} {}", a.integer(1, "N", 0), a.word(0), have));
}

/// `check winner TEAM TEAM`: of two teams at war, one has lost every human and the other still stands.
void checkWinner(GameplayMgr& mgr, const Args& a) {
  const std::string& first = a.word(1);
  const std::string& second = a.word(2);
  // Index 0 is the first team named, index 1 the second.
  int standing[2] = {0, 0}, fallen[2] = {0, 0};
  for (const auto& entry : mgr.allObjects.existing()) {
    auto* human = entry.object->get<Bramwick::HumanController>();
    if (!human) continue;
    const std::string team(engine::enumName(human->GetTeamType()));
    // Humans of other teams get -1 and are left out, so they do not affect the result. If both
    // words name the same team, all its humans go to side 0 and side 1 fails below for having
    // none.
    const int side = team == first ? 0 : team == second ? 1 : -1;
    if (side < 0) continue;
    (human->IsDied() ? fallen : standing)[side]++;
  }
  // Without this test a misspelt or absent team would have 0 standing and pass for the beaten one.
  for (int side : {0, 1})
    if (standing[side] + fallen[side] == 0)
      throw ScriptError(fmt::format("team {} has no humans", side == 0 ? first : second));
  // The two sides are equal when both still stand or both are gone. So 3 against 0 passes, while 3
  // against 1 and 0 against 0 fail.
  if ((standing[0] == 0) == (standing[1] == 0))
    throw ScriptError(
        fmt::format("no winner: {} {} and {} {} still stand", standing[0], first, standing[1], second));
}

void checkCamera(GameplayMgr& mgr, const Args& a) {
  if (!mgr.mainCam) throw ScriptError("the sandbox has no camera");
  const engine::Vec2 at = mgr.mainCam->node().position();
  const float size = mgr.mainCam->orthographicSize;
  // One tolerance serves both the distance from the wanted point and the difference in size.
  const float tolerance = a.count() > 4 ? a.number(4, "TOLERANCE") : 0.05f;
  const engine::Vec2 want{a.number(1, "X"), a.number(2, "Y")};
  if (engine::distance(at, want) > tolerance || std::abs(size - a.number(3, "SIZE")) > tolerance)
    throw ScriptError(fmt::format("the camera is at {:.3f} {:.3f}, size {:.3f}", at.x, at.y, size));
}

void checkCount(std::string_view what, size_t have, const Args& a) {
  // The minimum of 0 keeps the cast to `size_t` from turning a negative number into a huge one.
  const int want = a.integer(1, "N", 0);
  if (have != static_cast<size_t>(want)) throw ScriptError(fmt::format("{} {}, not {}", have, what, want));
}

size_t selectedCount(const GameplayMgr& mgr) {
  size_t n = 0;
  // Entries that no longer refer to an object are skipped, so the list's own size may be larger
  // than this count.
  for (const auto& object : mgr.multilObjectSelected) n += object ? 1 : 0;
  return n;
}

}  // namespace

void check(Driver&, const Args& a) {
  GameplayMgr& mgr = playingSandbox();
  const std::string& what = a.word(0);
  // Serves both senses of a check: a wanted thing that is missing reads "no hold joint", an
  // unwanted one that is there "a hold joint".
  auto flag = [&](bool have, bool want, std::string_view name) {
    if (have != want) throw ScriptError(fmt::format("{} {}", want ? "no" : "a", name));
  };
  if (what == "objects") return checkCount("objects are registered", mgr.allObjects.existing().size(), a);
  if (what == "selected") return checkCount("objects are selected", selectedCount(mgr), a);
  if (what == "object") return checkObject(mgr, a);
  if (what == "camera") return checkCamera(mgr, a);
  if (what == "hand" || what == "team") return checkHuman(mgr, a);
  if (what == "winner") return checkWinner(mgr, a);
  // The "!" is understood only by the flags below. "!objects" matches none of the comparisons
  // above, becomes "objects" here and ends in the final throw.
  const bool want = !what.starts_with('!');
  const std::string name = want ? what : what.substr(1);
  if (name == "holding") return flag(static_cast<bool>(mgr.relativeJointHoldObject), want, "hold joint");
  if (name == "line") return flag(static_cast<bool>(mgr.lineConnectPreview), want, "preview line");
  // The rectangle must be active as well as present; the other two flags ask only whether the
  // thing exists.
  if (name == "rectangle")
    return flag(mgr.rectangeMultilSelect && mgr.rectangeMultilSelect->node().activeInHierarchy(), want,
                "selection rectangle");
  throw ScriptError(fmt::format("cannot check '{}'", what));
}

void wheel(Driver& d, const Args& a) {
  engine::Input& in = d.app().input();
  // The mouse is moved before the scroll so that the wheel turns over that world point. Without
  // both coordinates it stays where it was.
  if (a.count() == 3) in.mouseMove(d.worldToScreen({a.number(1, "X"), a.number(2, "Y")}));
  in.scroll(a.number(0, "STEPS"));
  d.step();
}

void right(Driver& d, const Args& a) {
  const std::string& how = a.word(0);
  engine::Input& in = d.app().input();
  // "down" leaves the button held across later commands until "up" is given, which allows drags
  // with the right button.
  if (how == "down" || how == "up") {
    in.mouseButtonEvent(engine::MouseButton::Right, how == "down");
  } else if (how == "click") {
    in.mouseButtonEvent(engine::MouseButton::Right, true);
    // Gives the press a frame of its own; the release gets the shared frame at the end.
    d.step();
    in.mouseButtonEvent(engine::MouseButton::Right, false);
  } else {
    throw ScriptError("right takes down, up or click");
  }
  d.step();
}

// FINGER defaults to 1 and may not be lower, which keeps out 0, the mouse.
void cancel(Driver& d, const Args& a) {
  // Only touches are taken away by the system; the mouse lets go through its button.
  d.cancel(a.optionalInteger(0, "FINGER", 1).value_or(1));
  d.step();
}

}  // namespace tumblebox::drive
