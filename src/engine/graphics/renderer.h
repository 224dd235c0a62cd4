#pragma once
// The renderer: everything that reaches the screen goes through these primitives. Positions are pixels of
// the picture (the logical size that the game lays out for), origin at the bottom left, y up, like the
// input; a current transform maps the caller's space to those pixels, so a camera sets world-to-picture
// once and callers pass world points. Texture coordinates run from (0, 0) at the texture's bottom left to
// (1, 1) at its top right.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/image.h"
#include "engine/graphics/texture.h"

namespace engine {

class Font;

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color32 color;
};

enum class BlendMode : uint8_t { Alpha, Additive, Multiply, Opaque };

/// Counters of the current frame, reset by present().
struct RenderStats {
  int drawCalls = 0;
  int vertices = 0;
  int uploads = 0;
};

class Renderer {
 public:
  /// Over the platform's window (an SDL_Window*), accelerated when it can be. Throws a Fault on failure.
  static std::unique_ptr<Renderer> createForWindow(void* sdlWindow, bool vsync = true);
  /// Draws into pixels in memory, with no display: for tests, scripts and screenshots.
  static std::unique_ptr<Renderer> createHeadless(int width, int height);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // ---- picture and output
  /// The size the game draws at, in picture pixels. By default the output's size.
  Vec2 pictureSize() const;
  int pictureHeight() const;
  /// Sets the picture's size; the output shows it scaled to fit, letterboxed. (0, 0) follows the output.
  void setPictureSize(int width, int height);
  /// The output's size in real pixels (the window's drawable area).
  Vec2 outputSize() const;
  /// Where the picture lands on the output, in output pixels from the top left (as the window reports
  /// its mouse), for mapping window positions to picture pixels.
  Rect pictureOnOutput() const;
  /// A window position (output pixels, origin top left) as picture pixels (origin bottom left).
  Vec2 outputToPicture(Vec2 outputPixels) const;

  // ---- the frame
  /// Fills the whole current target (ignoring the clip) with a colour.
  void clear(Color c);
  /// Shows the frame on the window and starts the next frame.
  void present();
  const RenderStats& stats() const { return stats_; }

  // ---- state
  /// Maps the positions of what is drawn next to picture pixels.
  void setTransform(const Affine& t) { transform_ = t; }
  const Affine& transform() const { return transform_; }
  /// Limits drawing to a rectangle of picture pixels (not transformed), within the current clip.
  void pushClip(Rect pictureRect);
  void popClip();
  /// The clip in force, or the whole target.
  Rect clip() const;
  /// Draws into `target` (made by createRenderTarget) until popTarget; its pixels have their origin at the
  /// bottom left too, and the transform and clip start fresh and come back with popTarget.
  void pushTarget(const TexturePtr& target);
  void popTarget();
  TexturePtr createRenderTarget(int width, int height);

  // ---- primitives
  /// Triangles of `vertices`, by `indices` when given, else every three vertices; `texture` may be null
  /// for plain colour. Each vertex colour is multiplied by `tint`.
  void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices = {}, Color tint = Color::white(),
                     BlendMode blend = BlendMode::Alpha);
  /// The texture's `uv` part stretched over the rectangle `dst`.
  void drawQuad(const Texture* texture, Rect dst, Rect uv = {0, 0, 1, 1}, Color tint = Color::white(),
                BlendMode blend = BlendMode::Alpha);
  /// A quad with any four corners, in order bottom-left, bottom-right, top-right, top-left of the uv part.
  void drawQuad(const Texture* texture, const Vec2 (&corners)[4], Rect uv, Color tint = Color::white(),
                BlendMode blend = BlendMode::Alpha);
  void fillRect(Rect r, Color c);
  void fillCircle(Vec2 centre, float radius, Color c, int segments = 32);
  /// A rectangle with rounded corners, as the screens' panels are.
  void fillRoundedRect(Rect r, float radius, Color c, int cornerSegments = 6);
  void drawLine(Vec2 a, Vec2 b, float width, Color c);
  void drawPolyline(std::span<const Vec2> points, float width, Color c, bool closed = false);

  // ---- text
  /// One line of UTF-8 text with its `align` point at `position` (align (0, 0) is the text's bottom left,
  /// (0.5, 0.5) its centre), `height` units high (the font's pixel size when 0). Missing fonts draw nothing.
  void drawText(const Font& font, std::string_view text, Vec2 position, Color c, Vec2 align = {0, 0},
                float height = 0);

  // ---- pixels
  /// The current target's pixels (the picture, or a render target), bottom row first.
  Image readPixels();

  /// For internal use: whether a renderer of that serial number still exists.
  static bool alive(uint64_t serial);

 private:
  struct Impl;
  explicit Renderer(std::unique_ptr<Impl> impl);
  void* gpuTexture(const Texture& t);
  bool copyAlignedQuad(const Texture& texture, const Vec2 (&corners)[4], Rect uv, Color tint,
                       BlendMode blend);
  void applyClip();
  float deviceHeight() const;

  std::unique_ptr<Impl> impl_;
  Affine transform_;
  RenderStats stats_;
  int64_t frame_ = 0;
};

}  // namespace engine
