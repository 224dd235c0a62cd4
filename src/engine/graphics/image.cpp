#include "engine/graphics/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>

#include "engine/graphics/detail/pixel_grid_svg.h"
#include "engine/graphics/detail/sdl_surface.h"

namespace engine {
namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// An SVG is drawn this many times finer and sampled at pixel centres, for crisp pixel-art edges. The
// rasteriser's work grows with the finer picture's area times its shapes, so the large drawings (backdrops,
// the title) are drawn only twice as fine: their samples still fall within a quarter pixel of the centre.
constexpr int kSvgOversample = 4;
constexpr int kLargeSvgOversample = 2;
constexpr int64_t kLargeSvgPixels = 250'000;

int svgOversample(int w, int h) {
  return int64_t{w} * h > kLargeSvgPixels ? kLargeSvgOversample : kSvgOversample;
}

// The size an SVG's root tag gives in plain pixels ("120" or "120px"); nothing for any other unit, which
// the rasteriser alone knows how to read.
std::optional<int> svgAttribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at > 0 && tag[at - 1] != ' ' && tag[at - 1] != '\n' && tag[at - 1] != '\t') continue;
    std::string_view rest = tag.substr(at + name.size());
    if (!rest.starts_with("=\"")) continue;
    rest.remove_prefix(2);
    const size_t end = rest.find('"');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view value = rest.substr(0, end);
    if (value.ends_with("px")) value.remove_suffix(2);
    int n = 0;
    for (char c : value) {
      if (c < '0' || c > '9' || n > 100'000) return std::nullopt;
      n = n * 10 + (c - '0');
    }
    return value.empty() ? std::nullopt : std::optional<int>(n);
  }
  return std::nullopt;
}

std::optional<std::pair<int, int>> svgHeaderSize(std::span<const uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const size_t open = text.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  const size_t close = text.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view tag = text.substr(open, close - open);
  auto w = svgAttribute(tag, "width"), h = svgAttribute(tag, "height");
  if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
  return std::make_pair(*w, *h);
}

uint32_t bigEndian32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
uint16_t bigEndian16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

bool isPng(std::span<const uint8_t> b) {
  return b.size() >= 8 && std::memcmp(b.data(), kPngSignature, 8) == 0;
}
bool isJpeg(std::span<const uint8_t> b) {
  return b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff;
}

std::optional<std::pair<int, int>> pngSize(std::span<const uint8_t> b) {
  // Signature, then the IHDR chunk: length, type, width, height.
  if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return std::nullopt;
  uint32_t w = bigEndian32(b.data() + 16), h = bigEndian32(b.data() + 20);
  if (w > INT32_MAX || h > INT32_MAX) return std::pair<int, int>{INT32_MAX, INT32_MAX};
  return std::pair<int, int>{static_cast<int>(w), static_cast<int>(h)};
}

/// Whether every chunk lies inside the bytes, up to and with IEND. The PNG decoder's reader takes a read
/// past the end as a read of nothing and goes on: a chunk whose length runs out of the file made it read
/// "chunks" from nowhere for ever, a CRC warning each.
bool pngChunksWhole(std::span<const uint8_t> b) {
  size_t at = 8;
  while (b.size() - at >= 12) {
    const uint32_t length = bigEndian32(b.data() + at);
    if (length > INT32_MAX || length > b.size() - at - 12) return false;
    if (std::memcmp(b.data() + at + 4, "IEND", 4) == 0) return true;
    at += 12 + static_cast<size_t>(length);
  }
  return false;
}

bool isStartOfFrame(uint8_t marker) {
  // SOF0..SOF15, except DHT (C4), JPG (C8) and DAC (CC), which share the range.
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<std::pair<int, int>> jpegSize(std::span<const uint8_t> b) {
  size_t i = 2;
  while (i + 4 <= b.size()) {
    if (b[i] != 0xff) return std::nullopt;
    uint8_t marker = b[i + 1];
    if (marker == 0xff) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // markers without a length
      i += 2;
      continue;
    }
    uint16_t length = bigEndian16(b.data() + i + 2);
    if (length < 2) return std::nullopt;
    if (isStartOfFrame(marker)) {
      if (i + 9 > b.size()) return std::nullopt;
      return std::pair<int, int>{bigEndian16(b.data() + i + 7), bigEndian16(b.data() + i + 5)};
    }
    if (marker == 0xda || marker == 0xd9) return std::nullopt;  // scan or end before any frame header
    i += 2 + length;
  }
  return std::nullopt;
}

