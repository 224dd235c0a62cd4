/*
 * Turns resource references into shared sprites and textures, backed by one process-wide cache. A
 * reference is split into path and name, the path yields a texture, and the sprite is a rectangle
 * over it, either the whole drawing or an entry cut from the sheet's JSON. SVG drawings with a
 * known size go to the worker pool while their texture is returned at once; the others are decoded
 * on the spot. World SVG and XPM pixels are matched to the palette on both routes. Failed lookups
 * are cached as well, so a file added later is seen only after the cache is cleared.
 */
#include "engine/graphics/sprite.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/worker_pool.h"

namespace engine {
namespace {

// Order is priority: with both a .png and an .svg at one path, the .png is used.
constexpr const char* kDrawingExtensions[] = {".png", ".svg", ".xpm", ".jpg"};
constexpr std::string_view kPalettePath = "Art/palette";
// The screens' drawings: shown at the screen's resolution, so smooth and filtered, in their own colours.
constexpr std::string_view kScreenPrefix = "UI/";

// The maps compare with std::less<> so that a string_view can be looked up without building a
// string. The palette is optional to tell "not read yet" from "read and empty".
struct Cache {
  std::map<std::string, SpritePtr, std::less<>> byReference;
  std::map<std::string, TexturePtr, std::less<>> textures;
  std::map<std::string, std::vector<SpritePtr>, std::less<>> sheets;
  std::optional<std::vector<Color32>> palette;
};
Cache& cache() {
  static Cache c;
  return c;
}

// Reads lines of a name and six hex digits, such as "moss 4a6b2f", which gives (74, 107, 47) at
// full alpha. Blank lines, # lines and those without a six-character second field are skipped.
const std::vector<Color32>& palette() {
  Cache& c = cache();
  if (c.palette) return *c.palette;
  // Filled before the file is read, so a missing palette is remembered as an empty one and not
  // looked for again.
  c.palette.emplace();
  auto text = Resources::readText(kPalettePath, ".txt");
  if (!text) return *c.palette;
  std::istringstream in(*text);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, hex;
    if (!(fields >> name >> hex) || hex.size() != 6) continue;
    uint32_t rgb = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
    c.palette->push_back({uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255});
  }
  return *c.palette;
}

// Returns the colour itself when the palette is empty; on a tie the earlier entry wins. From (100,
// 100, 100), the entry (110, 100, 100) scores 2*100 = 200 and beats (100, 108, 100) at 4*64 = 256,
// although the latter differs by fewer steps.
Color32 nearest(const std::vector<Color32>& colours, Color32 c) {
  Color32 best = c;
  int bestDistance = INT32_MAX;
  for (Color32 p : colours) {
    int dr = p.r - c.r, dg = p.g - c.g, db = p.b - c.b;
    int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;  // weighted towards how the eye sees difference
    if (d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

void snapToPalette(Image& img, const std::vector<Color32>& colours) {
  // A drawing holds few colours, each over many pixels: each colour's match is looked for once, and kept
  // in a small table by the colour's bits.
  struct Match {
    Color32 from{0, 0, 0, 0}, to{0, 0, 0, 0};
    bool known = false;
  };
  std::array<Match, 256> matches{};
  for (Color32& px : img.pixels()) {
    if (px.a == 0) {
      // Fully transparent pixels drop their hidden colour, so they are all the same zero value.
      px = {0, 0, 0, 0};
      continue;
    }
    // One slot per hash: (1, 0, 0, 255) sums to 262 and lands in slot 6. Two colours may share a
    // slot, so the full colour, alpha included, is compared below; a clash only costs another
    // palette search.
    Match& m = matches[(px.r * 7u + px.g * 31u + px.b * 131u + px.a) & 255u];
    if (!m.known || m.from != px) {
      Color32 to = colours.empty() ? px : nearest(colours, px);
      to.a = px.a;  // see-through paint stays as see-through as it is drawn
      m = {px, to, true};
    }
    px = m.to;
  }
}

// The extension of the file a drawing loads from: the first of the kinds that is there.
std::optional<std::string_view> drawingExtension(std::string_view path) {
  for (const char* ext : kDrawingExtensions)
    if (Resources::exists(path, ext)) return ext;
  return std::nullopt;
}

// An SVG drawing whose root tag gives its size is rasterised by the worker threads: its texture has its
// size at once, so sprites are cut from it and the scene goes on being built while the drawings of a
// screen are made side by side; the first draw or read of its pixels waits for them. Nothing for any
// other drawing, or one whose size is not plain or is over the limits, which loads as it always did.
TexturePtr rasteriseBesideTheFrame(std::string_view path) {
  // An empty result differs from ".svg" too, so a path with no drawing leaves here as well.
  if (drawingExtension(path) != ".svg") return nullptr;
  auto text = Resources::readText(path, ".svg");
  if (!text) return nullptr;
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text->data()), text->size());
  const auto size = Image::peekSvgSize(bytes);
  const ImageLimits limits;
  // The product is taken in 64 bits, since two int sides could overflow when multiplied.
  if (!size || size->first > limits.maxSide || size->second > limits.maxSide ||
      int64_t{size->first} * size->second > limits.maxPixels)
    return nullptr;
  const bool screen = path.starts_with(kScreenPrefix);
  Image::countDecode();
  // The job owns its inputs: the text is moved in because this call returns before the job need
  // finish, and the palette is copied here, on the calling thread, so the worker never reaches
  // into the shared cache. World drawings get the palette, screen ones an empty list.
  auto pixels = WorkerPool::shared().run([text = std::move(*text), screen,
                                          colours = screen ? std::vector<Color32>{} : palette()] {
    MadePixels made;
    // The span is made anew from the captured string, as moving a short string puts its characters
    // at another address.
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    made.image = Image::decodeSvg(bytes, &made.error, {}, screen ? SvgEdges::Smooth : SvgEdges::Crisp, false);
    if (made.image && !screen) snapToPalette(*made.image, colours);
    return made;
  });
  return Texture::create(size->first, size->second, std::move(pixels),
                         screen ? ImageFilter::Bilinear : ImageFilter::Point);
}

// Splits at the first comma: "a,b,c" gives "a" and "b,c". Both views point into the caller's text
// and live only as long as it does.
std::pair<std::string_view, std::string_view> splitReference(std::string_view reference) {
  size_t comma = reference.find(',');
  if (comma == std::string_view::npos) return {reference, {}};
  return {reference.substr(0, comma), reference.substr(comma + 1)};
}

// Text that is not a JSON object gives an empty list. A faulty entry is logged and left out, while
// the entries around it are kept in order.
std::vector<SpritePtr> readSheet(std::string_view path, const TexturePtr& texture, const std::string& text) {
  std::vector<SpritePtr> out;
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    logError("sprite sheet {} is not JSON", path);
    return out;
  }
  float ppu = doc.value("pixelsPerUnit", Sprite::kDefaultPixelsPerUnit);
  const auto& list = doc.contains("sprites") ? doc["sprites"] : nlohmann::json::array();
  for (const auto& entry : list) {
    try {
      auto r = entry.at("rect");
      int x = r.at(0).get<int>(), top = r.at(1).get<int>(), w = r.at(2).get<int>(), h = r.at(3).get<int>();
      // Sheets count from the top, textures from the bottom: in a drawing 64 high, a rect with top
      // 0 and height 16 starts at y = 64 - 0 - 16 = 48. A negative y therefore means the rect runs
      // past the bottom edge.
      PixelRect rect{x, texture->height() - top - h, w, h};
      if (w <= 0 || h <= 0 || x < 0 || rect.y < 0 || x + w > texture->width() || top < 0) {
        logError("sprite sheet {}: '{}' lies outside the drawing", path, entry.value("name", ""));
        continue;
      }
      Vec2 pivot{0.5f, 0.5f};
      if (entry.contains("pivot"))
        pivot = {entry["pivot"].at(0).get<float>(), entry["pivot"].at(1).get<float>()};
      SpriteBorder border;
      if (entry.contains("border")) {
        auto& b = entry["border"];
        border = {b.at(0).get<int>(), b.at(1).get<int>(), b.at(2).get<int>(), b.at(3).get<int>()};
      }
      // An entry's own scale overrides the sheet's. The name is required: without it, at() throws
      // and the entry is skipped.
      out.push_back(Sprite::create(texture, rect, pivot, entry.value("pixelsPerUnit", ppu),
                                   entry.at("name").get<std::string>(), border));
    } catch (const nlohmann::json::exception& e) {
      logError("sprite sheet {}: {}", path, e.what());
    }
  }
  return out;
}

}  // namespace

