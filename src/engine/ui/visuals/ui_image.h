#pragma once
// A picture or a plain colour over the widget's rectangle: stretched, nine-sliced (corners keep their
// size, edges and middle stretch: the rounded frames of panels and buttons) or filled part way (bars).
// Named so beside the pixel images of the graphics module.
#include <memory>
#include <string>

#include "engine/core/enum.h"
#include "engine/ui/visuals/graphic.h"

namespace engine {

class Sprite;
struct UiSpriteView;

TB_ENUM(ImageType, uint8_t, Simple, Sliced, Filled)
TB_ENUM(FillMethod, uint8_t, Horizontal, Vertical, Radial360)

class UiImage : public Graphic {
  TB_COMPONENT(UiImage, Graphic)
 public:
  /// Resource path of the picture ("UI/panel", "Sprites/Guns/pistol", "Sprites/Icons/sheet,gear");
  /// empty draws the plain colour.
  std::string sprite;
  ImageType type = ImageType::Simple;
  /// For Sliced: the corners' size in sprite pixels (left, bottom, right, top); the sprite's own border
  /// when all are negative.
  float borderLeft = -1, borderBottom = -1, borderRight = -1, borderTop = -1;
  /// Canvas units per sprite pixel of the slice border.
  float borderScale = 0.5f;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Horizontal: 0 fills from the left, 1 from the right; Vertical: 0 from the bottom, 1 from the top;
  /// Radial360: 0 starts at the top and runs clockwise, 1 anticlockwise.
  int fillOrigin = 0;
  float fillAmount = 1;
  /// Simple pictures keep their shape inside the rectangle.
  bool preserveAspect = false;
  TB_FIELDS(sprite, type, borderLeft, borderBottom, borderRight, borderTop, borderScale, fillCenter,
            fillMethod, fillOrigin, fillAmount, preserveAspect)

  /// Shows a picture made at run time (an icon decoded from a mod file) in place of `sprite`.
  void setSprite(std::shared_ptr<const Sprite> s);
  /// Shows the picture at this resource path.
  void setSprite(std::string resourcePath);
  const std::shared_ptr<const Sprite>& customSprite() const { return custom_; }
  void setFillAmount(float f) { fillAmount = clamp01(f); }

  /// A sprite path that names nothing is a fault, reported when the image is created.
  void OnCreate() override;
  void draw(UiPainter& painter) const override;
  Vec2 preferredSize() const override;

 private:
  void drawFilled(UiPainter& painter, const UiSpriteView& view, Rect r, Color c) const;
  std::shared_ptr<const Sprite> custom_;
};

}  // namespace engine
