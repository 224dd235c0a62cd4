/*
 * Draws triangles, quads, circles and lines through SDL, turning the engine's y-up picture
 * coordinates into SDL's y-down ones. Circles, rounded rectangles and lines are built in shared
 * scratch lists and end in drawTriangles, while textured quads first try copyAlignedQuad, an exact
 * texture copy. Textures reach both through gpuTexture, which creates and uploads them when
 * needed. The transform, the clip stack and the target stack are state that later draws depend on,
 * so each push needs its pop. Calling present ends the frame, which clears the statistics and lets
 * changed textures upload again.
 */
#include "engine/graphics/renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/graphics/stroke.h"

namespace engine {
namespace {

// Serials of the renderers that still exist. A texture keeps its renderer's serial beside its SDL
// handle, and alive() looks here to tell whether that renderer is still there. Serials are not
// reused, whereas the address of a destroyed renderer could be.
std::vector<uint64_t>& liveSerials() {
  static std::vector<uint64_t> serials;
  return serials;
}
uint64_t nextSerial() {
  static uint64_t last = 0;
  return ++last;
}

SDL_BlendMode sdlBlend(BlendMode b) {
  switch (b) {
    case BlendMode::Alpha:
      return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      // SDL's MOD multiplies the colours only; the source's alpha plays no part, so a tint's alpha
      // does not fade a multiplied picture.
      return SDL_BLENDMODE_MOD;
    case BlendMode::Opaque:
      return SDL_BLENDMODE_NONE;
  }
  return SDL_BLENDMODE_BLEND;
}

// Multiplies two bytes as fractions of 255, rounded to the nearest: 100 by 128 gives (12800 + 127)
// / 255 = 50, and anything by 255 stays as it was.
uint8_t scaleByte(uint8_t v, int by) { return static_cast<uint8_t>((v * by + 127) / 255); }

// Rectangles that do not meet give a size of zero, not a negative one, so a clip nested in an
// empty clip stays empty.
Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

struct Renderer::Impl {
  SDL_Renderer* sdl = nullptr;
  SDL_Surface* surface = nullptr;  // the headless renderer's pixels
  bool software = false;           // draws whole pixels only
  uint64_t serial = 0;
  int logicalW = 0, logicalH = 0;
  std::vector<Rect> clips;
  struct TargetFrame {
    TexturePtr target;
    Affine transform;
    std::vector<Rect> clips;
  };
  std::vector<TargetFrame> targets;
  std::vector<SDL_Vertex> sdlVertices;  // reused every draw, so steady drawing allocates nothing
  std::vector<Vertex> scratch;
  std::vector<int> scratchIndices;
  std::vector<Color32> uploadRows;