// ---- Sprite

SpritePtr Sprite::create(TexturePtr texture, PixelRect rect, Vec2 pivotFraction, float pixelsPerUnit,
                         std::string name, SpriteBorder border) {
  // Uses new directly because the constructor is private, out of reach of std::make_shared.
  std::shared_ptr<Sprite> s(new Sprite());
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = {pivotFraction.x * rect.width, pivotFraction.y * rect.height};
  // Sizes and bounds divide by this, so zero or negative values are replaced by the default.
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
  s->name_ = std::move(name);
  s->border_ = border;
  return s;
}

SpritePtr Sprite::create(TexturePtr texture, Vec2 pivotFraction, float pixelsPerUnit) {
  // The size is read before the texture is moved away in the next statement.
  PixelRect whole{0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0};
  return create(std::move(texture), whole, pivotFraction, pixelsPerUnit);
}

// An empty side has no fraction to recover, so it reports the centre instead of dividing by zero.
Vec2 Sprite::pivotFraction() const {
  return {rect_.width ? pivot_.x / rect_.width : 0.5f, rect_.height ? pivot_.y / rect_.height : 0.5f};
}

// A 16 by 32 rect pivoted at its centre at 100 pixels a unit gives x -0.08, y -0.16, width 0.16,
// height 0.32.
Rect Sprite::localBounds() const {
  return {-pivot_.x / pixelsPerUnit_, -pivot_.y / pixelsPerUnit_, rect_.width / pixelsPerUnit_,
          rect_.height / pixelsPerUnit_};
}