std::string checkLimits(int w, int h, const ImageLimits& limits) {
  if (w <= 0 || h <= 0) return fmt::format("image has no pixels ({} x {})", w, h);
  if (w > limits.maxSide || h > limits.maxSide || int64_t{w} * h > limits.maxPixels)
    return fmt::format("image of {} x {} pixels is over the limit", w, h);
  return {};
}

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

std::optional<Image> fromSurface(SDL_Surface* s, std::string* error, const char* what) {
  if (!s) {
    setError(error, fmt::format("cannot decode {}: {}", what, IMG_GetError()));
    return std::nullopt;
  }
  Image img = detail::imageFromSurface(s);
  SDL_FreeSurface(s);
  if (img.empty()) {
    setError(error, fmt::format("cannot convert {}", what));
    return std::nullopt;
  }
  return img;
}

std::optional<std::vector<uint8_t>> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// The average of a block of the finer rendering, weighted by alpha so that clear pixels lend no colour.
Color32 averageBlock(std::span<const Color32> fine, int fineWidth, int x0, int y0, int k) {
  int r = 0, g = 0, b = 0, a = 0, plainR = 0, plainG = 0, plainB = 0;
  for (int y = y0; y < y0 + k; ++y) {
    const Color32* row = &fine[static_cast<size_t>(y) * fineWidth + x0];
    for (int i = 0; i < k; ++i) {
      const Color32 c = row[i];
      r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
      plainR += c.r, plainG += c.g, plainB += c.b;
    }
  }
  const int count = k * k;
  // A clear pixel keeps the colour around it, so that filtering towards it leaves no dark fringe.
  if (a == 0) return {uint8_t(plainR / count), uint8_t(plainG / count), uint8_t(plainB / count), 0};
  return {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t(a / count)};
}

// Whether a drawing paints anything see-through, so that its pixels' alpha is its own and not only the
// rasteriser's cover of an edge.
bool paintsSeeThrough(std::string_view text) { return text.find("opacity") != std::string_view::npos; }

// A crisp pixel: the finer pixel at its centre, in or out. Where the rasteriser covers it only in part it
// is in from half the alpha of the paint it lies on, at that alpha: opaque paint's edges are opaque or
// clear, see-through paint keeps its alpha to the rim. The paint's alpha is the highest around the centre.
Color32 crispPixel(std::span<const Color32> fine, int fineWidth, int x0, int y0, int k, bool seeThrough) {
  const int cx = x0 + k / 2, cy = y0 + k / 2;
  Color32 c = fine[static_cast<size_t>(cy) * fineWidth + cx];
  int paint = 255;
  if (seeThrough) {
    paint = 0;
    for (int y = std::max(y0, cy - 1); y <= std::min(y0 + k - 1, cy + 1); ++y)
      for (int x = std::max(x0, cx - 1); x <= std::min(x0 + k - 1, cx + 1); ++x)
        paint = std::max<int>(paint, fine[static_cast<size_t>(y) * fineWidth + x].a);
  }
  c.a = c.a > 0 && c.a * 2 >= paint ? static_cast<uint8_t>(paint) : 0;
  return c;
}

std::optional<Image> loadSvg(std::span<const uint8_t> bytes, std::string* error, const ImageLimits& limits,
                             SvgEdges edges) {
  // The root tag says how large the drawing is; only a size in other units costs a plain rendering.
  auto size = svgHeaderSize(bytes);
  if (!size) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* natural = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!natural) return fromSurface(nullptr, error, "SVG");
    size = std::make_pair(natural->w, natural->h);
    SDL_FreeSurface(natural);
  }
  const auto [w, h] = *size;
  if (auto why = checkLimits(w, h, limits); !why.empty()) {
    setError(error, why);
    return std::nullopt;
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const bool grid = detail::isPixelGridSvg(text, w, h);
  // At its own size a pixel-grid drawing is its finer rendering, whichever the edges.
  if (grid)
    if (auto painted = detail::paintPixelGridSvg(text, w, h)) return painted;
  const int k = grid ? 1 : svgOversample(w, h);
  auto fine = detail::rasteriseSvg(bytes, w * k, h * k, error);
  if (!fine) return std::nullopt;
  if (fine->width() != w * k || fine->height() != h * k) {  // read as if the missing pixels were clear
    Image exact(w * k, h * k);
    exact.blit(*fine, 0, 0);
    fine = std::move(exact);
  }
  Image out(w, h);
  const std::span<const Color32> finePixels = fine->pixels();
  const int fineWidth = fine->width();
  auto outPixels = out.pixels();
  const bool seeThrough = paintsSeeThrough(text);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      outPixels[static_cast<size_t>(y) * w + x] =
          edges == SvgEdges::Smooth ? averageBlock(finePixels, fineWidth, x * k, y * k, k)
                                    : crispPixel(finePixels, fineWidth, x * k, y * k, k, seeThrough);
  return out;
}

