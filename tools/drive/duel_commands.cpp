/*
 * Hosts a duel inside the running game and lets a script play it. `duel` has to come first: it
 * loads the scene that holds the fighters and gives each its joystick and weapon, which `stick`
 * then steers and `fighter` checks. All three find a fighter afresh by team name through
 * `fighterOf`, so no pointer is kept between commands.
 */
#include "duel_commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "minigames/duel/duelist_pool.h"
#include "minigames/duel/duelist_weapon_data.h"
#include "minigames/duel/ragdoll_control.h"
#include "minigames/duel/weapon_base.h"

namespace tumblebox::drive {

namespace {
using namespace Jungle::Rumble;

constexpr const char* kDuelScene = "Scenes/DuelScene";

RagdollControl& fighterOf(Driver& d, const std::string& team) {
  if (team != "red" && team != "green") throw ScriptError("TEAM is red or green");
  engine::Node* root = d.scene().find(team == "red" ? "fighterRed" : "fighterGreen");
  if (!root) throw ScriptError("no duel is hosted; use duel first");
  return root->require<RagdollControl>();
}

DLWeaponID weaponNamed(const std::string& word) {
  auto id = engine::parseEnum<DLWeaponID>(word);
  // Comparing the parsed value's name with the word accepts the exact spelling alone, whatever
  // else the parser may take.
  if (!id || engine::enumName(*id) != word) throw ScriptError(fmt::format("no duel weapon '{}'", word));
  return *id;
}
}  // namespace

void duel(Driver& d, const Args& a) {
  // Both names are resolved before the scene is touched, so a misspelt weapon leaves the game as
  // it was.
  const DLWeaponID red = weaponNamed(a.word(0)), green = weaponNamed(a.word(1));
  engine::Scene& scene = d.scene();
  // The game's kept roots (its hub, camera and canvases) step aside for the duel's own.
  std::vector<engine::Node*> kept;
  // Noted before the load, as this list is what later tells the game's roots from the duel's.
  for (auto& root : scene.roots()) kept.push_back(root.get());
  scene.require<engine::Templates>().loadScene(kDuelScene);
  d.step();
  for (auto& root : scene.roots())
    if (std::find(kept.begin(), kept.end(), root.get()) != kept.end()) root->setActive(false);
  for (auto [team, id] : {std::pair{"red", red}, std::pair{"green", green}}) {
    RagdollControl& f = fighterOf(d, team);
    // `team` is a plain character pointer; the std::string makes this compare the text and not the
    // addresses.
    const std::string stickName =
        std::string("CanvasDuel/") + (team == std::string("red") ? "stickRed" : "stickGreen");
    f.joystick = &scene.find(stickName)->require<engine::Joystick>();
    const engine::Template* prefab = DuelistWeaponData::instance->dictPrefabsWeapon.at(id);
    f.ChangerWeaponHolding(DuelistPool::Spawn(*prefab, {}, 0).require<WeaponBase>());
  }
  d.step();
}

void stick(Driver& d, const Args& a) {
  fighterOf(d, a.word(0)).joystick->setDirection({a.number(1, "X"), a.number(2, "Y")});
  d.step();
}

void fighter(Driver& d, const Args& a) {
  const RagdollControl& f = fighterOf(d, a.word(0));
  const std::string& want = a.word(1);
  if (want != "alive" && want != "dead") throw ScriptError("say alive or dead");
  // Both sides are booleans, so one comparison covers both wishes: a living fighter with `dead`
  // wanted gives false against true and fails.
  if (f.IsDead() != (want == "dead"))
    throw ScriptError(
        fmt::format("the {} fighter is {} (health {})", a.word(0), f.IsDead() ? "dead" : "alive", f.heath));
}

}  // namespace tumblebox::drive