  ~Impl() {
    // The software renderer draws into the surface, so it has to go first.
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
    auto& live = liveSerials();
    live.erase(std::remove(live.begin(), live.end(), serial), live.end());
  }
  const Texture* target() const { return targets.empty() ? nullptr : targets.back().target.get(); }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
  impl_->serial = nextSerial();
  liveSerials().push_back(impl_->serial);
  SDL_SetRenderDrawBlendMode(impl_->sdl, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
  // Targets still pushed are let go while the SDL renderer exists and its serial is still listed,
  // since reset() ends both.
  impl_->targets.clear();
  impl_.reset();
}

bool Renderer::alive(uint64_t serial) {
  auto& live = liveSerials();
  return std::find(live.begin(), live.end(), serial) != live.end();
}

std::unique_ptr<Renderer> Renderer::createForWindow(void* sdlWindow, bool vsync) {
  auto impl = std::make_unique<Impl>();
  uint32_t flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  impl->sdl = SDL_CreateRenderer(static_cast<SDL_Window*>(sdlWindow), -1, flags | SDL_RENDERER_ACCELERATED);
  if (!impl->sdl) {
    logWarning("no accelerated renderer ({}); drawing in software", SDL_GetError());
    impl->sdl = SDL_CreateRenderer(static_cast<SDL_Window*>(sdlWindow), -1, flags | SDL_RENDERER_SOFTWARE);
    impl->software = true;
  }
  if (!impl->sdl) fault("cannot create a renderer: {}", SDL_GetError());
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::unique_ptr<Renderer> Renderer::createHeadless(int width, int height) {
  if (width <= 0 || height <= 0) fault("headless renderer of {} x {} pixels", width, height);
  auto impl = std::make_unique<Impl>();
  impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!impl->surface) fault("cannot create a surface: {}", SDL_GetError());
  impl->sdl = SDL_CreateSoftwareRenderer(impl->surface);
  if (!impl->sdl) fault("cannot create a software renderer: {}", SDL_GetError());
  impl->software = true;
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

// ---- picture and output

Vec2 Renderer::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
  return {float(w), float(h)};
}

Vec2 Renderer::pictureSize() const {
  if (impl_->logicalW > 0) return {float(impl_->logicalW), float(impl_->logicalH)};
  return outputSize();
}
int Renderer::pictureHeight() const { return static_cast<int>(pictureSize().y); }

void Renderer::setPictureSize(int width, int height) {
  // Unless both sides are positive the fixed picture size is turned off, and the picture takes the
  // output's size. A positive size set while a target is bound is only stored here; popTarget
  // passes it to SDL once the last target is gone.
  if (width <= 0 || height <= 0) width = height = 0;
  impl_->logicalW = width;
  impl_->logicalH = height;
  if (impl_->targets.empty()) SDL_RenderSetLogicalSize(impl_->sdl, width, height);
}

Rect Renderer::pictureOnOutput() const {
  if (impl_->logicalW == 0) {
    Vec2 s = outputSize();
    return {0, 0, s.x, s.y};
  }
  Vec2 out = outputSize();
  // The smaller scale fits the whole picture and leaves equal bars: 320 x 180 on an output of 1280
  // x 800 takes min(4, 4.44) = 4, covers 1280 x 720 and starts at y = (800 - 720) / 2 = 40.
  float scale = std::min(out.x / impl_->logicalW, out.y / impl_->logicalH);
  float w = impl_->logicalW * scale, h = impl_->logicalH * scale;
  return {(out.x - w) / 2, (out.y - h) / 2, w, h};
}

Vec2 Renderer::outputToPicture(Vec2 p) const {
  Rect r = pictureOnOutput();
  Vec2 picture = pictureSize();
  if (r.width <= 0 || r.height <= 0) return {};
  // Output y counts down and picture y counts up. With 320 x 180 shown at (0, 40) and four times
  // its size, output (640, 40) gives picture (160, 180), the middle of the top edge. Points in the
  // bars are not clamped and land outside the picture.
  return {(p.x - r.x) * picture.x / r.width, picture.y - (p.y - r.y) * picture.y / r.height};
}

// ---- frame and state

void Renderer::clear(Color c) {
  Color32 k = toColor32(c);
  SDL_SetRenderDrawColor(impl_->sdl, k.r, k.g, k.b, k.a);
  SDL_RenderClear(impl_->sdl);
}

void Renderer::present() {
  SDL_RenderPresent(impl_->sdl);
  ++frame_;
  stats_ = {};
}

float Renderer::deviceHeight() const {
  // Device rows run top first, on the picture and on render targets alike.
  if (const Texture* t = impl_->target()) return float(t->height());
  return float(pictureHeight());
}

Rect Renderer::clip() const {
  if (!impl_->clips.empty()) return impl_->clips.back();
  if (const Texture* t = impl_->target()) return {0, 0, float(t->width()), float(t->height())};
  Vec2 s = pictureSize();
  return {0, 0, s.x, s.y};
}

void Renderer::applyClip() {
  if (impl_->clips.empty()) {
    SDL_RenderSetClipRect(impl_->sdl, nullptr);
    return;
  }
  Rect r = impl_->clips.back();
  // Edges are rounded, not a corner and a size, so clips that share an edge meet exactly. The
  // upper edge gives the device row: in a picture 180 high, a clip from y = 20 to 50 starts at row
  // 180 - 50 = 130.
  int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.x + r.width));
  int y0 = static_cast<int>(std::lround(r.y)), y1 = static_cast<int>(std::lround(r.y + r.height));
  const Texture* target = impl_->target();
  SDL_Rect device{x0, (target ? target->height() : pictureHeight()) - y1, x1 - x0, y1 - y0};
  // SDL reads an empty clip as none; keep an empty clip empty by moving it off the target.
  if (device.w <= 0 || device.h <= 0) device = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(impl_->sdl, &device);
}

void Renderer::pushClip(Rect r) {
  // An inner clip can only shrink the one around it, and the first is cut to the target or
  // picture.
  Rect within = impl_->clips.empty() ? intersect(r, clip()) : intersect(r, impl_->clips.back());
  impl_->clips.push_back(within);
  applyClip();
}

void Renderer::popClip() {
  if (impl_->clips.empty()) fault("popClip without pushClip");
  impl_->clips.pop_back();
  applyClip();
}

TexturePtr Renderer::createRenderTarget(int width, int height) {
  if (width <= 0 || height <= 0) fault("render target of {} x {} pixels", width, height);
  SDL_Texture* t =
      SDL_CreateTexture(impl_->sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) fault("cannot create a render target: {}", SDL_GetError());
  TexturePtr tex(new Texture());
  tex->width_ = width;
  tex->height_ = height;
  tex->renderTarget_ = true;
  // A target has no image behind it, so there is nothing to upload; gpuTexture hands out this
  // handle as it is.
  tex->dirty_ = false;
  tex->gpu_ = t;
  tex->gpuRenderer_ = impl_->serial;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return tex;
}

void Renderer::pushTarget(const TexturePtr& target) {
  if (!target || !target->isRenderTarget() || target->gpuRenderer_ != impl_->serial)
    fault("pushTarget needs a render target of this renderer");
  // Transform and clips belong to the surface they were set for, so they are put aside and the new
  // target starts without them. The clear() is needed because a moved-from vector has no
  // guaranteed content.
  impl_->targets.push_back({target, transform_, std::move(impl_->clips)});
  impl_->clips.clear();
  transform_ = {};
  SDL_SetRenderTarget(impl_->sdl, static_cast<SDL_Texture*>(target->gpu_));
  applyClip();
}

void Renderer::popTarget() {
  if (impl_->targets.empty()) fault("popTarget without pushTarget");
  Impl::TargetFrame frame = std::move(impl_->targets.back());
  // Popped before the rest so that applyClip, called last, turns the restored clip over with the
  // height of the surface beneath.
  impl_->targets.pop_back();
  transform_ = frame.transform;
  impl_->clips = std::move(frame.clips);
  SDL_SetRenderTarget(impl_->sdl, impl_->targets.empty()
                                      ? nullptr
                                      : static_cast<SDL_Texture*>(impl_->targets.back().target->gpu_));
  if (impl_->targets.empty() && impl_->logicalW > 0)
    SDL_RenderSetLogicalSize(impl_->sdl, impl_->logicalW, impl_->logicalH);
  applyClip();
}

void* Renderer::gpuTexture(const Texture& constTex) {
  auto& t = const_cast<Texture&>(constTex);  // uploading changes only the graphics side
  // A target's pixels exist only in the renderer that made it and cannot be rebuilt from an image,
  // so for another renderer the result is null and the draw is skipped.
  if (t.renderTarget_) return t.gpuRenderer_ == impl_->serial ? t.gpu_ : nullptr;
  t.settle();
  if (t.image_.empty()) return nullptr;
  // A texture holds one SDL handle at a time. When another renderer draws it, the old handle is
  // released and the image is uploaded afresh below.
  if (t.gpu_ && t.gpuRenderer_ != impl_->serial) t.releaseGpu();
  if (!t.gpu_) {
    t.gpu_ =
        SDL_CreateTexture(impl_->sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width_, t.height_);
    if (!t.gpu_) {
      logError("cannot create texture {} of {} x {}: {}", t.name_, t.width_, t.height_, SDL_GetError());
      return nullptr;
    }
    t.gpuRenderer_ = impl_->serial;
    // The new SDL texture has no pixels or filter yet, so both must be set now, even if an earlier
    // handle was filled during this same frame.
    t.dirty_ = true;
    t.filterChanged_ = true;
    t.uploadedFrame_ = -1;
  }
  auto* sdlTex = static_cast<SDL_Texture*>(t.gpu_);
  // At most one upload per frame: an image changed again after its upload stays dirty, and draws
  // go on showing the earlier pixels until its first use in the next frame.
  if (t.dirty_ && t.uploadedFrame_ != frame_) {
    // The graphics side keeps rows top first, as SDL draws them unflipped.
    auto& rows = impl_->uploadRows;
    rows.resize(t.image_.pixels().size());
    auto src = t.image_.pixels();
    for (int y = 0; y < t.height_; ++y)
      std::copy_n(&src[static_cast<size_t>(t.height_ - 1 - y) * t.width_], t.width_,
                  &rows[static_cast<size_t>(y) * t.width_]);
    SDL_UpdateTexture(sdlTex, nullptr, rows.data(), t.width_ * 4);
    t.dirty_ = false;
    t.uploadedFrame_ = frame_;
    ++t.uploads_;
    ++stats_.uploads;
  }
  if (t.filterChanged_) {
    SDL_SetTextureScaleMode(sdlTex,
                            t.filter_ == ImageFilter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    t.filterChanged_ = false;
  }
  return sdlTex;
}

// ---- primitives

void Renderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices, Color tint, BlendMode blend) {
  if (vertices.empty()) return;
  SDL_Texture* sdlTex = nullptr;
  if (texture) {
    sdlTex = static_cast<SDL_Texture*>(gpuTexture(*texture));
    if (!sdlTex) return;
    SDL_SetTextureBlendMode(sdlTex, sdlBlend(blend));
  } else {
    SDL_SetRenderDrawBlendMode(impl_->sdl, sdlBlend(blend));
  }
  Color32 k = toColor32(tint);
  // A default Color32 is white, and multiplying by white changes nothing, so the work per vertex
  // is skipped.
  bool tinted = !(k == Color32{});
  const float height = deviceHeight();
  auto& out = impl_->sdlVertices;
  out.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    Vec2 p = transform_.apply(v.position);
    // On a surface 180 high a transformed y of 20 becomes 160. The texture's v is turned over too,
    // because uploads put the top row first: v = 0, the bottom, is sampled at 1.
    p.y = height - p.y;
    Color32 c = v.color;
    if (tinted) c = {scaleByte(c.r, k.r), scaleByte(c.g, k.g), scaleByte(c.b, k.b), scaleByte(c.a, k.a)};
    // Texture coordinates end at the texture's edges. A tile's far edge worked out in floats can land a
    // hair past 1, and SDL's software renderer then leaves the whole triangle out: a tiled bar drawn at an
    // angle fell apart into loose pieces.
    out[i] = {{p.x, p.y}, {c.r, c.g, c.b, c.a}, {clamp01(v.uv.x), 1.0f - clamp01(v.uv.y)}};
  }
  SDL_RenderGeometry(impl_->sdl, sdlTex, out.data(), static_cast<int>(out.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
  ++stats_.drawCalls;
  stats_.vertices += static_cast<int>(vertices.size());
}

// False means the quad does not qualify and the caller must draw it as triangles. True means it is
// dealt with, even when nothing appears because the texture has no handle or the box rounds to
// nothing.
bool Renderer::copyAlignedQuad(const Texture& texture, const Vec2 (&corners)[4], Rect uv, Color tint,
                               BlendMode blend) {
  // A quad of whole texels, upright or turned a quarter, goes through SDL's copy, which every backend draws
  // exactly; SDL's software renderer turns such quads given as triangles into copies of its own, which
  // misplace flipped ones and draw quarter-turned oblongs unturned, squashed into the turned box.
  // (Its turned triangles sample texel u * (width - 1), up to a texel off; only headless pictures show it.)
  constexpr float kEps = 1e-3f;
  Vec2 d[4];
  const float height = deviceHeight();
  for (int i = 0; i < 4; ++i) {
    d[i] = transform_.apply(corners[i]);
    d[i].y = height - d[i].y;
  }
  auto same = [](float a, float b) { return std::abs(a - b) < kEps; };
  // Corner 0 to 1 runs along u and corner 0 to 3 along v. Upright quads keep u level, quarter
  // turns make it vertical, and mirrored quads pass either test.
  const bool upright =
      same(d[0].y, d[1].y) && same(d[2].y, d[3].y) && same(d[0].x, d[3].x) && same(d[1].x, d[2].x);
  const bool quarter =
      same(d[0].x, d[1].x) && same(d[2].x, d[3].x) && same(d[0].y, d[3].y) && same(d[1].y, d[2].y);
  if (!upright && !quarter) return false;
  // Texel rows count from the top. On a 64 x 32 texture, uv {0.25, 0.5, 0.25, 0.25} covers columns
  // 16 to 32 and rows (1 - 0.5 - 0.25) * 32 = 8 to 16.
  float u0 = uv.x * texture.width(), u1 = (uv.x + uv.width) * texture.width();
  float v0 = (1 - uv.y - uv.height) * texture.height(), v1 = (1 - uv.y) * texture.height();
  auto whole = [&](float v) { return same(v, std::round(v)); };
  // SDL's source rectangle holds whole, positive sizes only, so part texels and reversed uv are
  // left to the triangles.
  if (!whole(u0) || !whole(u1) || !whole(v0) || !whole(v1) || u1 <= u0 || v1 <= v0) return false;
  auto* sdlTex = static_cast<SDL_Texture*>(gpuTexture(texture));
  if (!sdlTex) return true;
  Color32 k = toColor32(tint);
  SDL_SetTextureColorMod(sdlTex, k.r, k.g, k.b);
  SDL_SetTextureAlphaMod(sdlTex, k.a);
  SDL_SetTextureBlendMode(sdlTex, sdlBlend(blend));
  SDL_Rect src{int(std::lround(u0)), int(std::lround(v0)), int(std::lround(u1 - u0)),
               int(std::lround(v1 - v0))};
  // The box the quad covers on the screen (y down).
  SDL_FRect box{std::min(d[0].x, d[2].x), std::min(d[0].y, d[2].y), std::abs(d[2].x - d[0].x),
                std::abs(d[2].y - d[0].y)};
  if (impl_->software) {
    // Software drawing cuts a rectangle's corner and size to whole pixels each on its own, so two quads
    // that share an edge (the slices of a frame) would overlap or part by a pixel. Round the edges instead.
    const float x0 = std::round(box.x), y0 = std::round(box.y);
    // Slices from 10.4 to 20.6 and from 20.6 to 30.7 become 10 to 21 and 21 to 31, still sharing
    // their edge.
    box = {x0, y0, std::round(box.x + box.w) - x0, std::round(box.y + box.h) - y0};
    if (box.w <= 0 || box.h <= 0) return true;
  }
  // The copy is flipped, then turned clockwise on the screen about its middle. Unturned and unflipped, the
  // texture's u runs right and its v up the screen.
  double angle = 0;
  int flip = 0;
  SDL_FRect dst = box;
  if (upright) {
    // Here y runs down, so a quad that is not flipped has d[0].y greater than d[3].y.
    flip = (d[1].x < d[0].x ? SDL_FLIP_HORIZONTAL : 0) | (d[0].y < d[3].y ? SDL_FLIP_VERTICAL : 0);
  } else {
    // u runs down the screen (a quarter turn clockwise) or up it; v, turned alike, runs left or right.
    angle = d[1].y > d[0].y ? 90 : -90;
    const bool vRight = d[3].x > d[0].x;
    // A clockwise turn brings the texture's up side to the right, the other turn to the left. If v
    // runs the opposite way, the texture is flipped before turning.
    flip = (angle > 0) != vRight ? SDL_FLIP_VERTICAL : 0;
    // SDL takes the rectangle as it is before the turn, so the sides are swapped about the same
    // middle: a 10 x 30 box at (0, 0) becomes 30 x 10 at (-10, 10), both centred on (5, 15).
    dst = {box.x + (box.w - box.h) / 2, box.y + (box.h - box.w) / 2, box.h, box.w};
  }
  SDL_RenderCopyExF(impl_->sdl, sdlTex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  // Modulation is state of the SDL texture and outlasts this call, so it is set back to neutral
  // for the next draw.
  SDL_SetTextureColorMod(sdlTex, 255, 255, 255);
  SDL_SetTextureAlphaMod(sdlTex, 255);
  ++stats_.drawCalls;
  stats_.vertices += 4;
  return true;
}

void Renderer::drawQuad(const Texture* texture, const Vec2 (&c)[4], Rect uv, Color tint, BlendMode blend) {
  // Plain colour, other angles and part texels go on as two triangles that share the diagonal from
  // corner 0 to corner 2.
  if (texture && copyAlignedQuad(*texture, c, uv, tint, blend)) return;
  const Color32 white{};
  Vertex v[4] = {{c[0], {uv.x, uv.y}, white},
                 {c[1], {uv.x + uv.width, uv.y}, white},
                 {c[2], {uv.x + uv.width, uv.y + uv.height}, white},
                 {c[3], {uv.x, uv.y + uv.height}, white}};
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  drawTriangles(texture, v, kQuad, tint, blend);
}

void Renderer::drawQuad(const Texture* texture, Rect dst, Rect uv, Color tint, BlendMode blend) {
  Vec2 c[4] = {dst.min(), {dst.x + dst.width, dst.y}, dst.max(), {dst.x, dst.y + dst.height}};
  drawQuad(texture, c, uv, tint, blend);
}

void Renderer::fillRect(Rect r, Color c) { drawQuad(nullptr, r, {0, 0, 1, 1}, c); }

void Renderer::fillCircle(Vec2 centre, float radius, Color c, int segments) {
  segments = std::max(3, segments);
  auto& v = impl_->scratch;
  auto& idx = impl_->scratchIndices;
  v.clear();
  idx.clear();
  v.push_back({centre, {}, Color32{}});
  for (int i = 0; i < segments; ++i)
    v.push_back({centre + directionOf(360.0f * i / segments) * radius, {}, Color32{}});
  // A fan about vertex 0, with the last triangle wrapping to the first ring point: of 4 segments,
  // i = 3 gives 0, 4 and 1 + 4 % 4 = 1.
  for (int i = 0; i < segments; ++i) idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % segments});
  drawTriangles(nullptr, v, idx, c);
}

void Renderer::fillRoundedRect(Rect r, float radius, Color c, int cornerSegments) {
  // A corner can take at most half the shorter side: a 40 x 10 rectangle asked for a radius of 8
  // gets 5, which makes its ends half circles.
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
  if (radius <= 0) return fillRect(r, c);
  auto& v = impl_->scratch;
  auto& idx = impl_->scratchIndices;
  v.clear();
  idx.clear();
  v.push_back({r.center(), {}, Color32{}});
  const Vec2 corners[4] = {{r.x + r.width - radius, r.y + radius},
                           {r.x + r.width - radius, r.y + r.height - radius},
                           {r.x + radius, r.y + r.height - radius},
                           {r.x + radius, r.y + radius}};
  // Arcs follow one another anticlockwise from the lower right: k = 0 sweeps -90 to 0 degrees, k =
  // 1 sweeps 0 to 90. The straight sides need no points of their own, as the fan joins the end of
  // one arc to the start of the next.
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= cornerSegments; ++i)
      v.push_back({corners[k] + directionOf(-90.0f + 90.0f * k + 90.0f * i / cornerSegments) * radius,
                   {},
                   Color32{}});
  int ring = static_cast<int>(v.size()) - 1;
  for (int i = 0; i < ring; ++i) idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % ring});
  drawTriangles(nullptr, v, idx, c);
}

