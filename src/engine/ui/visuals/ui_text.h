#pragma once
// Text in the widget's rectangle: wrapped at its width, aligned, optionally shrunk to fit.
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/watched.h"
#include "engine/ui/alignment.h"
#include "engine/ui/visuals/graphic.h"

namespace engine {

/// The weights of the game's font.
TB_ENUM(TextStyle, uint8_t, Regular, Medium, Bold, Light)

class UiText : public Graphic {
  TB_COMPONENT(UiText, Graphic)
 public:
  UiText() { raycastTarget = false; }

  Watched<std::string> text{this};
  /// Height of a line in canvas units.
  Watched<float> fontSize{this, 28};
  Watched<TextStyle> style{this, TextStyle::Regular};
  Alignment alignment = Alignment::MiddleCenter;
  /// Breaks lines at the rectangle's width; otherwise lines run on and may spill out.
  Watched<bool> wrap{this, true};
  /// Shrinks the size (down to minFontSize) until the text fits the rectangle.
  bool bestFit = false;
  float minFontSize = 12;
  Watched<float> lineSpacing{this, 1};
  TB_FIELDS(text, fontSize, style, alignment, wrap, bestFit, minFontSize, lineSpacing)

  void setText(std::string t) { text = std::move(t); }

  void draw(UiPainter& painter) const override;
  /// Width of the longest unwrapped line and the height of the wrapped text, in canvas units.
  Vec2 preferredSize() const override;
  /// The size that best fit chooses for the present rectangle (fontSize without best fit).
  float fittedFontSize() const;

  /// The text broken into lines for a width, measured with the font at `pixelSize`: sizes in pixels.
  struct Lines {
    std::vector<std::string> lines;
    std::vector<float> widths;
    float lineAdvance = 0;
    float widest() const;
  };
  Lines breakLines(int pixelSize, float maxWidthPixels) const;

 protected:
  void valueChanged() override;
};

}  // namespace engine
