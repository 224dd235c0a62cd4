/*
 * Plays the artillery game from a script. The dispatcher at the end picks a helper by the first
 * word; the helpers read the match through the game's singletons and act on it through the stick
 * and the fire button, stepping the driver so that the game runs between inputs. Aiming, waiting
 * for the player and repeated play share one test of whether the player may aim, so they agree on
 * when a throw can begin. Failed checks, timeouts and a missing match surface as ScriptError.
 */
#include "artillery_commands.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "minigames/artillery/tavrik_bombs.h"
#include "minigames/artillery/tavrik_fighter.h"
#include "minigames/artillery/tavrik_game_manager.h"
#include "minigames/artillery/tavrik_special_bombs.h"
#include "minigames/artillery/tavrik_ui_manager.h"

namespace tumblebox::drive {

namespace {

using namespace TopLane::AAtrox;

constexpr int kMouseFinger = 0;
constexpr float kDefaultUntil = 60;  // seconds of game time

// Looks the singleton up on each call, so a closed game gives a ScriptError rather than a null
// dereference.
TavrikGameManager& match() {
  TavrikGameManager* m = TavrikGameManager::instance.get();
  if (!m) throw ScriptError("the artillery game is not open");
  return *m;
}

// Team numbers follow the match's `turn` field: 1 for the player, 2 for the enemy.
int team(const Args& a, size_t i) {
  const std::string& w = a.word(i);
  if (w == "player") return 1;
  if (w == "enemy") return 2;
  throw ScriptError(fmt::format("'{}' is not player or enemy", w));
}

// Side 1 is the player and any other number the enemy, so pass a result of team().
RagdollControlerTavrik& fighter(int side) {
  auto& f = side == 1 ? match().playerControl : match().enemyControl;
  if (!f) throw ScriptError("no match is being played");
  return *f;
}

// -1 marks a fighter that does not exist, which lets `state` report before a match has begun.
int health(const engine::Ref<RagdollControlerTavrik>& f) { return f ? f->heath : -1; }

// `turn` alone is not enough: the match must also be ready, the attack controls visible and the
// game not over.
bool playerMayAim() {
  TavrikUIManager* hud = TavrikUIManager::instance.get();
  return match().turn == 1 && match().readyForAttack && hud && hud->attackUI &&
         hud->attackUI->activeInHierarchy() && !TavrikGameManager::gameOver;
}

/// What of the last match could still act: a bomb, a mini bomb, a mine, a robot or a fire that shows.
std::vector<std::string> leftOver() {
  std::vector<std::string> out;
  TavrikFireBulletManager* launcher = TavrikFireBulletManager::instance.get();
  if (!launcher) return out;
  auto note = [&out](const engine::Ref<engine::Node>& n) {
    if (n && n->activeSelf()) out.push_back(n->name());
  };
  // Pooled objects stay listed while inactive, so activeSelf() decides what counts. A cluster or
  // petrol bomb's own pool is searched even when the bomb itself is hidden, because its mini bombs
  // or fires may still show.
  for (auto& bomb : launcher->bombsPool) {
    note(bomb);
    if (!bomb) continue;
    if (auto* cluster = bomb->get<TavrikClusterBomb>())
      for (auto& mini : cluster->miniBombsPool) note(&mini->node());
    if (auto* petrol = bomb->get<TavrikPetrolGas>())
      for (auto& fire : petrol->firePool) note(fire);
  }
  for (auto& mine : TavrikLandMine::cloneLaneMinePool) note(mine);
  for (auto& robot : TavrikRobotBomb::cloneRobotBombPool) note(robot);
  return out;
}

// Drags the stick and releases it, without firing; the caller clicks the fire button.
void aim(Driver& d, float force, float angle) {
  TavrikUIManager* hud = TavrikUIManager::instance.get();
  if (!hud || !hud->attackJoystick) throw ScriptError("the artillery HUD is not there");
  if (!playerMayAim()) throw ScriptError("it is not the player's turn to aim");
  engine::Node& stick = hud->attackJoystick->node();
  // The stick measures itself a moment after it first shows.
  for (int i = 0; i < Driver::framesFor(1) && hud->attackJoystick->worldsizeJoyStick <= 0; ++i) d.step();
  const float reach = hud->attackJoystick->worldsizeJoyStick;
  if (reach <= 0) throw ScriptError("the stick does not measure itself");
  const float radians = angle * engine::kDegToRad;
  // The pull points away from the angle, like a slingshot, and force is a percentage of the
  // stick's reach. Force 50 at angle 0 pulls half the reach to the left; at angle 90 it pulls
  // straight down.
  const engine::Vec2 pull = engine::Vec2{-std::cos(radians), -std::sin(radians)} * (force / 100 * reach);
  const engine::Vec2 from = d.widgetPressPoint(stick);
  d.press(kMouseFinger, from);
  d.step();
  constexpr int kFrames = 20;
  // Counting from 1 to kFrames makes the last drag land exactly on the full pull.
  for (int i = 1; i <= kFrames; ++i) {
    d.drag(kMouseFinger, from + pull * (static_cast<float>(i) / kFrames));
    d.step();
  }
  d.release(kMouseFinger);
  d.step();
}

void until(Driver& d, const Args& a) {
  const std::string& what = a.word(1);
  const float seconds = a.count() > 2 ? a.number(2, "SECONDS") : kDefaultUntil;
  // Waiting for a turn fails at once when the match ends, since that turn can no longer come. A
  // word other than `over`, `player` or `enemy` is refused by team().
  auto reached = [&] {
    if (what == "over") return TavrikGameManager::gameOver;
    if (TavrikGameManager::gameOver)
      throw ScriptError(fmt::format("the match ended before the {}'s turn", what));
    return team(a, 1) == 1 ? playerMayAim() : match().turn == 2;
  };
  const double end = d.scene().time().time + seconds;
  // The condition is tested before the deadline, so one that already holds passes without running
  // a frame.
  while (!reached()) {
    if (d.scene().time().time > end) throw ScriptError(fmt::format("no {} within {} s", what, seconds));
    d.step();
  }
}

// Plays the player's turns with one aim until the match is over: a throw whenever it is the player's
// turn, the computer's turns played out between them.
void play(Driver& d, const Args& a) {
  const float force = a.number(1, "FORCE"), angle = a.number(2, "ANGLE");
  const int turns = a.count() > 3 ? a.integer(3, "TURNS", 1) : 20;
  for (int turn = 0; turn < turns; ++turn) {
    // Each turn gets a fresh 60 seconds, so a long match is not cut off by the sum of its turns.
    const double end = d.scene().time().time + kDefaultUntil;
    while (!playerMayAim() && !TavrikGameManager::gameOver) {
      if (d.scene().time().time > end) throw ScriptError("the player's turn never came");
      d.step();
    }
    if (TavrikGameManager::gameOver) return;
    aim(d, force, angle);
    d.clickWidget("fireButton");
  }
  throw ScriptError(fmt::format("the match is not over after {} throws", turns));
}

void check(const Args& a) {
  const std::string& what = a.word(1);
  if (what == "turn") {
    if (match().turn != team(a, 2)) throw ScriptError(fmt::format("it is team {}'s turn", match().turn));
  } else if (what == "winner") {
    const int winner = team(a, 2);
    const int loser = winner == 1 ? 2 : 1;
    if (!TavrikGameManager::gameOver) throw ScriptError("the match is not over");
    // Winning needs the loser at or below 0 and the winner above it, so a match that leaves both
    // at 0 passes for neither side.
    if (fighter(loser).heath > 0 || fighter(winner).heath <= 0)
      throw ScriptError(fmt::format("health {} to {}", fighter(1).heath, fighter(2).heath));
  } else if (what == "hurt" || what == "!hurt") {
    RagdollControlerTavrik& f = fighter(team(a, 2));
    // Both forms share one comparison: with 80 of 100 left, `hurt` passes and `!hurt` throws; at
    // full health it is the other way round.
    if ((f.heath < f.maxHeath) != (what == "hurt"))
      throw ScriptError(fmt::format("{} has {} of {}", a.word(2), f.heath, f.maxHeath));
  } else if (what == "clean") {
    const std::vector<std::string> left = leftOver();
    if (!left.empty()) throw ScriptError(fmt::format("left over: {}", fmt::join(left, ", ")));
  } else {
    throw ScriptError(fmt::format("nothing to check called '{}'", what));
  }
}

}  // namespace

void artillery(Driver& d, const Args& a) {
  const std::string& sub = a.word(0);
  if (sub == "state") {
    TavrikGameManager& m = match();
    // Prints one line of JSON; the doubled braces are fmt's escape for literal ones.
    fmt::print("{{\"turn\":{},\"ready\":{},\"over\":{},\"player\":{},\"enemy\":{},\"map\":{}}}\n", m.turn,
               m.readyForAttack, TavrikGameManager::gameOver, health(m.playerControl), health(m.enemyControl),
               m.lastMapIndex);
  } else if (sub == "aim" || sub == "throw") {
    aim(d, a.number(1, "FORCE"), a.number(2, "ANGLE"));
    if (sub == "throw") d.clickWidget("fireButton");
  } else if (sub == "play") {
    play(d, a);
  } else if (sub == "until") {
    until(d, a);
  } else if (sub == "check") {
    check(a);
  } else {
    throw ScriptError(fmt::format("no artillery command '{}'", sub));
  }
}

}  // namespace tumblebox::drive
