#pragma once
// The card that stands in for a rewarded ad: a dark panel with a countdown and a close button. Left to
// run out it pays the reward; closed early it does not. Runs on real time, so a paused game does not
// hold it up.
#include "engine/core/math.h"

namespace engine {

class Renderer;

/// Where the card's parts lie on a screen of `screen` pixels (origin bottom left, y up).
struct AdCardLayout {
  Rect panel;
  Rect closeButton;
  Rect progressBar;
  Vec2 countdownCenter;
  float countdownSize = 0;  // pixels, the height of the countdown's digits

  static AdCardLayout forScreen(Vec2 screen);
};

class AdCard {
 public:
  static constexpr double kSeconds = 3.0;

  void open(double now);
  void close();
  bool isOpen() const { return open_; }
  /// The card has run its time.
  bool finished(double now) const { return open_ && now - openedAt_ >= kSeconds; }
  /// Whole seconds left, counting 3, 2, 1.
  int secondsLeft(double now) const;
  /// From 0 when it opens to 1 when it has run its time.
  float progress(double now) const;

  /// A press or release at a screen point. A click on the close button is a press and a release both on
  /// it; release() says whether one ended now.
  void press(Vec2 point);
  bool release(Vec2 point);
  void cancelPress() { pressed_ = false; }
  bool closePressed() const { return pressed_; }

  void setScreenSize(Vec2 size) { screen_ = size; }
  Vec2 screenSize() const { return screen_; }
  AdCardLayout layout() const { return AdCardLayout::forScreen(screen_); }

  /// Draws the open card over everything: the screen dimmed, the panel, the countdown ring and bar, and
  /// the close button, lit while pressed.
  void draw(Renderer& renderer, double now) const;

 private:
  bool open_ = false;
  bool pressed_ = false;
  double openedAt_ = 0;
  Vec2 screen_{1100, 600};
};

}  // namespace engine
