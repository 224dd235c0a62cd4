#include "engine/ui/visuals/ui_painter.h"

#include <map>
#include <string>

#include "engine/graphics/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/visuals/ui_style.h"

namespace engine {

namespace {

constexpr int kFrameSize = 64;      // pixels of the drawn frames
constexpr float kFrameRadius = 28;  // pixels; the slice margin is a little larger
constexpr float kFrameBorder = 30;

/// Coverage of a rounded rectangle at a pixel centre, antialiased over one pixel.
float roundedCoverage(float x, float y, float size, float radius) {
  float cx = std::clamp(x, radius, size - radius), cy = std::clamp(y, radius, size - radius);
  float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
  return clamp01(radius - d + 0.5f);
}

Image drawFrame(bool button) {
  Image img(kFrameSize, kFrameSize);
  for (int y = 0; y < kFrameSize; ++y)
    for (int x = 0; x < kFrameSize; ++x) {
      float a = roundedCoverage(x + 0.5f, y + 0.5f, kFrameSize, kFrameRadius);
      // A button is a little lighter along its top edge and darker along its bottom, so it reads as
      // raised; a panel is flat. A thin light rim outlines both against the world.
      float rim = a - clamp01(roundedCoverage(x + 0.5f - 2, y + 0.5f - 2, kFrameSize - 4, kFrameRadius - 2));
      float shade = 1;
      if (button) shade = y > kFrameSize - 10 ? 1.0f : (y < 8 ? 0.8f : 0.92f);
      float v = std::min(1.0f, shade + rim * 0.25f);
      img.setPixel(x, y, toColor32({v, v, v, a}));
    }
  return img;
}

Image drawCircle() {
  Image img(kFrameSize, kFrameSize);
  float r = kFrameSize / 2.0f;
  for (int y = 0; y < kFrameSize; ++y)
    for (int x = 0; x < kFrameSize; ++x) {
      float d = std::sqrt((x + 0.5f - r) * (x + 0.5f - r) + (y + 0.5f - r) * (y + 0.5f - r));
      img.setPixel(x, y, toColor32({1, 1, 1, clamp01(r - d + 0.5f)}));
    }
  return img;
}

}  // namespace

UiSpriteView builtinSprite(std::string_view path) {
  static std::map<std::string, TexturePtr, std::less<>> textures;
  bool panel = path == ui_style::kPanelSprite, button = path == ui_style::kButtonSprite;
  bool circle = path == ui_style::kCircleSprite;
  if (!panel && !button && !circle) return {};
  auto it = textures.find(path);
  if (it == textures.end()) {
    TexturePtr t = Texture::create(circle ? drawCircle() : drawFrame(button), ImageFilter::Bilinear);
    t->setName(std::string(path));
    it = textures.emplace(std::string(path), std::move(t)).first;
  }
  UiSpriteView v;
  v.texture = it->second.get();
  v.pixels = {float(kFrameSize), float(kFrameSize)};
  if (!circle) v.borderLeft = v.borderBottom = v.borderRight = v.borderTop = kFrameBorder;
  return v;
}

void UiPainter::setNode(const Node& node, float scale, Vec2 centre) {
  transform_ = node.worldMatrix();
  if (scale != 1) transform_ = transform_ * Affine{{scale, 0}, {0, scale}, centre - centre * scale};
  pixelScale_ = std::abs(transform_.ey.length());
  renderer_.setTransform(transform_);
}

void UiPainter::fill(Rect r, Color c) const { renderer_.fillRect(r, c); }

void UiPainter::fillRounded(Rect r, float radius, Color c) const { renderer_.fillRoundedRect(r, radius, c); }

void UiPainter::quad(const UiSpriteView& s, Rect r, Rect uv, Color c) const {
  renderer_.drawQuad(s.texture, r, uv, c);
}

void UiPainter::sliced(const UiSpriteView& s, Rect r, float borderScale, Color c, bool fillCenter) const {
  if (s.pixels.x <= 0 || s.pixels.y <= 0) return;
  // Margins in local units, shrunk together when the rectangle is too small for them.
  float l = s.borderLeft * borderScale, rr = s.borderRight * borderScale;
  float b = s.borderBottom * borderScale, t = s.borderTop * borderScale;
  if (l + rr > r.width && l + rr > 0) {
    float k = r.width / (l + rr);
    l *= k;
    rr *= k;
  }
  if (b + t > r.height && b + t > 0) {
    float k = r.height / (b + t);
    b *= k;
    t *= k;
  }
  float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
  float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
  float us[4] = {s.uv.x, s.uv.x + s.uv.width * s.borderLeft / s.pixels.x,
                 s.uv.x + s.uv.width * (1 - s.borderRight / s.pixels.x), s.uv.x + s.uv.width};
  float vs[4] = {s.uv.y, s.uv.y + s.uv.height * s.borderBottom / s.pixels.y,
                 s.uv.y + s.uv.height * (1 - s.borderTop / s.pixels.y), s.uv.y + s.uv.height};
  // One mesh over a 4 x 4 grid of shared corners: slices drawn as separate quads overlap by a pixel where
  // their edges round, and a translucent frame then shows seams.
  Vertex grid[16];
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i)
      grid[j * 4 + i] = {{xs[i], ys[j]}, {us[i], vs[j]}, Color32{255, 255, 255, 255}};
  int indices[9 * 6];
  size_t n = 0;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      const int a = j * 4 + i, b = a + 1, d = a + 4, e = d + 1;
      for (int k : {a, b, e, a, e, d}) indices[n++] = k;
    }
  if (n > 0) renderer_.drawTriangles(s.texture, grid, std::span<const int>(indices, n), c);
}

}  // namespace engine
