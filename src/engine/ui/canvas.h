#pragma once
// A screen overlay: the root of a tree of widgets, laid out in canvas units and drawn at the screen's real
// resolution. With the default rule the canvas is never smaller than its reference resolution in either
// direction, so a layout made for 1100 x 600 fits without clipping from 4:3 to 20:9: a narrower screen
// gains height, a wider one gains width.
#include <cstdint>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

TB_ENUM(CanvasScaleMode, uint8_t, ConstantPixelSize, ScaleWithScreenSize)
/// How the scale follows the screen: Expand keeps the whole reference area visible (the default),
/// Shrink fills the screen with it, MatchWidthOrHeight blends the two axes by `matchWidthOrHeight`.
TB_ENUM(ScreenMatchMode, uint8_t, Expand, Shrink, MatchWidthOrHeight)

class Canvas final : public Component {
  TB_COMPONENT(Canvas, Component)
 public:
  static constexpr Vec2 kReferenceResolution{1100, 600};

  /// Canvases with a higher order are drawn later and take touches first.
  int sortOrder = 0;
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution = kReferenceResolution;
  ScreenMatchMode screenMatch = ScreenMatchMode::Expand;
  /// 0 follows the width, 1 the height (MatchWidthOrHeight only).
  float matchWidthOrHeight = 0;
  /// Screen pixels per canvas unit for ConstantPixelSize.
  float constantScale = 1;
  TB_FIELDS(sortOrder, scaleMode, referenceResolution, screenMatch, matchWidthOrHeight, constantScale)

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Screen pixels per canvas unit for a screen of this size.
  float scaleFor(Vec2 screenPixels) const;
  /// Scale of the last layout.
  float scaleFactor() const { return scale_; }
  /// Size in canvas units of the last layout.
  Vec2 size() const;
  /// Places the canvas over the whole screen: its node maps canvas units (origin at the centre) to pixels.
  void fitScreen(Vec2 screenPixels);
  /// No other canvas above it in the hierarchy.
  bool isRoot() const;
  RectTransform& rectTransform() const;

  /// A length in screen pixels as canvas units: a notch's inset, for instance, to keep screens clear of it.
  float unitsForPixels(float pixels) const { return pixels / scale_; }
  Vec2 canvasToScreen(Vec2 canvasPoint) const;

  /// Something its layout reads changed since it was last laid out (layoutChanged in rect_transform.h).
  bool layoutDirty() const { return layoutDirty_; }
  void markLayoutDirty() { layoutDirty_ = true; }

 private:
  friend class UiSystem;
  float scale_ = 1;
  Vec2 screen_{};
  bool layoutDirty_ = true;
};

}  // namespace engine
