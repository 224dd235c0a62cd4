/*
 * Computes the card's layout, its countdown and its close-button clicks without drawing anything.
 * Time comes in as `now` and is measured from openedAt_, so open() and the later queries must be
 * given the same clock. press() and release() work out the layout afresh from the current screen
 * size.
 */
#include "engine/services/ad_card.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kPanelMaxWidth = 640, kPanelMaxHeight = 360;  // pixels
constexpr float kPanelShare = 0.8f;                           // of the screen, on small screens
constexpr float kCloseSize = 56;                              // a finger's target, at least 44
constexpr float kMargin = 14;
constexpr float kBarHeight = 10;
}  // namespace

AdCardLayout AdCardLayout::forScreen(Vec2 screen) {
  AdCardLayout l;
  const float w = std::min(kPanelMaxWidth, screen.x * kPanelShare);
  const float h = std::min(kPanelMaxHeight, screen.y * kPanelShare);
  l.panel = {(screen.x - w) / 2, (screen.y - h) / 2, w, h};
  l.closeButton = {l.panel.x + w - kMargin - kCloseSize, l.panel.y + h - kMargin - kCloseSize, kCloseSize,
                   kCloseSize};
  l.progressBar = {l.panel.x + kMargin * 2, l.panel.y + kMargin * 2, w - kMargin * 4, kBarHeight};
  l.countdownCenter = l.panel.center();
  l.countdownSize = h * 0.35f;
  return l;
}

void AdCard::open(double now) {
  open_ = true;
  pressed_ = false;
  openedAt_ = now;
}

void AdCard::close() {
  open_ = false;
  pressed_ = false;
}

int AdCard::secondsLeft(double now) const {
  if (!open_) return 0;
  // Rounds up, so the count opens at 3. The 1e-9 absorbs rounding error: exactly 1 second in,
  // 2.0000000001 left would otherwise still show 3.
  return std::max(0, static_cast<int>(std::ceil(kSeconds - (now - openedAt_) - 1e-9)));
}

float AdCard::progress(double now) const {
  if (!open_) return 0;
  return static_cast<float>(std::clamp((now - openedAt_) / kSeconds, 0.0, 1.0));
}

void AdCard::press(Vec2 point) { pressed_ = open_ && layout().closeButton.contains(point); }

bool AdCard::release(Vec2 point) {
  // Needs both ends on the button; the press is forgotten either way.
  const bool clicked = pressed_ && layout().closeButton.contains(point);
  pressed_ = false;
  return clicked;
}

}  // namespace engine
