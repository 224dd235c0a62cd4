// The whole game without drawing, on the shipped templates and the real frame: humans walking among
// heaps of crates beside the same bodies on bare Box2D, a fight's frame times, what a warm blast, shot
// and wound still load, the heap after many rounds of filling and clearing the map, and how long the
// start takes. Each case is one run of its scene; its figures are the counters.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/launch.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/bare_world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_system.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/hub/game_mgr.h"
#include "framework/views/popup_mgr.h"
#include "humans/human_controller.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/object_interfaces.h"
#include "session.h"

namespace {

using Clock = std::chrono::steady_clock;
using Bramwick::HumanController;
using PyxenFramework::TeamLivingType;
using tumblebox::drive::Session;

constexpr float kFrame = engine::App::kSimulatedFrame;
constexpr int kHumans = 13;
// The meadow, where the sandbox opens: floor at y 0, walls inside x ±26.
constexpr float kCrate = 0.42f;  // a crate's pitch in a heap, a little over its side
constexpr float kHumanSpacing = 3;
constexpr float kMeadowHalfWidth = 26;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

/// The processor time this thread has used.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void useAssets() {
  static const bool found = tumblebox::useAssets("/proc/self/exe").has_value();
  tumblebox::applyLogLevelFromEnvironment();
  if (!found) throw std::runtime_error("cannot find the game's assets");
}

/// The sandbox, entered as the driver's `sandbox` enters it: the meadow.
std::unique_ptr<Session> sandboxSession() {
  useAssets();
  auto session = std::make_unique<Session>();
  session->play("sandbox\nwait 0.5\n");
  return session;
}

Bramwick::GameplayMgr& gameplay() { return *PyxenFramework::GameMgr::instance->gameplayMgr; }

/// Where `n` crates go: fourteen piles with a human between each two, at most 11 rows high. Crates
/// dropped one onto another in taller piles topple while they are dropped, on bare Box2D as in the
/// game (1,000 four wide in 18 rows, 3,000 four wide in 54), and fill the humans' places; piles that
/// need more room than the meadow's widen it.
struct CrateLayout {
  int wide = 3;                        // crates side by side in a pile
  float spacing = kHumanSpacing;       // from one human to the next
  float halfWidth = kMeadowHalfWidth;  // the walls' inner faces

  explicit CrateLayout(int crates) {
    constexpr int kPiles = kHumans + 1, kRows = 11;
    const int perPile = (crates + kPiles - 1) / kPiles;
    wide = std::max(3, (perPile + kRows - 1) / kRows);
    spacing = std::max(kHumanSpacing, static_cast<float>(wide) * kCrate + 1.5f);
    halfWidth = std::max(kMeadowHalfWidth, kPiles / 2.0f * spacing + 2);
  }
  float humanX(int i) const { return (static_cast<float>(i) - (kHumans - 1) / 2.0f) * spacing; }
};

float humanX(int i) { return CrateLayout(0).humanX(i); }

/// Moves the meadow's walls out to ±`halfWidth` and stretches its floor and ceiling between them: an
/// arena for the benchmarks alone.
void widenMeadow(float halfWidth) {
  if (halfWidth <= kMeadowHalfWidth) return;
  engine::Node& map = *gameplay().goMap;
  const float out = halfWidth - kMeadowHalfWidth;
  for (const char* name : {"wallLeft", "wallRight", "floor", "ceiling"}) {
    engine::Node* part = map.find(name);
    if (!part) throw std::runtime_error(fmt::format("the meadow has no {}", name));
    auto* box = part->get<engine::BoxCollider>();
    const engine::Vec2 at = part->position();
    if (at.x != 0) {
      part->setPosition({at.x + (at.x < 0 ? -out : out), at.y});
    } else {
      box->size = engine::Vec2{2 * halfWidth, box->size->y};
    }
  }
}

/// Spawn lines for `n` crates in piles between the humans' places, a pile beyond each end: bottom rows
/// first, a crate's pitch apart.
std::string cratePiles(int n) {
  const CrateLayout layout(n);
  const int piles = kHumans + 1;
  std::string lines;
  for (int i = 0; i < n; ++i) {
    const int pile = i % piles, inPile = i / piles;
    const float centre = layout.humanX(pile) - layout.spacing / 2;
    const float x = centre + (static_cast<float>(inPile % layout.wide) - (layout.wide - 1) / 2.0f) * kCrate;
    const float y = kCrate / 2 + static_cast<float>(inPile / layout.wide) * kCrate + 0.02f;
    lines += fmt::format("spawn Wood {:.3f} {:.3f}\n", x, y);
  }
  return lines;
}