void Renderer::drawLine(Vec2 a, Vec2 b, float width, Color c) {
  Vec2 pts[2] = {a, b};
  drawPolyline(pts, width, c);
}

void Renderer::drawPolyline(std::span<const Vec2> points, float width, Color c, bool closed) {
  auto& v = impl_->scratch;
  auto& idx = impl_->scratchIndices;
  v.clear();
  idx.clear();
  Color32 k = toColor32(c);
  // The colour goes into the stroke's vertices, so no tint is passed on.
  buildStroke(points, {width, width, k, k, closed}, v, idx);
  drawTriangles(nullptr, v, idx);
}

// ---- pixels

Image Renderer::readPixels() {
  int w, h;
  if (const Texture* t = impl_->target()) {
    w = t->width();
    h = t->height();
  } else {
    SDL_Rect vp;
    float sx = 1, sy = 1;
    SDL_RenderGetViewport(impl_->sdl, &vp);
    SDL_RenderGetScale(impl_->sdl, &sx, &sy);
    // SDL gives the viewport in scaled units, so 320 across at a scale of 4 reads 1280 pixels: the
    // image has the output's resolution, not the picture's.
    w = static_cast<int>(vp.w * sx);
    h = static_cast<int>(vp.h * sy);
  }
  Image img(w, h);
  if (img.empty()) return img;
  std::vector<uint8_t> rows(static_cast<size_t>(w) * h * 4);
  if (SDL_RenderReadPixels(impl_->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(), w * 4) != 0) {
    logError("cannot read the picture's pixels: {}", SDL_GetError());
    // A failed read still gives an image of the expected size, transparent throughout; only the
    // log tells it apart.
    return Image(w, h);
  }
  auto px = img.pixels();
  // SDL returns the top row first and Image keeps the bottom row first, so of 180 rows, row 0 goes
  // to 179.
  for (int row = 0; row < h; ++row)
    std::memcpy(&px[static_cast<size_t>(h - 1 - row) * w], &rows[static_cast<size_t>(row) * w * 4],
                static_cast<size_t>(w) * 4);
  return img;
}

}  // namespace engine