// In a 64 by 64 texture, the rect (16, 48, 16, 16) becomes (0.25, 0.75, 0.25, 0.25). Without a
// texture the divisor is 1.
Rect Sprite::uv() const {
  float w = texture_ ? float(texture_->width()) : 1, h = texture_ ? float(texture_->height()) : 1;
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Image Sprite::pixels() const { return texture_ ? texture_->image().crop(rect_) : Image(); }

// ---- Sprites

std::optional<Image> Sprites::loadImage(std::string_view path, std::string* error) {
  for (const char* ext : kDrawingExtensions) {
    if (!Resources::exists(path, ext)) continue;
    bool screen = path.starts_with(kScreenPrefix);
    auto img =
        Image::load(Resources::file(path, ext), error, {}, screen ? SvgEdges::Smooth : SvgEdges::Crisp);
    std::string_view e = ext;
    // PNG and JPEG drawings keep their own colours, even outside the screens' folder.
    if (img && (e == ".svg" || e == ".xpm") && !screen) snapToPalette(*img, palette());
    // The first file found decides: if it fails to decode, later extensions are not tried.
    return img;
  }
  if (error) *error = fmt::format("no drawing at '{}'", path);
  return std::nullopt;
}

TexturePtr Sprites::texture(std::string_view path) {
  Cache& c = cache();
  if (auto it = c.textures.find(path); it != c.textures.end()) return it->second;
  logDebug("drawing {}: loaded", path);
  TexturePtr tex = rasteriseBesideTheFrame(path);
  if (!tex) {
    std::string error;
    if (auto img = loadImage(path, &error)) {
      tex = Texture::create(std::move(*img),
                            path.starts_with(kScreenPrefix) ? ImageFilter::Bilinear : ImageFilter::Point);
    } else if (Resources::exists(path, ".png") || Resources::exists(path, ".svg")) {
      logError("sprite {}: {}", path, error);  // there, but unreadable: worth saying
    }
  }
  if (tex) tex->setName(std::string(path));
  // A null texture is stored too, so a missing drawing is searched for once.
  c.textures.emplace(std::string(path), tex);
  return tex;
}

// The returned reference stays valid while other sheets load, as std::map does not move its
// elements, but not past clear(). A missing drawing gives an empty list.
const std::vector<SpritePtr>& Sprites::sheet(std::string_view path) {
  Cache& c = cache();
  if (auto it = c.sheets.find(path); it != c.sheets.end()) return it->second;
  std::vector<SpritePtr> list;
  if (TexturePtr tex = texture(path)) {
    if (auto text = Resources::readText(path, ".sheet.json")) {
      list = readSheet(path, tex, *text);
    } else {
      // This sprite has an empty name, so it is found by loadSub with an empty name.
      auto whole = Sprite::create(tex);
      list.push_back(whole);
    }
  }
  return c.sheets.emplace(std::string(path), std::move(list)).first->second;
}

SpritePtr Sprites::loadSub(std::string_view path, std::string_view name) {
  for (const SpritePtr& s : sheet(path))
    if (s->name() == name) return s;
  return nullptr;
}

SpritePtr Sprites::load(std::string_view reference) {
  if (reference.empty()) return nullptr;
  Cache& c = cache();
  if (auto it = c.byReference.find(reference); it != c.byReference.end()) return it->second;
  auto [path, name] = splitReference(reference);
  SpritePtr s;
  // Tests for the comma itself, not for an empty name, since "path," and "path" split alike but
  // only the first goes through the sheet.
  if (reference.find(',') != std::string_view::npos) {
    s = loadSub(path, name);
  } else if (TexturePtr tex = texture(path)) {
    s = Sprite::create(tex);
  }
  c.byReference.emplace(std::string(reference), s);
  return s;
}

void Sprites::settleAll() {
  for (const auto& [path, tex] : cache().textures)
    if (tex) tex->settle();
}

// Sprites and textures still held elsewhere live on through their shared pointers, but references
// returned by sheet() dangle. The palette is read again on next use.
void Sprites::clear() { cache() = Cache{}; }

// ---- template values

void FieldCodec<SpritePtr>::read(const nlohmann::json& v, SpritePtr& out, FieldContext&) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  if (!v.is_string()) throw FieldError("expected the resource path of a sprite");
  std::string ref = v.get<std::string>();
  out = Sprites::load(ref);
  // An empty string is accepted and means no sprite, like null; any other reference that loads
  // nothing is an error.
  if (!out && !ref.empty()) throw FieldError(fmt::format("no sprite '{}'", ref));
}

void FieldCodec<TexturePtr>::read(const nlohmann::json& v, TexturePtr& out, FieldContext&) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  if (!v.is_string()) throw FieldError("expected the resource path of a drawing");
  std::string path = v.get<std::string>();
  out = Sprites::texture(path);
  // Unlike a sprite reference, an empty path gets no exemption here; only null stands for no
  // texture.
  if (!out) throw FieldError(fmt::format("no drawing '{}'", path));
}

}  // namespace engine