std::string humanLine(int i, const CrateLayout& layout = CrateLayout(0)) {
  return fmt::format("spawn TomatoMan2 {:.2f} 1.4\n", layout.humanX(i));
}

std::vector<HumanController*> humans() {
  std::vector<HumanController*> all;
  for (const auto& entry : gameplay().allObjects.existing())
    if (auto* h = entry.object->get<HumanController>()) all.push_back(h);
  return all;
}

/// Frames of the real scene without drawing, `seconds` of play.
void play(Session& s, float seconds) { s.driver().waitSeconds(seconds); }

// ---- 13 walking humans among heaps of crates, beside bare Box2D

/// The piles of crates and a human between each two, every human set walking from its menu.
std::string walkingAmong(int crates) {
  const CrateLayout layout(crates);
  std::string setup = cratePiles(crates);
  for (int i = 0; i < kHumans; ++i) setup += humanLine(i, layout);
  setup += "wait 2\n";
  for (int i = 0; i < kHumans; ++i) setup += fmt::format("act Walk {}\n", crates + i);
  return setup;
}

void BM_WalkingAmongCratesBesideBareBox2D(benchmark::State& state) {
  const int crates = static_cast<int>(state.range(0));
  constexpr float kPlay = 5;  // seconds measured
  constexpr float kChunk = 0.5f;
  auto session = sandboxSession();
  widenMeadow(CrateLayout(crates).halfWidth);
  session->play(walkingAmong(crates) + "wait 1\n");
  engine::Physics& physics = session->scene().physics();
  // A crate turned more than 6 degrees off square has fallen from its pile.
  int fallen = 0;
  for (const auto& entry : gameplay().allObjects.existing()) {
    const float off = std::fmod(std::fabs(entry.object->rotation()), 90.0f);
    if (!entry.object->get<HumanController>() && off > 6 && off < 84) ++fallen;
  }

  double gameTime = 0, bareTime = 0;
  size_t steps = 0, bodies = 0, joints = 0, pushes = 0;
  for (auto _ : state) {
    engine::BareWorld bare(physics);
    engine::PushLog log;
    log.pushes.reserve(1 << 16);
    // Half a second of play, then its steps on the copy, in turn: both sides meet the same load of the
    // machine. Each is timed on the thread's processor clock: the machine is shared, and a stretch in
    // which another program had the core is neither side's.
    for (float played = 0; played < kPlay; played += kChunk) {
      log.clear();
      physics.recordPushes(&log);
      const double start = threadSeconds();
      play(*session, kChunk);
      gameTime += threadSeconds() - start;
      physics.recordPushes(nullptr);
      const double bareStart = threadSeconds();
      for (size_t i = 0; i < log.steps.size(); ++i) bare.step(log, i);
      bareTime += threadSeconds() - bareStart;
      steps += log.steps.size();
      pushes += log.pushes.size();
    }
    bodies = bare.bodyCount();
    joints = bare.jointCount();
  }
  const double played = kPlay * static_cast<double>(state.iterations());
  size_t walking = 0;
  for (HumanController* h : humans()) walking += h->isWalking ? 1 : 0;
  state.counters["game_ms_per_play_s"] = 1e3 * gameTime / played;
  state.counters["bare_ms_per_play_s"] = 1e3 * bareTime / played;
  state.counters["ratio"] = gameTime / bareTime;
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["bodies"] = static_cast<double>(bodies);
  state.counters["joints"] = static_cast<double>(joints);
  state.counters["pushes_per_step"] = static_cast<double>(pushes) / static_cast<double>(steps);
  state.counters["walking"] = static_cast<double>(walking);
  state.counters["crates_fallen"] = fallen;
}
BENCHMARK(BM_WalkingAmongCratesBesideBareBox2D)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// ---- a steady sandbox against one with 13 walking humans

