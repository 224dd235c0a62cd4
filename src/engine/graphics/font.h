#pragma once
// Fonts by style and pixel size. The game's font is Quicksand; it is looked for under the assets' Fonts/
// folder first, then among the system's fonts. Without it, text measures as nothing and draws nothing,
// and a warning says so once.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/graphics/texture.h"

namespace engine {

TB_ENUM(FontStyle, uint8_t, Regular, Medium, Bold, Light)

class Font {
 public:
  /// The shared font of that style and size (pixels from one baseline to the next, about); nullptr when no
  /// font file can be found.
  static std::shared_ptr<Font> get(FontStyle style = FontStyle::Regular, int pixelSize = 32);
  /// A font from a file, for tools and tests; nullptr when it does not load.
  static std::shared_ptr<Font> load(const std::string& file, int pixelSize);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int pixelSize() const { return pixelSize_; }
  /// Height of a line in pixels.
  int lineHeight() const { return lineHeight_; }
  /// Size of one line of UTF-8 text in pixels (of its drawing, when it was drawn lately).
  Vec2 measure(std::string_view text) const;
  /// The text drawn white on transparent, kept while it is used. Null for empty text.
  const Texture* textTexture(std::string_view text, int64_t frame) const;

 private:
  Font() = default;
  struct Cached {
    TexturePtr texture;
    int64_t lastUsed = 0;
  };
  void trim(int64_t frame) const;
  /// Looks lines up by string_view, so that drawing a line already made allocates nothing.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };

  void* ttf_ = nullptr;
  int pixelSize_ = 0;
  int lineHeight_ = 0;
  mutable std::unordered_map<std::string, Cached, Hash, std::equal_to<>> cache_;
};

}  // namespace engine
