/*
 * Queues what is fed and turns it into one stable frame of input at each beginFrame. The feeding
 * methods append to pending_, while the pointer position and wheel steps are gathered beside it.
 * beginFrame clears the last frame's presses, releases and text, applies the queue in order and
 * puts back the events that must wait. Fingers persist in fingers_, from which buildTouches makes
 * the list that the game reads.
 */
#include "engine/platform/input.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kMouseFinger = 0;

template <class T>
bool contains(const std::vector<T>& v, const T& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}
}  // namespace

// A finger, button or key may change once per frame. An event that would change it a second time
// waits for the next frame, and so does everything fed after it for the same finger, button or key,
// so that a quick tap still shows its Began before its Ended.
struct Input::FrameChanges {
  std::vector<int> fingers;
  std::vector<int> blockedFingers;
  bool buttons[3] = {false, false, false};
  bool blockedButtons[3] = {false, false, false};
  std::vector<std::string> keys;
  std::vector<std::string> blockedKeys;
  bool blockedText = false;
};

// The pointer leads into touches_, which is rebuilt each frame, so it must not be kept past the
// next beginFrame.
const Touch* Input::findFinger(int fingerId) const {
  for (auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool Input::key(std::string_view name) const {
  return std::find(held_.begin(), held_.end(), name) != held_.end();
}
bool Input::keyDown(std::string_view name) const {
  return std::find(pressed_.begin(), pressed_.end(), name) != pressed_.end();
}

void Input::fingerDown(int fingerId, Vec2 position) {
  pending_.emplace_back(Kind::FingerDown, fingerId, position);
}
void Input::fingerMove(int fingerId, Vec2 position) {
  pending_.emplace_back(Kind::FingerMove, fingerId, position);
}
void Input::fingerUp(int fingerId, Vec2 position) {
  pending_.emplace_back(Kind::FingerUp, fingerId, position);
}
void Input::fingerCancel(int fingerId) { pending_.emplace_back(Kind::FingerCancel, fingerId); }

void Input::mouseMove(Vec2 position) {
  pendingMouse_ = position;
  fingerMove(kMouseFinger, position);  // ignored unless finger 0 is down
}

void Input::mouseButtonEvent(MouseButton b, bool down) {
  pending_.emplace_back(Kind::Button, static_cast<int>(b), pendingMouse_, down);
  if (b == MouseButton::Left) {
    if (down) {
      // The finger starts at the last fed pointer position, so a move to the spot has to be fed
      // before the press.
      fingerDown(kMouseFinger, pendingMouse_);
    } else {
      fingerUp(kMouseFinger, pendingMouse_);
    }
  }
}

void Input::keyEvent(std::string_view name, bool down) {
  pending_.emplace_back(Kind::Key, 0, Vec2{}, down, std::string(name));
}

void Input::textEvent(std::string_view utf8) {
  if (!utf8.empty()) pending_.emplace_back(Kind::Text, 0, Vec2{}, false, std::string(utf8));
}

void Input::releaseAll() { pending_.emplace_back(Kind::ReleaseAll); }

// Passes over an ended finger, which stays in fingers_ until the next beginFrame so that its last
// touch can be reported.
Input::Finger* Input::liveFinger(int id) {
  for (auto& f : fingers_)
    if (f.id == id && !f.ended) return &f;
  return nullptr;
}

// False means the event must wait for the next frame. True means it is done with, whether applied
// or dropped, such as a move or release of a finger that is not down.
bool Input::applyFinger(const Pending& e, FrameChanges& changes) {
  if (contains(changes.blockedFingers, e.id)) return false;
  Finger* f = liveFinger(e.id);
  const bool changed = contains(changes.fingers, e.id);
  switch (e.kind) {
    case Kind::FingerDown:
      if (f) {  // a second down of a finger that is down: it moved
        f->position = e.position;
        return true;
      }
      if (changed) return false;  // it ended this frame; the new touch begins in the next
      fingers_.push_back({e.id, e.position, e.position, true, false, false});
      changes.fingers.push_back(e.id);
      return true;
    case Kind::FingerMove:
      // Moves are not recorded as changes, so several in one frame merge and only the last
      // position shows.
      if (f) f->position = e.position;
      return true;
    case Kind::FingerUp:
    case Kind::FingerCancel:
      if (!f) return true;
      if (changed) return false;  // it began this frame
      // A cancel is queued without a position, so the finger ends where it last was.
      if (e.kind == Kind::FingerUp) f->position = e.position;
      f->ended = true;
      f->canceled = e.kind == Kind::FingerCancel;
      changes.fingers.push_back(e.id);
      return true;
    default:
      return true;
  }
}

bool Input::apply(const Pending& e, FrameChanges& changes) {
  switch (e.kind) {
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp:
    case Kind::FingerCancel:
      return applyFinger(e, changes);
    case Kind::Button: {
      const size_t b = static_cast<size_t>(e.id);
      if (changes.blockedButtons[b]) return false;
      // Nothing would change, so the event is dropped; this also absorbs the releases that a
      // ReleaseAll makes for buttons not held.
      if (mouseHeld_[b] == e.down) return true;
      if (changes.buttons[b]) return false;
      mouseHeld_[b] = e.down;
      (e.down ? mouseDown_ : mouseUp_)[b] = true;
      changes.buttons[b] = true;
      return true;
    }
    case Kind::Key: {
      if (changes.blockedText || contains(changes.blockedKeys, e.key)) return false;
      auto it = std::find(held_.begin(), held_.end(), e.key);
      const bool held = it != held_.end();
      if (held == e.down) return true;  // a key's repeat, or a release of a key never pressed
      if (contains(changes.keys, e.key)) return false;
      if (e.down) {
        held_.push_back(e.key);
        pressed_.push_back(e.key);
      } else {
        held_.erase(it);
      }
      changes.keys.push_back(e.key);
      return true;
    }
    case Kind::Text:
      // A field reads the frame's text before its keys, so text waits behind any key that changed.
      if (changes.blockedText || !changes.blockedKeys.empty() || !changes.keys.empty()) return false;
      text_ += e.key;
      return true;
    case Kind::ReleaseAll:
      return true;  // expanded by beginFrame
  }
  return true;
}

// Fed down, up, down for one finger between two frames, the first call shows Began, the second
// Ended and the third the new Began.
void Input::beginFrame() {
  std::fill(std::begin(mouseDown_), std::end(mouseDown_), false);
  std::fill(std::begin(mouseUp_), std::end(mouseUp_), false);
  pressed_.clear();
  text_.clear();
  std::erase_if(fingers_, [](const Finger& f) { return f.ended; });

  FrameChanges changes;
  std::vector<Pending> waiting;
  auto process = [&](const Pending& e) {
    if (apply(e, changes)) return;
    // Marking the finger, button, key or text as blocked makes later events for it wait too, which
    // keeps them in order.
    waiting.push_back(e);
    switch (e.kind) {
      case Kind::Button:
        changes.blockedButtons[static_cast<size_t>(e.id)] = true;
        break;
      case Kind::Key:
        changes.blockedKeys.push_back(e.key);
        break;
      case Kind::Text:
        changes.blockedText = true;
        break;
      default:
        changes.blockedFingers.push_back(e.id);
    }
  };
  std::vector<Pending> events = std::move(pending_);
  pending_.clear();
  for (const Pending& e : events) {
    if (e.kind != Kind::ReleaseAll) {
      process(e);
      continue;
    }
    std::vector<int> ids;
    for (auto& f : fingers_)
      if (!f.ended) ids.push_back(f.id);
    // A finger whose down is still waiting may not be live yet, but its cancel has to queue behind
    // that down or the finger would stay pressed.
    for (int id : changes.blockedFingers)
      if (!contains(ids, id)) ids.push_back(id);
    for (int id : ids) process(Pending(Kind::FingerCancel, id));
    for (int b = 0; b < 3; ++b) process(Pending(Kind::Button, b));
    // Iterates over a copy, because applying a release erases the key from held_.
    for (const std::string& k : std::vector<std::string>(held_)) process(Pending(Kind::Key, 0, {}, false, k));
    // A waiting press is not in held_ yet, so its release is queued straight behind it. A spare
    // release does no harm, as apply drops one that changes nothing.
    for (const std::string& k : changes.blockedKeys) waiting.emplace_back(Kind::Key, 0, Vec2{}, false, k);
  }
  // Waiting events go back ahead of whatever is fed next.
  pending_ = std::move(waiting);

  mousePosition_ = pendingMouse_;
  scroll_ = pendingScroll_;
  pendingScroll_ = 0;
  buildTouches();
}

void Input::buildTouches() {
  touches_.clear();
  for (auto& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    // A finger never has both began and ended set here, since applyFinger holds back the end of
    // one that began in the same frame.
    if (f.began) {
      t.phase = TouchPhase::Began;
      f.began = false;
    } else {
      t.deltaPosition = f.position - f.lastReported;
      if (f.ended) {
        t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      } else {
        // Compares only the frame's end points, so a finger that moved away and back between
        // frames is Stationary.
        t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
      }
    }
    // The next delta is measured from here: after a report at x 100, moves to 110 and then 130
    // give a delta of 30.
    f.lastReported = f.position;
    touches_.push_back(t);
  }
}

}  // namespace engine
