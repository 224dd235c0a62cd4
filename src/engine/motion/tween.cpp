/*
 * Moves values over time with tweens kept in reusable slots, which handles address by system,
 * index and generation. Each pass steps the slots outside sequences: advance() uses up the delay,
 * seek() counts loops and fires callbacks, and apply() writes the eased value or drives a
 * sequence's children. Setters and callbacks may end the very tween that runs them, so most of
 * these functions return false once it is gone, and the caller must then leave the slot alone.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/fault.h"
#include "engine/motion/tween_slot.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// A loop shorter than a frame fires once per loop that passed, up to this many in one update.
constexpr int64_t kMaxLoopsPerUpdate = 100;

// Every tween system that exists, so that a handle can tell whether its system is still there.
std::vector<Tweens*>& systems() {
  // Entries are never removed, only set to null, so a system's id keeps its meaning.
  static std::vector<Tweens*> s;
  return s;
}

std::string contextOf(const Owner& owner) {
  Object* o = ObjectTable::lookup(owner.slot, owner.generation);
  if (auto* c = dynamic_cast<Component*>(o)) return c->path();
  if (auto* n = dynamic_cast<Node*>(o)) return n->path();
  return {};
}

// Skips 0 on wrapping: 0xFFFFFFFF is followed by 1.
uint32_t nextGeneration(uint32_t g) { return g + 1 == 0 ? 1 : g + 1; }

}  // namespace

// ---- handles

Tweens* Tween::system() const {
  // Ids count from 1; 0 means no system, and a destroyed one reads as null.
  if (system_ == 0 || system_ > systems().size()) return nullptr;
  return systems()[system_ - 1];
}

// Null once the tween has ended or its system is gone, which turns calls on an old handle into
// no-ops.
TweenSlot* Tween::slot() const {
  Tweens* s = system();
  return s ? s->find(slot_, generation_) : nullptr;
}

Tween Tween::ease(Ease e) const {
  if (auto* s = slot()) s->ease = e;
  return *this;
}
Tween Tween::delay(float seconds) const {
  // Ignored after the start, when the delay has been used up.
  if (auto* s = slot(); s && !s->started) s->delayLeft = std::max(0.0f, seconds);
  return *this;
}
Tween Tween::loops(int count, LoopType type) const {
  if (auto* s = slot()) {
    // Any negative count means endless and is stored as -1; 0 becomes 1.
    s->loops = count < 0 ? -1 : std::max(1, count);
    s->loopType = type;
  }
  return *this;
}
Tween Tween::realTime(bool on) const {
  if (auto* s = slot()) s->realTime = on;
  return *this;
}
Tween Tween::fixedStep(bool on) const {
  if (auto* s = slot()) s->fixedStep = on;
  return *this;
}
Tween Tween::speedBased(bool on) const {
  // Must be set before the start, where start() turns the speed into a duration.
  if (auto* s = slot(); s && !s->started) s->speedBased = on;
  return *this;
}
Tween Tween::target(const Object* target) const {
  if (auto* s = slot()) {
    s->target = Owner(target);
    s->hasTarget = target != nullptr;
  }
  return *this;
}
Tween Tween::orientToPath(float forwardDegrees) const {
  if (auto* s = slot()) {
    s->orient = true;
    s->forwardDegrees = forwardDegrees;
  }
  return *this;
}
Tween Tween::onStart(std::function<void()> fn) const {
  if (auto* s = slot()) s->onStart = std::move(fn);
  return *this;
}
Tween Tween::onUpdate(std::function<void()> fn) const {
  if (auto* s = slot()) s->onUpdate = std::move(fn);
  return *this;
}
Tween Tween::onStep(std::function<void()> fn) const {
  if (auto* s = slot()) s->onStep = std::move(fn);
  return *this;
}
Tween Tween::onComplete(std::function<void()> fn) const {
  if (auto* s = slot()) s->onComplete = std::move(fn);
  return *this;
}

void Tween::kill(bool complete) const {
  if (slot()) system()->kill(slot_, complete);
}
void Tween::pause() const {
  if (auto* s = slot()) s->paused = true;
}
void Tween::resume() const {
  if (auto* s = slot()) s->paused = false;
}
bool Tween::paused() const {
  auto* s = slot();
  return s && s->paused;
}
float Tween::elapsed() const {
  auto* s = slot();
  return s ? static_cast<float>(s->elapsed) : 0.0f;
}
float Tween::duration() const {
  auto* s = slot();
  // For a speed-based tween that has not started this is still its speed.
  return s ? s->duration : 0.0f;
}
int Tween::completedLoops() const {
  auto* s = slot();
  return s ? static_cast<int>(s->completedLoops) : 0;
}

Sequence Sequence::append(Tween t) const {
  if (slot()) system()->place(*this, t, Tweens::Place::End, 0);
  return *this;
}
Sequence Sequence::join(Tween t) const {
  if (slot()) system()->place(*this, t, Tweens::Place::WithLast, 0);
  return *this;
}
Sequence Sequence::insert(float seconds, Tween t) const {
  if (slot()) system()->place(*this, t, Tweens::Place::At, seconds);
  return *this;
}
Sequence Sequence::interval(float seconds) const {
  // Only the end moves, so the next append() leaves a gap while join() still lines up with the
  // last tween placed.
  if (auto* s = slot()) s->duration += std::max(0.0f, seconds);
  return *this;
}
Sequence Sequence::callback(std::function<void()> fn) const {
  auto* s = slot();
  if (!s) return *this;
  float at = s->duration;
  return insertCallback(at, std::move(fn));
}
Sequence Sequence::insertCallback(float seconds, std::function<void()> fn) const {
  auto* s = slot();
  // The owner is looked up again for the new call, and allocate() faults on a null one.
  if (!s || !s->owner.valid()) return *this;
  Object* owner = ObjectTable::lookup(s->owner.slot, s->owner.generation);
  Tween call = system()->after(owner, 0, std::move(fn));
  return insert(seconds, call);
}

// ---- the system

Tweens::Tweens(const Time& time, Random& random) : time_(time), random_(random) {
  systems().push_back(this);
  id_ = static_cast<uint32_t>(systems().size());
}

Tweens::~Tweens() { systems()[id_ - 1] = nullptr; }

void Tweens::reserve(size_t n) {
  while (slots_.size() - live_ < n) {
    free_.push_back(static_cast<uint32_t>(slots_.size()));
    slots_.push_back(std::make_unique<TweenSlot>());
  }
}

TweenSlot* Tweens::find(uint32_t i, uint32_t generation) const {
  if (i >= slots_.size()) return nullptr;
  TweenSlot* s = slots_[i].get();
  return s->live && s->generation == generation ? s : nullptr;
}

Tween Tweens::handle(uint32_t i) const { return Tween(id_, i, slots_[i]->generation); }

uint32_t Tweens::allocate(int kind, const Object* owner, float duration) {
  if (!owner) engine::fault("a tween needs an owner");
  uint32_t i;
  if (!free_.empty()) {
    i = free_.back();
    free_.pop_back();
  } else {
    i = static_cast<uint32_t>(slots_.size());
    // Each slot is allocated on its own, so references to it hold while callbacks add tweens and
    // the vector grows.
    slots_.push_back(std::make_unique<TweenSlot>());
  }
  TweenSlot& s = *slots_[i];
  s.generation = nextGeneration(s.generation);
  s.live = true;
  s.kind = static_cast<TweenKind>(kind);
  s.owner = Owner(owner);
  // Negative, infinite and NaN durations all become 0.
  s.duration = duration > 0 && std::isfinite(duration) ? duration : 0.0f;
  s.lastGame = time_.time;
  s.lastReal = time_.realTime;
  // Marks a tween made during a pass, so that the same pass skips it if it reaches its slot later.
  s.bornInPass = passing_ ? pass_ : 0;
  ++live_;
  return i;
}

Tween Tweens::after(const Object* owner, float seconds, std::function<void()> action) {
  uint32_t i = allocate(static_cast<int>(TweenKind::Call), owner, seconds);
  slots_[i]->action = std::move(action);
  return handle(i);
}

Tween Tweens::every(const Object* owner, float seconds, std::function<void()> action) {
  return after(owner, seconds, std::move(action)).loops(-1);
}

Tween Tweens::repeatHeld(const Object* owner, float seconds, float firstDelay, std::function<void()> action) {
  // The start callback gives the first call and the loops the rest: with a first delay of 0.4 and
  // 0.1 seconds between, calls fall due at 0.4, 0.5, 0.6 and so on.
  return every(owner, seconds, action).realTime().delay(firstDelay).onStart(std::move(action));
}

Sequence Tweens::sequence(const Object* owner) {
  return Sequence(handle(allocate(static_cast<int>(TweenKind::Sequence), owner, 0)));
}

// Puts a tween that has not started under the sequence's control. Appending one with delay 0.5 and
// a total of 1 to a sequence lasting 2 starts it at 2.5 and stretches the sequence to 3.5.
// `lastStart` stays at 2, before the delay, so a joined tween starts there.
void Tweens::place(const Sequence& seq, Tween t, Place where, float seconds) {
  TweenSlot* c = t.slot();
  if (!c) return;
  TweenSlot& s = *slots_[seq.slot_];
  if (t.system_ != id_ || t.slot_ == seq.slot_) engine::fault("a tween cannot join that sequence");
  if (c->parent >= 0 || c->started) engine::fault("a tween joins one sequence, before it starts");
  if (c->endless()) engine::fault("an endless tween cannot join a sequence");
  if (c->speedBased) engine::fault("a speed-based tween cannot join a sequence");
  double at = where == Place::End        ? s.duration
              : where == Place::WithLast ? s.lastStart
                                         : std::max(0.0f, seconds);
  double start = at + c->delayLeft;
  // Now part of the child's start time; a child is sought by its sequence, never advanced through
  // a delay.
  c->delayLeft = 0;
  c->parent = static_cast<int32_t>(seq.slot_);
  // Keeps children sorted by start, with equal starts in the order they were placed.
  auto pos = std::upper_bound(s.children.begin(), s.children.end(), start,
                              [](double v, const TweenChild& ch) { return v < ch.start; });
  s.children.insert(pos, TweenChild{t.slot_, start});
  s.lastStart = at;
  s.duration = std::max(s.duration, static_cast<float>(start + c->total()));
}

// ---- the frame

void Tweens::update() {
  const double game = time_.time, real = time_.realTime;
  Pass pass(*this);
  // The size is read anew each time round, because callbacks may add slots.
  for (size_t k = 0; k < slots_.size(); ++k) {
    const auto i = static_cast<uint32_t>(k);
    TweenSlot& s = *slots_[i];
    // Tweens in a sequence are moved by it alone.
    if (!s.live || s.parent >= 0 || s.bornInPass == pass_) continue;
    double dt = std::max(0.0, s.realTime ? real - s.lastReal : game - s.lastGame);
    // Both clocks are stamped even for paused and fixed-step tweens, so that resuming or switching
    // clocks does not bring a jump.
    s.lastGame = game;
    s.lastReal = real;
    if (!s.fixedStep) step(i, dt);
  }
}

void Tweens::fixedStep() {
  Pass pass(*this);
  for (size_t k = 0; k < slots_.size(); ++k) {
    TweenSlot& s = *slots_[k];
    if (s.live && s.parent < 0 && s.fixedStep && s.bornInPass != pass_)
      step(static_cast<uint32_t>(k), time_.fixedDeltaTime);
  }
}

void Tweens::step(uint32_t i, double dt) {
  TweenSlot& s = *slots_[i];
  // Checked before the pause, so a paused tween also ends with its owner or target, without its
  // completion callback.
  if (!s.owner.valid() || (s.hasTarget && !s.target.alive())) {
    end(i);
  } else if (!s.paused) {
    advance(i, dt);
  }
}

void Tweens::advance(uint32_t i, double dt) {
  TweenSlot& s = *slots_[i];
  const uint32_t gen = s.generation;
  if (!s.started) {
    s.delayLeft -= static_cast<float>(dt);
    if (s.delayLeft > 0) return;
    // Time beyond the delay goes into the tween: 0.1 left and a step of 0.25 give 0.15.
    dt = -s.delayLeft;
    s.delayLeft = 0;
    if (!start(i)) return;
  }
  s.elapsed += dt;
  if (!seek(i, s.elapsed)) return;
  // Ending happens here and not in seek(), so a finished child of a sequence stays live and can be
  // played again or backward.
  if (alive(i, gen) && s.completeFired) end(i);
}

bool Tweens::start(uint32_t i) {
  TweenSlot& s = *slots_[i];
  s.started = true;
  if (!capture(i)) return false;
  if (s.speedBased) {
    // Until here the duration field holds the speed: a distance of 6 at speed 3 becomes 2 seconds.
    // A negative distance leaves the field as it is.
    const float speed = s.duration, distance = measure(s);
    // At no speed a tween stays where it is rather than jumping to its end.
    constexpr float kNever = 1e30f;
    if (distance >= 0) s.duration = distance == 0 ? 0.0f : speed > 0 ? distance / speed : kNever;
  }
  return fire(i, &TweenSlot::onStart, "tween start");
}

// Brings the tween to time t, counted over all its loops. With a duration of 2 and 3 loops, t = 5
// lies halfway through the loop with index 2, and t = 6 completes the tween.
bool Tweens::seek(uint32_t i, double t) {
  TweenSlot& s = *slots_[i];
  const uint32_t gen = s.generation;
  // Children of a sequence start here, the first time they are reached.
  if (!s.started && !start(i)) return false;
  const bool endless = s.endless();
  const int64_t loops = endless ? 0 : std::max(1, s.loops);
  const double dur = s.duration;
  int64_t cycle;  // loops complete at time t
  if (dur <= 0) {
    // Without length, a counted tween finishes all its loops at once, while an endless one
    // completes a single loop per call.
    cycle = endless ? s.completedLoops + 1 : loops;
  } else {
    cycle = static_cast<int64_t>(std::floor(t / dur));
    if (!endless) cycle = std::min(cycle, loops);
  }
  if (cycle < s.completedLoops) {  // going back: no callbacks on the way
    s.completedLoops = cycle;
    s.completeFired = false;
  }
  // Skips loops beyond the limit: going from 0 to 250 jumps to 150 and then fires the last 100.
  s.completedLoops = std::max(s.completedLoops, cycle - kMaxLoopsPerUpdate);
  while (s.completedLoops < cycle) {
    // Each loop passed is first brought to its exact end, so callbacks see the final value even
    // when the frame overshot it.
    if (!applyAt(i, s.completedLoops, 1.0)) return false;
    ++s.completedLoops;
    if (s.loopType == LoopType::Incremental) increment(i);
    bool another = endless || s.completedLoops < loops;
    // The next loop plays from the start again, so the children go back first. A yoyo runs back
    // from where it stands and needs no rewind.
    if (s.kind == TweenKind::Sequence && another && s.loopType != LoopType::Yoyo && !rewindChildren(i))
      return false;
    if (!fire(i, &TweenSlot::action, "delayed call")) return false;
    if (!fire(i, &TweenSlot::onStep, "tween step")) return false;
  }
  s.position = t;
  if (!endless && s.completedLoops >= loops) {
    // Already finished and reported; staying at the end writes nothing more.
    if (s.completeFired) return true;
    s.completeFired = true;
    return fire(i, &TweenSlot::onComplete, "tween complete");
  }
  double fraction = dur > 0 ? (t - static_cast<double>(cycle) * dur) / dur : 0.0;
  return applyAt(i, cycle, fraction) && alive(i, gen);
}

bool Tweens::applyAt(uint32_t i, int64_t cycle, double fraction) {
  TweenSlot& s = *slots_[i];
  // Odd loops of a yoyo run backward: a quarter of the way in reads as 0.75.
  if (s.loopType == LoopType::Yoyo && (cycle & 1)) fraction = 1 - fraction;
  if (!apply(i, static_cast<float>(fraction))) return false;
  return fire(i, &TweenSlot::onUpdate, "tween update");
}

bool Tweens::apply(uint32_t i, float fraction) {
  TweenSlot& s = *slots_[i];
  // Progress is clamped before easing, so the eased result may still leave 0 to 1. In a sequence
  // it bends the time its children see.
  float eased = applyEase(s.ease, std::clamp(fraction, 0.0f, 1.0f));
  if (s.kind == TweenKind::Sequence) return driveChildren(i, static_cast<double>(eased) * s.duration);
  return write(i, eased);
}

bool Tweens::driveChildren(uint32_t i, double t) {
  TweenSlot& s = *slots_[i];
  const uint32_t gen = s.generation;
  const bool backward = t < s.childTime;
  s.childTime = t;
  // Forward in time order, backward in reverse, so that tweens of one value leave the right one last.
  const size_t n = s.children.size();
  for (size_t k = 0; k < n; ++k) {
    const TweenChild c = s.children[backward ? n - 1 - k : k];
    TweenSlot& cs = *slots_[c.slot];
    if (!cs.live) continue;
    if (!cs.owner.valid() || (cs.hasTarget && !cs.target.alive())) {
      end(c.slot);
      continue;
    }
    double local = t - c.start;
    if (local < 0) {
      // A child whose start lies ahead is put back only when time runs backward; forward, it has
      // not been touched yet.
      if (backward) rewind(c.slot);
    } else {
      // Capped at the child's total, so a child already passed is held at its end.
      seek(c.slot, std::min(local, cs.total()));
    }
    // The child's own result is ignored; only the end of the sequence stops the loop.
    if (!alive(i, gen)) return false;
  }
  return true;
}

bool Tweens::rewind(uint32_t i) {
  TweenSlot& s = *slots_[i];
  const uint32_t gen = s.generation;
  // A tween that never started has written nothing to undo.
  if (!s.live || !s.started) return true;
  // Writes the first value through apply(), so no update callback fires.
  if (!(s.kind == TweenKind::Sequence ? rewindChildren(i) : apply(i, 0)) || !alive(i, gen)) return false;
  s.completedLoops = 0;
  s.position = 0;
  s.completeFired = false;
  return true;
}

bool Tweens::rewindChildren(uint32_t i) {
  TweenSlot& s = *slots_[i];
  const uint32_t gen = s.generation;
  // Last to first, so that where several children set one value, the earliest has the final word.
  for (size_t k = s.children.size(); k-- > 0;) {
    rewind(s.children[k].slot);
    if (!alive(i, gen)) return false;  // a setter may end the sequence
  }
  s.childTime = 0;
  return true;
}

// Runs a callback of the tween and tells whether the tween outlived it. An empty callback counts
// as success, and one that throws is reported while the tween goes on.
bool Tweens::fire(uint32_t i, std::function<void()> TweenSlot::*callback, const char* what) {
  TweenSlot& s = *slots_[i];
  const uint32_t gen = s.generation;
  if (!s.live) return false;  // ended by what ran before
  if (!s.owner.valid()) {     // an earlier callback may have ended the owner
    end(i);
    return false;
  }
  if (!(s.*callback)) return true;
  // Held outside the slot while it runs: the callback may replace itself or end its tween.
  std::function<void()> fn = std::move(s.*callback);
  s.*callback = nullptr;
  try {
    fn();
  } catch (const std::exception& e) {
    fault(i, what, e.what());
  } catch (...) {
    fault(i, what, "unknown exception");
  }
  if (!alive(i, gen)) return false;
  // Put back only if the callback did not set a successor.
  if (!(s.*callback)) s.*callback = std::move(fn);
  return true;
}

void Tweens::fault(uint32_t i, const char* what, const char* message) {
  Faults::report(what, contextOf(slots_[i]->owner), message);
}

// ---- ending

void Tweens::kill(uint32_t i, bool complete) {
  TweenSlot& s = *slots_[i];
  const uint32_t gen = s.generation;
  // Completing a tween that has not begun starts it first, skipping its delay, so the start
  // callback still fires.
  if (complete && (s.started || start(i))) {
    // An endless tween has no last loop, so the current one becomes it: after 4 complete loops the
    // count is set to 5.
    if (s.endless()) s.loops = static_cast<int>(std::min<int64_t>(s.completedLoops + 1, INT32_MAX));
    if (!seek(i, s.total())) return;
  }
  // The generation is compared because callbacks may have ended this tween and let another take
  // the slot.
  if (alive(i, gen)) end(i);
}

// The new generation cuts off every handle at once. A child that ends alone keeps its slot
// reserved, because its sequence still refers to it by index.
void Tweens::end(uint32_t i) {
  TweenSlot& s = *slots_[i];
  if (!s.live) return;
  s.live = false;
  s.generation = nextGeneration(s.generation);
  --live_;
  for (size_t k = 0; k < s.children.size(); ++k) end(s.children[k].slot);
  if (s.parent < 0) release(i);  // a sequence releases its tweens with itself
}

void Tweens::release(uint32_t i) {
  TweenSlot& s = *slots_[i];
  for (auto& c : s.children) release(c.slot);
  s.clear();
  free_.push_back(i);
}

void Tweens::killAll(const Object* target, bool complete) {
  // Fixed beforehand, so slots that completion callbacks add are left alone. Only a target set on
  // the tween counts here, not its owner.
  const size_t n = slots_.size();
  for (size_t k = 0; k < n; ++k) {
    TweenSlot& s = *slots_[k];
    if (s.live && s.hasTarget && s.target.is(target)) kill(static_cast<uint32_t>(k), complete);
  }
}

void Tweens::pauseAll(const Object* target) {
  for (auto& s : slots_)
    if (s->live && s->hasTarget && s->target.is(target)) s->paused = true;
}

void Tweens::resumeAll(const Object* target) {
  for (auto& s : slots_)
    if (s->live && s->hasTarget && s->target.is(target)) s->paused = false;
}

bool Tweens::isTweening(const Object* target) const {
  return std::any_of(slots_.begin(), slots_.end(),
                     [&](auto& s) { return s->live && s->hasTarget && s->target.is(target); });
}

}  // namespace engine
