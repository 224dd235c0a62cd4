#pragma once
// Touches, mouse and keys as the game reads them each frame. Screen positions are in pixels of the
// picture the game draws (not of the window, which may be larger and letterboxed), with the origin at
// the bottom left and y up. The left mouse button is finger 0; touches are never counted twice as mouse
// events. The window, or the script driver, feeds this between frames.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  /// Movement since the last frame, in pixels.
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class MouseButton : uint8_t { Left = 0, Right = 1, Middle = 2 };

class Input {
 public:
  // ---- what the game reads, stable for the whole frame
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  /// The touch of that finger this frame, or nullptr.
  const Touch* findFinger(int fingerId) const;

  Vec2 mousePosition() const { return mousePosition_; }
  bool mouseButton(MouseButton b) const { return mouseHeld_[idx(b)]; }
  bool mouseButtonDown(MouseButton b) const { return mouseDown_[idx(b)]; }
  bool mouseButtonUp(MouseButton b) const { return mouseUp_[idx(b)]; }
  /// Wheel steps this frame; positive is away from the player.
  float scrollDelta() const { return scroll_; }

  /// Keys by SDL-independent lower-case name: "escape", "space", "a", "left", "return", "backspace".
  bool key(std::string_view name) const;
  bool keyDown(std::string_view name) const;
  /// Text typed this frame.
  const std::string& text() const { return text_; }

  // ---- what the window or the driver feeds between frames
  void fingerDown(int fingerId, Vec2 position);
  void fingerMove(int fingerId, Vec2 position);
  void fingerUp(int fingerId, Vec2 position);
  /// The system took the touch away (a call, a gesture): it ends as Canceled.
  void fingerCancel(int fingerId);
  /// The pointer moved; with the left button held this also moves finger 0.
  void mouseMove(Vec2 position);
  /// The left button also presses and releases finger 0 at the pointer.
  void mouseButtonEvent(MouseButton b, bool down);
  void scroll(float steps) { pendingScroll_ += steps; }
  void keyEvent(std::string_view name, bool down);
  /// Typed text keeps its place among the keys: it waits for the next frame behind a key that changed or
  /// waits, and keys fed after waiting text wait too, so that backspaces, letters and the return typed
  /// faster than the frames reach a field (which takes a frame's text before its keys) in their order.
  void textEvent(std::string_view utf8);
  /// Cancels every finger and releases every button and key, as when the window loses focus.
  void releaseAll();

  /// Turns what was fed since the last call into this frame's state. A press and release fed within one
  /// frame still show a Began now and an Ended the next frame; so do a key's and a button's.
  void beginFrame();

 private:
  static size_t idx(MouseButton b) { return static_cast<size_t>(b); }
  enum class Kind : uint8_t { FingerDown, FingerMove, FingerUp, FingerCancel, Button, Key, Text, ReleaseAll };
  /// One fed event, applied in order by beginFrame. `id` is the finger or button; `key` the key's name or
  /// the text typed.
  struct Pending {
    explicit Pending(Kind k, int i = 0, Vec2 p = {}, bool d = false, std::string name = {})
        : kind(k), id(i), position(p), down(d), key(std::move(name)) {}
    Kind kind;
    int id;
    Vec2 position;
    bool down;
    std::string key;
  };
  struct Finger {
    int id;
    Vec2 position;
    Vec2 lastReported;
    bool began = true;  // not reported yet
    bool ended = false;
    bool canceled = false;
  };
  /// What one beginFrame has changed so far, so that a second change of the same thing waits.
  struct FrameChanges;
  Finger* liveFinger(int id);
  bool apply(const Pending& e, FrameChanges& changes);
  bool applyFinger(const Pending& e, FrameChanges& changes);
  void buildTouches();

  std::vector<Pending> pending_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  Vec2 mousePosition_;
  Vec2 pendingMouse_;
  bool mouseHeld_[3] = {false, false, false};
  bool mouseDown_[3] = {false, false, false};
  bool mouseUp_[3] = {false, false, false};
  float scroll_ = 0;
  float pendingScroll_ = 0;
  std::vector<std::string> held_;
  std::vector<std::string> pressed_;
  std::string text_;
};

}  // namespace engine