/// The mean of `seconds` of frames without drawing, on the thread's processor clock; adds the widgets the
/// frames laid out to `laidOut`.
double meanFrame(Session& s, float seconds, size_t* laidOut = nullptr) {
  const int count = static_cast<int>(seconds / kFrame);
  const auto* ui = s.scene().service<engine::UiSystem>();
  const double start = threadSeconds();
  for (int f = 0; f < count; ++f) {
    s.app().frame(kFrame, false);
    if (laidOut && ui) *laidOut += ui->frameLayout().nodes;
  }
  return (threadSeconds() - start) / count;
}

void BM_SteadyBesideWalking(benchmark::State& state) {
  constexpr int kCrates = 300;
  constexpr float kMeasure = 5;
  // The game is one per process: the piles settle and are timed alone, then the humans join and walk.
  auto session = sandboxSession();
  session->play(cratePiles(kCrates) + "wait 4\n");
  double still = 0, moving = 0;
  size_t lookedAt = 0, laidOut = 0;
  for (auto _ : state) {
    still = meanFrame(*session, kMeasure, &laidOut);
    const auto looked = session->scene().physics().lastStepSync();
    lookedAt = looked.colliders + looked.bodies + looked.joints;
    std::string walkers;
    for (int i = 0; i < kHumans; ++i) walkers += humanLine(i);
    walkers += "wait 2\n";
    for (int i = 0; i < kHumans; ++i) walkers += fmt::format("act Walk {}\n", kCrates + i);
    session->play(walkers + "wait 2\n");
    moving = meanFrame(*session, kMeasure);
  }
  state.counters["steady_frame_ms"] = 1e3 * still;
  state.counters["walking_frame_ms"] = 1e3 * moving;
  state.counters["steady_over_walking"] = still / moving;
  state.counters["steady_sync_looked_at"] = static_cast<double>(lookedAt);
  state.counters["steady_widgets_laid_out"] = static_cast<double>(laidOut);
}
BENCHMARK(BM_SteadyBesideWalking)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- 13 armed humans fighting among 100 crates, with fire and grenades

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
  return v[i];
}

/// The `i`th human joins a side, the two alternately, and hunts the other over the whole map.
void hunt(HumanController& man, size_t i) {
  man.ChangeTeam(i % 2 ? TeamLivingType::Red : TeamLivingType::Green);
  man.currentRadiusAttack = 30;
  man.AutoAttack(true);
}

/// Two teams of armed humans, every third one with a blade, among piles of crates, on the humans'
/// places except those in `leftFree`; they hunt each other by auto attack.
void armedFight(Session& s, int crates, const std::vector<int>& leftFree = {}) {
  static const char* weapons[] = {"Pistol", "Ak47", "Knife", "Shotgun", "Ar15", "Katana", "PKM"};
  std::string setup = cratePiles(crates);
  for (int i = 0; i < kHumans; ++i)
    if (std::find(leftFree.begin(), leftFree.end(), i) == leftFree.end()) setup += humanLine(i);
  setup += "wait 1.5\n";
  s.play(setup);
  std::vector<HumanController*> men = humans();
  for (size_t i = 0; i < men.size(); ++i) {
    const engine::Vec2 at = men[i]->node().position();
    // Beside the human: a drop inside another object is refused.
    s.play(fmt::format("spawn {} {:.2f} 1\n", weapons[i % std::size(weapons)], at.x + 0.5f));
    men[i]->PickWeaponNearest(1.5f);
    hunt(*men[i], i);
  }
}

/// Drops an item in a frame of its own and, with `setOff`, sets it going as its menu's first button does
/// (a grenade's pin, a bomb's fuse). False when the sandbox refused the drop (something of the fight
/// stood on the spot); the frame still ran.
bool drop(Session& s, const char* id, float x, float y, bool setOff) {
  try {
    s.play(fmt::format("spawn {} {:.2f} {:.2f}\n", id, x, y));
  } catch (const std::exception&) {
    return false;
  }
  if (setOff)
    if (auto last = gameplay().allObjects.last())
      if (auto* actions = last->object->get<Bramwick::IBaseActionObject>()) actions->Active();
  return true;
}

/// Every so often a grenade, pin pulled, over the middle of the map, or fire on a pile; one frame.
bool throwSomething(Session& s, int beat) {
  const float x = humanX(beat % kHumans);
  if (beat % 2 == 0) return drop(s, "Grenade", x, 4, true);
  return drop(s, "Fire", x - kHumanSpacing / 2, 1, false);
}

