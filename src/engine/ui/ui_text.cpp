/*
 * Estimates a text's size without measuring glyphs: each character counts as half the font size,
 * and the height follows from the number of lines.
 */
#include "engine/ui/ui_text.h"

#include "engine/ui/ui_painter.h"

namespace engine {

void UiText::draw(UiPainter&) const {}

Vec2 UiText::preferredSize() const {
  float widest = 0, line = 0;
  int lines = text.empty() ? 0 : 1;
  for (char c : text) {
    if (c == '\n') {
      ++lines;
      line = 0;
      continue;
    }
    // UTF-8 continuation bytes add no width, so a two-byte letter counts once.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) line += fontSize * 0.5f;
    widest = std::max(widest, line);
  }
  return {widest, lines * fontSize * lineSpacing};
}

float UiText::fittedFontSize() const { return fontSize; }

}  // namespace engine
