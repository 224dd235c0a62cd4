/*
 * Turns lines of text into textures through SDL_ttf and draws them as tinted quads. Font::get
 * looks up a style's file once, opens it per pixel size and shares the result. Each font keeps a
 * cache of rendered lines keyed by their text: textTexture fills it and stamps entries with the
 * frame number, and measure reads sizes from it. Renderer::drawText supplies that frame number, so
 * lines that go on being drawn stay cached while others age out.
 */
#include "engine/graphics/font.h"

#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/graphics/detail/sdl_surface.h"
#include "engine/graphics/renderer.h"

namespace engine {
namespace {

// Rendered lines unused for this many frames are dropped once the cache holds more than kCacheSoftLimit.
constexpr int64_t kCacheFrames = 120;
constexpr size_t kCacheSoftLimit = 256;

// The static runs its initialiser once, so a failed start is remembered: it is not tried again and
// warns a single time.
bool ttfReady() {
  static bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    logWarning("text is off: {}", TTF_GetError());
    return false;
  }();
  return ok;
}

const char* styleFile(FontStyle s) {
  switch (s) {
    case FontStyle::Regular:
      return "Quicksand-Regular.ttf";
    case FontStyle::Medium:
      return "Quicksand-Medium.ttf";
    case FontStyle::Bold:
      return "Quicksand-Bold.ttf";
    case FontStyle::Light:
      return "Quicksand-Light.ttf";
  }
  return "Quicksand-Regular.ttf";
}

std::vector<std::filesystem::path> systemFontFolders() {
  std::vector<std::filesystem::path> out;
  if (const char* home = std::getenv("HOME"))
    out.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  // An empty XDG_DATA_DIRS counts as unset; the fallback then yields /usr/local/share/fonts and
  // /usr/share/fonts.
  std::stringstream ss(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
  for (std::string dir; std::getline(ss, dir, ':');)
    if (!dir.empty()) out.push_back(std::filesystem::path(dir) / "fonts");
  return out;
}

std::optional<std::filesystem::path> findFontFile(const std::string& name) {
  std::error_code ec;
  std::filesystem::path bundled = Resources::root() / "Fonts" / name;
  if (std::filesystem::is_regular_file(bundled, ec)) return bundled;
  for (auto& folder : systemFontFolders()) {
    if (!std::filesystem::is_directory(folder, ec)) continue;
    auto it = std::filesystem::recursive_directory_iterator(
        folder, std::filesystem::directory_options::skip_permission_denied, ec);
    // An error ends the walk of this folder only; the search goes on with the next one.
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->path().filename() == name) return it->path();
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<Font> Font::load(const std::string& file, int pixelSize) {
  if (!ttfReady()) return nullptr;
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
  if (!f) return nullptr;
  std::shared_ptr<Font> font(new Font());
  font->ttf_ = f;
  font->pixelSize_ = pixelSize;
  font->lineHeight_ = TTF_FontLineSkip(f);
  return font;
}

// Failures are stored too: a style without a file, or a file that does not open, leaves a null
// entry, so asking every frame costs a map lookup and no disk search.
std::shared_ptr<Font> Font::get(FontStyle style, int pixelSize) {
  static std::map<std::pair<FontStyle, int>, std::shared_ptr<Font>> fonts;
  static std::map<FontStyle, std::optional<std::filesystem::path>> files;
  auto key = std::make_pair(style, pixelSize);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  auto fileIt = files.find(style);
  if (fileIt == files.end()) {
    fileIt = files.emplace(style, findFontFile(styleFile(style))).first;
    if (!fileIt->second) logWarning("font {} not found; text will not show", styleFile(style));
  }
  std::shared_ptr<Font> font = fileIt->second ? load(fileIt->second->string(), pixelSize) : nullptr;
  fonts[key] = font;
  return font;
}

Font::~Font() {
  // Fonts in get's static map live until the program exits, perhaps after SDL_ttf has shut down,
  // when closing them is no longer allowed.
  if (ttf_ && TTF_WasInit()) TTF_CloseFont(static_cast<TTF_Font*>(ttf_));
}

Vec2 Font::measure(std::string_view text) const {
  if (text.empty()) return {0, float(lineHeight_)};
  // Measuring does not refresh lastUsed; only drawing keeps a line cached.
  if (auto it = cache_.find(text); it != cache_.end())
    return {float(it->second.texture->width()), float(it->second.texture->height())};
  int w = 0, h = 0;
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  std::string s(text);
  if (TTF_SizeUTF8(static_cast<TTF_Font*>(ttf_), s.c_str(), &w, &h) != 0) return {};
  return {float(w), float(h)};
}

void Font::trim(int64_t frame) const {
  if (cache_.size() <= kCacheSoftLimit) return;
  // A line last used at frame 100 survives through frame 220 and can go from 221 on.
  std::erase_if(cache_, [frame](const auto& e) { return frame - e.second.lastUsed > kCacheFrames; });
}

// The cache owns the returned texture. Trimming happens only when a new line is rendered, so the
// pointer holds at least until a later miss, and should be fetched anew each frame.
const Texture* Font::textTexture(std::string_view text, int64_t frame) const {
  if (text.empty()) return nullptr;
  auto it = cache_.find(text);
  if (it == cache_.end()) {
    std::string key(text);
    trim(frame);
    SDL_Surface* s =
        TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(ttf_), key.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    Image img = detail::imageFromSurface(s);
    SDL_FreeSurface(s);
    TexturePtr tex = Texture::create(std::move(img), ImageFilter::Bilinear);
    tex->setName("text");
    it = cache_.emplace(std::move(key), Cached{std::move(tex), frame}).first;
  }
  it->second.lastUsed = frame;
  return it->second.texture.get();
}

void Renderer::drawText(const Font& font, std::string_view text, Vec2 position, Color c, Vec2 align,
                        float height) {
  const Texture* t = font.textTexture(text, frame_);
  if (!t) return;
  // A positive height scales the line with its proportions kept: 16 for a texture 100 by 32 gives
  // k = 0.5 and a quad 50 by 16. Zero or less keeps the texture's own size.
  float k = height > 0 ? height / float(t->height()) : 1.0f;
  Vec2 size{t->width() * k, t->height() * k};
  Vec2 origin = position - scale(size, align);
  drawQuad(t, Rect{origin.x, origin.y, size.x, size.y}, {0, 0, 1, 1}, c);
}

}  // namespace engine