// SDL_RWops that appends to a vector, for encoding into memory.
size_t vectorWrite(SDL_RWops* ctx, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
  auto* p = static_cast<const uint8_t*>(data);
  out->insert(out->end(), p, p + size * count);
  return count;
}
Sint64 vectorSize(SDL_RWops* ctx) {
  return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
}
Sint64 vectorSeek(SDL_RWops* ctx, Sint64, int whence) { return whence == RW_SEEK_CUR ? vectorSize(ctx) : -1; }
int vectorClose(SDL_RWops* ctx) {
  SDL_FreeRW(ctx);
  return 0;
}

}  // namespace

namespace detail {

std::optional<Image> rasteriseSvg(std::span<const uint8_t> bytes, int width, int height, std::string* error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  auto img = fromSurface(IMG_LoadSizedSVG_RW(rw, width, height), error, "SVG");
  SDL_RWclose(rw);
  return img;
}

Image imageFromSurface(SDL_Surface* surface) {
  // Already in the image's byte order (as the SVG rasteriser makes them), a surface is read as it is.
  const bool converted = surface->format->format != SDL_PIXELFORMAT_RGBA32;
  SDL_Surface* rgba = converted ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : surface;
  if (!rgba) return {};
  Image img(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  auto* base = static_cast<const uint8_t*>(rgba->pixels);
  auto rows = img.pixels();
  for (int row = 0; row < rgba->h; ++row)
    std::memcpy(&rows[static_cast<size_t>(rgba->h - 1 - row) * rgba->w],
                base + static_cast<size_t>(row) * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  if (converted) SDL_FreeSurface(rgba);
  return img;
}

SDL_Surface* surfaceFromImage(const Image& image) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  auto* base = static_cast<uint8_t*>(s->pixels);
  auto rows = image.pixels();
  for (int row = 0; row < image.height(); ++row)
    std::memcpy(base + static_cast<size_t>(row) * s->pitch,
                &rows[static_cast<size_t>(image.height() - 1 - row) * image.width()],
                static_cast<size_t>(image.width()) * 4);
  return s;
}

}  // namespace detail

Image::Image(int width, int height, Color32 fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

void Image::fill(Color32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

Image Image::crop(PixelRect r) const {
  int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
  int x1 = std::min(width_, r.x + r.width), y1 = std::min(height_, r.y + r.height);
  Image out(std::max(0, x1 - x0), std::max(0, y1 - y0));
  for (int y = 0; y < out.height_; ++y)
    std::copy_n(&pixels_[index(x0, y0 + y)], out.width_, &out.pixels_[out.index(0, y)]);
  return out;
}

Image Image::resized(int width, int height, ImageFilter filter) const {
  Image out(width, height);
  if (empty() || out.empty()) return out;
  float sx = float(width_) / width, sy = float(height_) / height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float u = (x + 0.5f) * sx, v = (y + 0.5f) * sy;  // source position of the pixel's centre
      if (filter == ImageFilter::Point) {
        out.pixels_[out.index(x, y)] = pixel(std::min(width_ - 1, int(u)), std::min(height_ - 1, int(v)));
        continue;
      }
      float fu = std::max(0.0f, u - 0.5f), fv = std::max(0.0f, v - 0.5f);
      int ix = std::min(width_ - 1, int(fu)), iy = std::min(height_ - 1, int(fv));
      int jx = std::min(width_ - 1, ix + 1), jy = std::min(height_ - 1, iy + 1);
      float tx = fu - ix, ty = fv - iy;
      Color c = lerp(lerp(toColor(pixel(ix, iy)), toColor(pixel(jx, iy)), tx),
                     lerp(toColor(pixel(ix, jy)), toColor(pixel(jx, jy)), tx), ty);
      out.pixels_[out.index(x, y)] = toColor32(c);
    }
  }
  return out;
}

void Image::blit(const Image& src, int x, int y) {
  for (int sy = 0; sy < src.height_; ++sy)
    for (int sx = 0; sx < src.width_; ++sx) setPixel(x + sx, y + sy, src.pixels_[src.index(sx, sy)]);
}

std::optional<std::pair<int, int>> Image::peekSize(std::span<const uint8_t> bytes) {
  if (isPng(bytes)) return pngSize(bytes);
  if (isJpeg(bytes)) return jpegSize(bytes);
  return std::nullopt;
}

namespace {
std::atomic<size_t> decodes{0};
}  // namespace

size_t Image::decodeCount() { return decodes.load(std::memory_order_relaxed); }
void Image::countDecode() { decodes.fetch_add(1, std::memory_order_relaxed); }

std::optional<Image> Image::decode(std::span<const uint8_t> bytes, std::string* error,
                                   const ImageLimits& limits) {
  decodes.fetch_add(1, std::memory_order_relaxed);
  const char* type = isPng(bytes) ? "PNG" : isJpeg(bytes) ? "JPG" : nullptr;
  if (!type) {
    setError(error, "not a PNG or JPEG image");
    return std::nullopt;
  }
  auto size = peekSize(bytes);
  if (!size) {
    setError(error, fmt::format("corrupt {} header", type));
    return std::nullopt;
  }
  if (bytes.size() > INT32_MAX) {
    setError(error, fmt::format("{} of {} bytes is too large", type, bytes.size()));
    return std::nullopt;
  }
  if (auto why = checkLimits(size->first, size->second, limits); !why.empty()) {
    setError(error, why);
    return std::nullopt;
  }
  if (isPng(bytes) && !pngChunksWhole(bytes)) {
    setError(error, "PNG cut short: a chunk runs past the end, or there is no end chunk");
    return std::nullopt;
  }
  // The format's own decoder: a typed load still asks every decoder whether the bytes are theirs, and a
  // file that starts as a JPEG but holds "<svg" went to the SVG rasteriser, at the size it gave there.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = isPng(bytes) ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
  SDL_RWclose(rw);
  auto img = fromSurface(surface, error, type);
  if (img && (img->width() != size->first || img->height() != size->second)) {
    setError(error, fmt::format("{} decoded to another size than its header gives", type));
    return std::nullopt;
  }
  return img;
}

std::optional<Image> Image::decodeSvg(std::span<const uint8_t> bytes, std::string* error,
                                      const ImageLimits& limits, SvgEdges edges, bool counted) {
  if (counted) countDecode();
  return loadSvg(bytes, error, limits, edges);
}

std::optional<std::pair<int, int>> Image::peekSvgSize(std::span<const uint8_t> bytes) {
  return svgHeaderSize(bytes);
}

std::optional<Image> Image::load(const std::filesystem::path& file, std::string* error,
                                 const ImageLimits& limits, SvgEdges edges) {
  auto bytes = readFile(file);
  if (!bytes) {
    setError(error, fmt::format("cannot read {}", file.string()));
    return std::nullopt;
  }
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".svg") return decodeSvg(*bytes, error, limits, edges);
  if (ext == ".xpm") {
    decodes.fetch_add(1, std::memory_order_relaxed);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    auto img = fromSurface(IMG_LoadXPM_RW(rw), error, "XPM");
    SDL_RWclose(rw);
    if (img)
      if (auto why = checkLimits(img->width(), img->height(), limits); !why.empty()) {
        setError(error, why);
        return std::nullopt;
      }
    return img;
  }
  return decode(*bytes, error, limits);
}

std::vector<uint8_t> Image::encodePng() const {
  std::vector<uint8_t> out;
  if (empty()) return out;
  SDL_Surface* s = detail::surfaceFromImage(*this);
  if (!s) return out;
  SDL_RWops* rw = SDL_AllocRW();
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->write = vectorWrite;
  rw->size = vectorSize;
  rw->seek = vectorSeek;
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->close = vectorClose;
  bool ok = IMG_SavePNG_RW(s, rw, 1) == 0;
  SDL_FreeSurface(s);
  if (!ok) out.clear();
  return out;
}

bool Image::savePng(const std::filesystem::path& file) const {
  std::vector<uint8_t> bytes = encodePng();
  if (bytes.empty()) return false;
  std::filesystem::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  return !ec;
}

}  // namespace engine
