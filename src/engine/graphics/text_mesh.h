#pragma once
// A line of text in the world, `characterSize` world units high, its `anchor` point (fractions of the
// text's box: (0.5, 0.5) is its centre) on the node.
#include <memory>
#include <string>

#include "engine/graphics/font.h"
#include "engine/graphics/renderable.h"

namespace engine {

class TextMesh : public Renderable {
  TB_COMPONENT(TextMesh, Renderable)
 public:
  std::string text;
  float characterSize = 0.3f;
  Color color = Color::white();
  Vec2 anchor{0.5f, 0.5f};
  FontStyle fontStyle = FontStyle::Regular;
  /// Pixels of the rasterised letters; larger is sharper when the camera comes close.
  int fontSize = 48;
  TB_FIELDS(text, characterSize, color, anchor, fontStyle, fontSize)

  std::optional<Rect> worldBounds(const Affine& m) const override;
  void draw(Renderer& renderer, const Affine& worldToPicture, const Affine& m) override;

 private:
  const Font* font() const;
  mutable std::shared_ptr<Font> font_;
  mutable FontStyle loadedStyle_ = FontStyle::Regular;
  mutable int loadedSize_ = 0;
};

}  // namespace engine