void BM_FightFrames(benchmark::State& state) {
  constexpr float kFight = 10;  // seconds measured
  constexpr int kBeatFrames = 90;
  auto session = sandboxSession();
  // A first grenade and a first fire, away in a corner, before the fight: the first drop of a kind in
  // a run parses its template and reads its sounds, which the warm case measures on its own.
  session->play("spawn Grenade -20 10\nspawn Fire 20 10\nwait 4\nclear\n");
  armedFight(*session, 100);
  engine::Physics& physics = session->scene().physics();
  // Frames are timed on the thread's own clock: the machine is shared, and a frame put off by another
  // program is not the game's. The wall clock's 99th percentile is reported beside it.
  std::vector<double> frames, stepped, wall;
  int armed = 0;
  for (HumanController* h : humans()) armed += h->holdingWeapon ? 1 : 0;
  for (auto _ : state) {
    const int count = static_cast<int>(kFight / kFrame);
    for (int f = 0; f < count; ++f) {
      const uint32_t stepsBefore = physics.stepCount();
      const double cpuStart = threadSeconds();
      const auto start = Clock::now();
      // A drop runs its frame itself, with the item made in it, as a tap makes it.
      if (f % kBeatFrames == 0) {
        throwSomething(*session, f / kBeatFrames);
      } else {
        session->app().frame(kFrame, false);
      }
      wall.push_back(seconds(Clock::now() - start));
      const double t = threadSeconds() - cpuStart;
      frames.push_back(t);
      if (physics.stepCount() != stepsBefore) stepped.push_back(t);
    }
  }
  const double p99 = percentile(frames, 0.99), median = percentile(stepped, 0.5);
  double total = 0;
  for (double t : frames) total += t;
  int living = 0;
  for (HumanController* h : humans()) living += h->isDied ? 0 : 1;
  state.counters["p99_ms"] = 1e3 * p99;
  state.counters["median_stepped_ms"] = 1e3 * median;
  state.counters["p99_over_median"] = p99 / median;
  state.counters["mean_ms"] = 1e3 * total / static_cast<double>(frames.size());
  state.counters["max_ms"] = 1e3 * percentile(frames, 1);
  state.counters["wall_p99_ms"] = 1e3 * percentile(wall, 0.99);
  state.counters["armed"] = armed;
  state.counters["alive_after"] = living;
}
BENCHMARK(BM_FightFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the largest fight: the armed humans with special characters, turrets, a tank, a helicopter and a
// black hole among 300 crates

/// What joins the armed humans, where it is dropped. The sandbox takes 13 humans at most, and the
/// droids and the giant are humans: they stand on four of the humans' places, between the piles. The
/// turrets stand on the floor beyond the outer piles, the tank and the helicopter come down in the
/// middle.
struct Joiner {
  const char* id;
  float x, y;
};
constexpr int kJoinerPlaces[] = {1, 5, 7, 11};
const Joiner kJoiners[] = {
    {"SaberDroid", humanX(1), 2}, {"ElectroDroid", humanX(5), 2},
    {"IceDroid", humanX(7), 2},   {"TitanGunMan", humanX(11), 3},
    {"GatlingTurret", -24, 1},    {"GatlingTurret", 24, 1},
    {"NavalTurret", -10, 8},      {"TankT90", 0, 8},
    {"LittleHelicopter", 8, 9},
};

/// Drops them; a drop the sandbox refuses (onto something that rolled there) is counted.
int dropJoiners(Session& s) {
  int refused = 0;
  for (const Joiner& j : kJoiners) {
    try {
      s.play(fmt::format("spawn {} {:.1f} {:.1f}\n", j.id, j.x, j.y));
    } catch (const std::exception&) {
      ++refused;
    }
  }
  return refused;
}

void BM_LargestFightFrames(benchmark::State& state) {
  constexpr float kFight = 10;
  auto session = sandboxSession();
  auto& templates = session->scene().require<engine::Templates>();
  // Every kind that takes part, once, before the fight: a first of its kind reads its template, its
  // drawings and its sounds.
  session->play("spawn Grenade -20 10\nspawn Fire 20 10\n");
  drop(*session, "BlackholeBomb", 0, 12, true);
  dropJoiners(*session);
  session->play("wait 6\nclear\nwait 0.5\n");
  armedFight(*session, 300, {std::begin(kJoinerPlaces), std::end(kJoinerPlaces)});
  const size_t armed = humans().size();
  const int refused = dropJoiners(*session);
  session->play("wait 1\n");
  const std::vector<HumanController*> cast = humans();
  for (size_t i = armed; i < cast.size(); ++i) hunt(*cast[i], i);
  engine::Physics& physics = session->scene().physics();
  const size_t parsed = templates.parseCount(), decoded = engine::Image::decodeCount();
  std::vector<double> frames, stepped;
  const size_t objects = gameplay().allObjects.existing().size();
  int dropsRefused = 0;
  for (auto _ : state) {
    const int count = static_cast<int>(kFight / kFrame);
    for (int f = 0; f < count; ++f) {
      const uint32_t stepsBefore = physics.stepCount();
      const double cpuStart = threadSeconds();
      if (f == count / 3) {
        // The black hole opens in the middle of the fight, in a frame of its own.
        dropsRefused += drop(*session, "BlackholeBomb", 0, 12, true) ? 0 : 1;
      } else if (f % 90 == 0) {
        dropsRefused += throwSomething(*session, f / 90) ? 0 : 1;
      } else {
        session->app().frame(kFrame, false);
      }
      const double t = threadSeconds() - cpuStart;
      frames.push_back(t);
      if (physics.stepCount() != stepsBefore) stepped.push_back(t);
    }
  }
  const double p99 = percentile(frames, 0.99), median = percentile(stepped, 0.5);
  state.counters["p99_ms"] = 1e3 * p99;
  state.counters["median_stepped_ms"] = 1e3 * median;
  state.counters["p99_over_median"] = p99 / median;
  state.counters["max_ms"] = 1e3 * percentile(frames, 1);
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["joiners_refused"] = refused;
  state.counters["humans"] = static_cast<double>(cast.size());
  state.counters["drops_refused"] = dropsRefused;
  state.counters["bodies"] = static_cast<double>(physics.bodyCount());
  state.counters["templates_parsed"] = static_cast<double>(templates.parseCount() - parsed);
  state.counters["images_decoded"] = static_cast<double>(engine::Image::decodeCount() - decoded);
}
BENCHMARK(BM_LargestFightFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- a blast, a shot and a wound, once the pools are warm

/// A human with a pistol aimed at another, a shot, and a blast beside them.
void shotWoundBlast(Session& s) {
  s.play("clear\nspawn TomatoMan2 -2 1.4\nspawn TomatoMan2 2 1.4\nwait 1.5\nspawn Pistol -2 1\n");
  std::vector<HumanController*> men = humans();
  if (men.size() != 2) throw std::runtime_error("the two humans were not made");
  men[0]->PickWeaponNearest(1.5f);
  men[0]->currentRadiusAttack = 10;
  men[0]->AutoAttack(true);
  s.play("wait 2\nspawn Blast 2.5 0.5\nwait 2\n");
}

void BM_WarmBlastShotWound(benchmark::State& state) {
  auto session = sandboxSession();
  shotWoundBlast(*session);  // fills the pools and the caches
  auto& templates = session->scene().require<engine::Templates>();
  const size_t parsed = templates.parseCount(), decoded = engine::Image::decodeCount();
  for (auto _ : state) shotWoundBlast(*session);
  state.counters["templates_parsed"] = static_cast<double>(templates.parseCount() - parsed);
  state.counters["images_decoded"] = static_cast<double>(engine::Image::decodeCount() - decoded);
}
BENCHMARK(BM_WarmBlastShotWound)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the heap after rounds of filling and clearing the map

size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

/// Every item of the catalogue's tabs, on a grid over the meadow, a few at a time between short waits,
/// then played a little and cleared. A drop the sandbox refuses (inside another object) is left out.
size_t fillWithEveryKindAndClear(Session& s, const std::vector<std::string>& ids, size_t& refused) {
  constexpr int kColumns = 24;
  for (size_t i = 0; i < ids.size(); ++i) {
    const float x = -23.0f + 2.0f * static_cast<float>(i % kColumns);
    const float y = 2.5f + 3.0f * static_cast<float>((i / kColumns) % 4);
    try {
      s.play(fmt::format("spawn {} {:.1f} {:.1f}\n", ids[i], x, y));
    } catch (const std::exception&) {
      ++refused;
    }
    if (i % kColumns == kColumns - 1) s.play("wait 0.3\n");
  }
  s.play("wait 0.5\n");
  const size_t objects = gameplay().allObjects.existing().size();
  s.play("clear\nwait 0.2\n");
  return objects;
}

void BM_MemoryOverFillClearRounds(benchmark::State& state) {
  auto session = sandboxSession();
  std::vector<std::string> ids;
  for (const auto& row : PyxenFramework::GameMgr::instance->gameDataMgr->dataWeapons)
    if (!row.spriteUIPath.empty() && !row.isHideItem) ids.emplace_back(engine::enumName(row.id));
  size_t heap10 = 0, heap100 = 0, rss10 = 0, rss100 = 0, objects = 0, refused = 0;
  for (auto _ : state) {
    for (int round = 1; round <= 100; ++round) {
      objects = std::max(objects, fillWithEveryKindAndClear(*session, ids, refused));
      if (round == 10) heap10 = heapInUse(), rss10 = residentBytes();
    }
    heap100 = heapInUse();
    rss100 = residentBytes();
  }
  state.counters["heap_MB_after_10"] = static_cast<double>(heap10) / 1e6;
  state.counters["heap_MB_after_100"] = static_cast<double>(heap100) / 1e6;
  state.counters["heap_growth_pct"] =
      100.0 * (static_cast<double>(heap100) / static_cast<double>(heap10) - 1);
  state.counters["rss_MB_after_10"] = static_cast<double>(rss10) / 1e6;
  state.counters["rss_MB_after_100"] = static_cast<double>(rss100) / 1e6;
  state.counters["objects_per_round"] = static_cast<double>(objects);
  state.counters["kinds"] = static_cast<double>(ids.size());
  state.counters["refused_per_round"] = static_cast<double>(refused) / 100;
  state.counters["worlds_made"] = session->scene().physics().worldsMade();
}
BENCHMARK(BM_MemoryOverFillClearRounds)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the start: launch to the home view, and the sandbox button to the sandbox's first frame

bool showing(Session& s, const char* widget) {
  engine::UiQuery q(s.scene().require<engine::UiSystem>());
  engine::Node* n = q.find(widget);
  return n && q.isShowing(*n) && !q.isCovered(*n);
}

/// Frames until `done`, timed as a window would show them: each frame takes its work, or the 90th of a
/// second the loop waits for when the work is shorter.
template <class Done>
double windowSecondsUntil(Session& s, Done done, float limit = 15) {
  double total = 0;
  for (int f = 0; f < static_cast<int>(limit / kFrame) && !done(); ++f) {
    const auto start = Clock::now();
    s.app().frame(kFrame, false);
    // Nothing is drawn here; a window's frame would wait for the drawings it shows to be rasterised.
    if (done()) engine::Sprites::settleAll();
    total += std::max<double>(seconds(Clock::now() - start), kFrame);
  }
  if (!done()) throw std::runtime_error("the screen did not come");
  return total;
}

void BM_StartTimes(benchmark::State& state) {
  useAssets();
  double launch = 0, work = 0, sandbox = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    Session session;
    work = seconds(Clock::now() - start);
    // The loading overlay stays until an opening ad is ready or its time is up; the home view is behind it.
    launch = work + windowSecondsUntil(session, [&] {
               auto& loading = PyxenFramework::GameMgr::instance->popupMgr->ObjectLoading;
               return !(loading && loading->activeSelf()) && showing(session, "bt_sandbox");
             });
    const engine::Vec2 at = session.driver().widgetPressPoint("bt_sandbox");
    session.driver().press(0, at);
    session.driver().step();
    session.driver().release(0);
    sandbox = windowSecondsUntil(session, [] {
      PyxenFramework::GameMgr* hub = PyxenFramework::GameMgr::instance.get();
      return hub && hub->gameplayMgr && hub->gameplayMgr->goMap &&
             hub->gameplayMgr->goMap->activeInHierarchy();
    });
  }
  state.counters["launch_to_home_s"] = launch;
  state.counters["start_work_s"] = work;
  state.counters["sandbox_to_first_frame_s"] = sandbox;
}
BENCHMARK(BM_StartTimes)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
