/*
 * Runs coroutines piece by piece. start() takes over the handle and steps it to its first wait; a
 * Wait notes on the outermost promise what it waits for, and the three resume calls step the
 * entries that are ready in their phase. Stopping only sets an entry's id to 0, and compact()
 * destroys the frames once no step or pass is on the stack.
 */
#include "engine/motion/routine.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/fault.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

// The scheduler holds only the outermost handle, so the wait is stored there, while `innermost`
// names the nested frame to resume. `fresh` tells step() to work out a deadline.
void Wait::await_suspend(Routine::Handle h) noexcept {
  auto* root = h.promise().root;
  root->wait = kind;
  root->seconds = seconds;
  root->condition = std::move(condition);
  root->fresh = true;
  root->innermost = h;
}

Routines::~Routines() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
}

RoutineId Routines::start(const Object* owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return 0;
  RoutineId id = ++lastId_;
  entries_.push_back({id, Owner(owner), h});
  step(entries_.size() - 1);
  return id;
}

void Routines::stop(RoutineId id) {
  if (id == 0) return;
  // Only marked here: the routine may be the one calling, and its frame must outlive the call.
  for (auto& e : entries_)
    if (e.id == id) e.id = 0;
  compact();
}

void Routines::stopAll(const Object* owner) {
  for (auto& e : entries_)
    if (e.owner.is(owner)) e.id = 0;
  compact();
}

bool Routines::running(RoutineId id) const {
  if (id == 0) return false;
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == id && e.owner.valid(); });
}

size_t Routines::count() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.id != 0; });
}

void Routines::resumeFrame() { resumeWhere(WaitKind::NextFrame); }
void Routines::resumeFixedStep() { resumeWhere(WaitKind::FixedStep); }
void Routines::resumeEndOfFrame() { resumeWhere(WaitKind::EndOfFrame); }

bool Routines::ready(const Entry& e, WaitKind phase) const {
  const auto& p = e.handle.promise();
  switch (p.wait) {
    case WaitKind::NextFrame:
    case WaitKind::EndOfFrame:
    case WaitKind::FixedStep:
      return p.wait == phase;
    case WaitKind::GameTime:
      return phase == WaitKind::NextFrame && gameTime_ >= p.until;
    case WaitKind::RealTime:
      return phase == WaitKind::NextFrame && realTime_ >= p.until;
    case WaitKind::Condition:
      return phase == WaitKind::NextFrame;
    // Also the state of a routine that is running right now, so a nested pass cannot resume it.
    case WaitKind::None:
      return false;
  }
  return false;
}

void Routines::resumeWhere(WaitKind phase) {
  // While this is above 0 compact() erases nothing, so index i keeps naming the same entry even if
  // routines stop or start.
  ++depth_;
  // Routines started during this pass wait for the next one.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    if (entries_[i].id == 0) continue;
    if (!entries_[i].owner.valid()) {
      entries_[i].id = 0;
      continue;
    }
    if (!ready(entries_[i], phase)) continue;
    auto& p = entries_[i].handle.promise();
    if (p.wait == WaitKind::Condition) {
      bool met = false;
      guarded("routine condition", "", [&] { met = p.condition(); });
      if (!met) continue;
    }
    step(i);
  }
  --depth_;
  compact();
}

void Routines::step(size_t index) {
  ++depth_;
  RoutineId id = entries_[index].id;
  Routine::Handle h = entries_[index].handle;
  auto& root = h.promise();
  // On the first step no wait has set `innermost`, so the outermost frame itself is resumed.
  std::coroutine_handle<> target = root.innermost ? root.innermost : std::coroutine_handle<>(h);
  root.wait = WaitKind::None;
  root.fresh = false;
  current_ = id;
  target.resume();
  current_ = 0;
  Entry& e = entries_[index];  // the vector may have grown meanwhile
  // An error in an awaited routine is rethrown in its caller, so only what the outermost one let
  // through arrives here.
  if (h.done()) {
    if (root.error) {
      std::string context;
      if (auto* c = dynamic_cast<Component*>(ObjectTable::lookup(e.owner.slot, e.owner.generation)))
        context = c->path();
      try {
        std::rethrow_exception(root.error);
      } catch (const std::exception& ex) {
        Faults::report("routine", context, ex.what());
      } catch (...) {
        Faults::report("routine", context, "unknown exception");
      }
    }
    e.id = 0;
  } else if (root.fresh) {
    // Counted from the clock at suspension: half a second asked for at game time 10 is due at
    // 10.5.
    if (root.wait == WaitKind::GameTime) root.until = gameTime_ + root.seconds;
    if (root.wait == WaitKind::RealTime) root.until = realTime_ + root.seconds;
  }
  (void)id;
  --depth_;
  compact();
}

void Routines::compact() {
  if (depth_ > 0) return;
  for (auto& e : entries_)
    if (e.id == 0 && e.handle) {
      e.handle.destroy();
      e.handle = nullptr;
    }
  std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
}

}  // namespace engine
