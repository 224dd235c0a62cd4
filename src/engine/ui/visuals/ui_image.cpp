/*
 * Draws a picture or plain colour in the widget's rectangle. Each draw takes the sprite set at run
 * time, or else looks up the path, then picks the painter call by image type. Without a usable
 * sprite the same types fall back to plain shapes. Filled images go through one helper either way,
 * which crops a quad or builds a fan of triangles.
 */
#include "engine/ui/visuals/ui_image.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visuals/ui_painter.h"
#include "engine/ui/visuals/ui_sprites.h"
#include "engine/ui/visuals/ui_style.h"

namespace engine {

namespace {

constexpr int kRadialSegments = 48;

/// The point where a ray from the rectangle's centre at `degrees` (clockwise from up) leaves it.
Vec2 edgePoint(const Rect& r, float degrees) {
  // Sine goes to x and cosine to y because the angle runs clockwise from up: 90 degrees points
  // right.
  Vec2 d{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
  Vec2 half = r.size() / 2;
  // The nearer side ends the ray. A ray parallel to a side never meets it, so a huge distance lets
  // the other axis decide and avoids dividing by zero.
  float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
  float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
  return r.center() + d * std::min(tx, ty);
}

}  // namespace

void UiImage::OnCreate() {
  Graphic::OnCreate();
  if (!sprite.empty() && !resolveSprite(sprite)) fault("no sprite '{}'", sprite);
}

// The path in `sprite` is kept, so passing null goes back to it.
void UiImage::setSprite(std::shared_ptr<const Sprite> s) { custom_ = std::move(s); }

void UiImage::setSprite(std::string resourcePath) {
  // The run-time sprite wins in draw, so it must go or the new path would not show.
  custom_.reset();
  sprite = std::move(resourcePath);
}

Vec2 UiImage::preferredSize() const { return Graphic::preferredSize(); }

void UiImage::draw(UiPainter& painter) const {
  Color c = color * stateTint;
  c.a *= painter.alpha;
  if (c.a <= 0) return;
  Rect r = rectTransform().rect();
  if (r.width <= 0 || r.height <= 0) return;
  UiSpriteView view = custom_ ? viewOf(*custom_) : resolveSprite(sprite);

  if (!view) {
    if (type == ImageType::Filled) {  // a plain bar fills part way too
      drawFilled(painter, view, r, c);
    } else if (type == ImageType::Sliced) {
      painter.fillRounded(r, std::min(ui_style::kCornerRadius, std::min(r.width, r.height) / 2), c);
    } else {
      painter.fill(r, c);
    }
    return;
  }
  switch (type) {
    case ImageType::Sliced: {
      // One border of zero or more replaces all four, and those left negative become 0: left 12
      // with the rest at -1 gives 12, 0, 0, 0.
      bool own = borderLeft >= 0 || borderBottom >= 0 || borderRight >= 0 || borderTop >= 0;
      if (own) {
        view.borderLeft = std::max(0.0f, borderLeft);
        view.borderBottom = std::max(0.0f, borderBottom);
        view.borderRight = std::max(0.0f, borderRight);
        view.borderTop = std::max(0.0f, borderTop);
      }
      painter.sliced(view, r, borderScale, c, fillCenter);
      return;
    }
    case ImageType::Filled:
      drawFilled(painter, view, r, c);
      return;
    case ImageType::Simple:
      break;
  }
  if (preserveAspect && view.pixels.x > 0 && view.pixels.y > 0) {
    // The smaller ratio fits both sides: a 64 x 64 picture in a 100 x 50 rectangle is drawn 50 x
    // 50, centred.
    float k = std::min(r.width / view.pixels.x, r.height / view.pixels.y);
    Vec2 size = view.pixels * k;
    r = {r.center().x - size.x / 2, r.center().y - size.y / 2, size.x, size.y};
  }
  painter.quad(view, r, view.uv, c);
}

void UiImage::drawFilled(UiPainter& painter, const UiSpriteView& view, Rect r, Color c) const {
  float f = clamp01(fillAmount);
  if (f <= 0) return;
  Rect uv = view ? view.uv : Rect{0, 0, 1, 1};
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    bool h = fillMethod == FillMethod::Horizontal;
    bool fromEnd = fillOrigin == 1;
    // Rectangle and uv are cut by the same share, so the bar uncovers the picture instead of
    // squeezing it. At 0.25 from the right, a 200-wide bar draws its last 50 units with the last
    // quarter of the uv.
    Rect part = r, partUv = uv;
    if (h) {
      part.width *= f;
      partUv.width *= f;
      if (fromEnd) {
        part.x = r.x + r.width - part.width;
        partUv.x = uv.x + uv.width - partUv.width;
      }
    } else {
      part.height *= f;
      partUv.height *= f;
      if (fromEnd) {
        part.y = r.y + r.height - part.height;
        partUv.y = uv.y + uv.height - partUv.height;
      }
    }
    view ? painter.quad(view, part, partUv, c) : painter.fill(part, c);
    return;
  }
  // Radial: a fan from the centre, from the top clockwise (or anticlockwise with origin 1).
  std::vector<Vertex> v;
  // Maps a point of the rectangle to the matching uv. It divides by the width and height, which
  // draw has already checked are above zero.
  auto uvAt = [&](Vec2 p) {
    return Vec2{uv.x + uv.width * (p.x - r.x) / r.width, uv.y + uv.height * (p.y - r.y) / r.height};
  };
  Color32 white = toColor32(Color::white());
  float dir = fillOrigin == 1 ? -1.0f : 1.0f;
  // Segments grow with the fill so steps stay at 7.5 degrees or less: 0.3 gives 15 triangles of
  // 7.2 degrees.
  int n = std::max(1, static_cast<int>(std::ceil(kRadialSegments * f)));
  for (int i = 0; i < n; ++i) {
    float a0 = dir * 360 * f * i / n, a1 = dir * 360 * f * (i + 1) / n;
    Vec2 p0 = edgePoint(r, a0), p1 = edgePoint(r, a1), centre = r.center();
    for (Vec2 p : {centre, p0, p1}) v.push_back({p, uvAt(p), white});
  }
  painter.renderer().drawTriangles(view ? view.texture : nullptr, v, {}, c);
}

}  // namespace engine
