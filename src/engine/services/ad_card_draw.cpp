/*
 * Paints the open card from back to front: dimmed screen, panel, countdown ring, progress bar,
 * texts and close button. Positions come from layout(), and the ring, bar and digits from the same
 * `now`, so they agree within a frame. The drawing changes no state of the card, and the
 * renderer's transform is put back at the end.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/graphics/font.h"
#include "engine/graphics/renderer.h"
#include "engine/services/ad_card.h"
#include "engine/ui/visuals/ui_style.h"

namespace engine {
namespace {

constexpr Color kDim{0, 0, 0, 0.62f};
constexpr Color kCardPanel{0.07f, 0.08f, 0.11f, 0.97f};
constexpr Color kTrack{1, 1, 1, 0.12f};
constexpr float kPanelRadius = 20;
constexpr float kRingWidth = 9;
constexpr int kArcSegments = 64;
constexpr const char* kTitle = "Reward video";
constexpr const char* kHint = "Watch to the end to get your reward";

/// Points of an arc from 12 o'clock, clockwise, over `share` of the circle.
std::vector<Vec2> arc(Vec2 centre, float radius, float share) {
  // A full circle gets 65 points, the last meeting the first, and half a circle 33. At least 2 are
  // kept, because the angle below divides by n - 1.
  const int n = std::max(2, static_cast<int>(std::ceil(kArcSegments * share)) + 1);
  std::vector<Vec2> points;
  points.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float a = std::numbers::pi_v<float> / 2 - 2 * std::numbers::pi_v<float> * share * i / (n - 1);
    points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return points;
}

void drawCloseButton(Renderer& r, const Rect& box, bool pressed) {
  const Vec2 c = box.center();
  // The drawn disc and cross shrink together while pressed; the area that takes the click stays
  // the whole box.
  const float radius = box.width / 2;
  // Pressed: lit in the accent and a little smaller, as if pushed in.
  const float shown = pressed ? radius * 0.9f : radius;
  r.fillCircle(c, shown, pressed ? ui_style::kAccent : ui_style::kPanelRaised);
  const Color cross = pressed ? kCardPanel : ui_style::kText;
  const float arm = shown * 0.38f;
  r.drawLine(c + Vec2{-arm, -arm}, c + Vec2{arm, arm}, 4, cross);
  r.drawLine(c + Vec2{-arm, arm}, c + Vec2{arm, -arm}, 4, cross);
}

}  // namespace

void AdCard::draw(Renderer& r, double now) const {
  if (!open_) return;
  const AdCardLayout l = layout();
  const Affine callers = r.transform();
  // The layout is in screen pixels, so whatever transform the caller had set must not move or
  // scale it.
  r.setTransform(Affine{});
  r.fillRect({0, 0, screen_.x, screen_.y}, kDim);
  r.fillRoundedRect(l.panel, kPanelRadius, kCardPanel);

  // The countdown: a ring that fills as time runs, with the seconds left inside it.
  const float ringRadius = l.countdownSize * 0.75f;
  r.fillCircle(l.countdownCenter, ringRadius, ui_style::kPanelRaised, kArcSegments);
  // Half the stroke is taken off the radius so that the ring stays within the disc: on a panel 360
  // high, the radius is 94.5 and the stroke's middle runs at 90.
  r.drawPolyline(arc(l.countdownCenter, ringRadius - kRingWidth / 2, 1), kRingWidth, kTrack, true);
  const float done = progress(now);
  if (done > 0)
    r.drawPolyline(arc(l.countdownCenter, ringRadius - kRingWidth / 2, done), kRingWidth, ui_style::kAccent);

  r.fillRoundedRect(l.progressBar, l.progressBar.height / 2, kTrack);
  Rect filled = l.progressBar;
  filled.width *= done;
  // Narrower than its height, the fill could not hold both rounded ends. With a bar 584 wide and
  // 10 high, it first appears after about 0.05 seconds.
  if (filled.width > filled.height) r.fillRoundedRect(filled, filled.height / 2, ui_style::kAccent);

  const float titleSize = ui_style::kFontSize;
  // Each text is drawn only if its font is there; the rest of the card does not depend on it.
  if (auto bold = Font::get(FontStyle::Bold, static_cast<int>(l.countdownSize))) {
    r.drawText(*bold, std::to_string(secondsLeft(now)), l.countdownCenter, ui_style::kText, {0.5f, 0.5f},
               l.countdownSize * 0.8f);
  }
  if (auto title = Font::get(FontStyle::Bold, static_cast<int>(titleSize))) {
    const Vec2 at{l.panel.x + 28, l.closeButton.center().y};
    r.drawText(*title, kTitle, at, ui_style::kText, {0, 0.5f}, titleSize);
  }
  if (auto hint = Font::get(FontStyle::Regular, static_cast<int>(titleSize * 0.75f))) {
    const Vec2 at{l.panel.center().x, l.progressBar.y + l.progressBar.height + 22};
    r.drawText(*hint, kHint, at, ui_style::kTextDim, {0.5f, 0.5f}, titleSize * 0.75f);
  }
  drawCloseButton(r, l.closeButton, pressed_);
  r.setTransform(callers);
}

}  // namespace engine
